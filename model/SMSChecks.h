#pragma once
// Rules of the SMS recipients (sn), shared by the SMS page, its check and the command-line check; the failure
// for a phone without a number is shared by every page of phones.
#include "CheckList.h"

#include <optional>

class T_Command_DEVICE;

// Columns of the phone tables, also the `field` of their failures.
enum TSmsColumn { kSmsColPhone = 1, kSmsColMode = 2 };

// The failure every phone page reports for a phone that is in use but has no number ("Исправить" only, field: the
// phone number of row `phone`).
TCheckFailure MissingPhoneFailure(int phone);

// Phone `phone` (1..9) of the SMS page has a mode other than 0 and no number.
std::optional<TCheckFailure> CheckSmsPhone(const T_Command_DEVICE& device, int phone);
// Every SMS phone in order: the first failure.
std::optional<TCheckFailure> CheckSms(const T_Command_DEVICE& device);
// The SMS page's check list: CheckSmsPhone for every phone in order.
[[nodiscard]] TCheckList SMSPageChecks();
