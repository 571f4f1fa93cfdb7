#pragma once
// Rules of the GSM call recipients (ds, dp, dn) shared by the GSM call page, its check and the command-line
// check.
#include "CheckList.h"

#include <optional>

class T_Command_DEVICE;

// Columns of the call phones table, also the `field` of a GSM call failure.
enum TGsmColumn { kGsmColPhone = 1, kGsmColMode = 2 };

// The call mode that only calls without a connection: it has no protocol.
inline constexpr int kVoiceOnlyCallMode = 2;

// Message classes of a call-phone mode code (the same for every call mode).
enum TGsmMessageClass : unsigned {
    kGsmAlarms = 1u << 0,    // codes 1, 2, 3, 4
    kGsmArming = 1u << 1,    // codes 3, 4, 5
    kGsmDisarming = 1u << 2, // codes 3, 4, 6
    kGsmDuty = 1u << 3,      // codes 2, 4, 7
    kGsmVoiceOnly = 1u << 4, // codes 5, 6, 7
};
unsigned GsmMessageClasses(int code);

// A call mode above 2 and a protocol above 4 (or below 0) become 0, as the page's redraw writes them back.
void ResetGsmOutOfRange(T_Command_DEVICE& device);

// Phone `phone` (1..9) has a mode other than 0 and no number (field: its number).
std::optional<TCheckFailure> Check_GSM_Phone(const T_Command_DEVICE& device, int phone);
// When some phone uses a voice-only mode, the phones together must cover alarms, arming, disarming and duty
// messages. A failure of the phones as a whole (index 0); it is fixed from the mode of phone 1.
std::optional<TCheckFailure> Check_GSM_Full(const T_Command_DEVICE& device);
// Every phone in order, then the completeness: the first failure.
std::optional<TCheckFailure> CheckGsm(const T_Command_DEVICE& device);
// The GSM call page's check list: Check_GSM_Phone for every phone in order, then Check_GSM_Full.
[[nodiscard]] TCheckList GSMPageChecks();
