/*
 * Applies the GSM call-phone rules. Each phone with a mode other than 0 needs a number, and when
 * any voice-only mode is in use the phones together must cover alarms, arming, disarming and duty.
 * GsmMessageClasses maps a mode code to a set of class bits, and Check_GSM_Full ORs these sets
 * over every phone. The page's check list runs the per-phone checks before the completeness check,
 * and CheckGsm returns the first failure.
 */
#include "GSMChecks.h"

#include "ConfigDevice.h"
#include "Cp1251.h"
#include "SMSChecks.h"

unsigned GsmMessageClasses(int code) {
    switch (code) {
    case 1:
        return kGsmAlarms;
    case 2:
        return kGsmAlarms | kGsmDuty;
    case 3:
        return kGsmAlarms | kGsmArming | kGsmDisarming;
    case 4:
        return kGsmAlarms | kGsmArming | kGsmDisarming | kGsmDuty;
    case 5:
        return kGsmArming | kGsmVoiceOnly;
    case 6:
        return kGsmDisarming | kGsmVoiceOnly;
    case 7:
        return kGsmDuty | kGsmVoiceOnly;
    // Code 0 and unknown codes cover no class.
    default:
        return 0;
    }
}

void ResetGsmOutOfRange(T_Command_DEVICE& device) {
    // Valid data modes are 0..2 inclusive; anything else becomes 0.
    if (device.GetDataMode() < 0 || device.GetDataMode() > 2) device.SetDataMode(0);
    if (device.GetDataProtocol() < 0 || device.GetDataProtocol() > 4) device.SetDataProtocol(0);
}

std::optional<TCheckFailure> Check_GSM_Phone(const T_Command_DEVICE& device, int phone) {
    if (device.GetCallType(phone) != 0 && device.GetCallPhone(phone).empty()) return MissingPhoneFailure(phone);
    return std::nullopt;
}

std::optional<TCheckFailure> Check_GSM_Full(const T_Command_DEVICE& device) {
    unsigned covered = 0;
    for (int phone = 1; phone <= CallPhoneCount(); ++phone) covered |= GsmMessageClasses(device.GetCallType(phone));
    constexpr unsigned kAll = kGsmAlarms | kGsmArming | kGsmDisarming | kGsmDuty;
    // Phones with codes 5 and 1 cover arming, voice-only and alarms but not disarming or duty, so
    // this fails. If no phone has a code from 5 to 7, the check passes whatever is covered.
    if (!(covered & kGsmVoiceOnly) || (covered & kAll) == kAll) return std::nullopt;
    return TCheckFailure{
        Cp1251FromUtf8("Не задан полный набор телефонов для передачи сообщений дозвоном без соединения (ГОЛОС)."),
        Cp1251FromUtf8("Необходимо задать не менее одного телефона для каждого основного типа сообщений (Взятия, "
                       "Снятия, Дежурные режимы, Тревоги)"),
        TCheckButtons::Fix, kGsmColMode, 0};
}

std::optional<TCheckFailure> CheckGsm(const T_Command_DEVICE& device) { return FirstFailure(GSMPageChecks(), device); }

TCheckList GSMPageChecks() {
    TCheckList steps = PerInstanceSteps(CallPhoneCount(), Check_GSM_Phone);
    steps.push_back(Check_GSM_Full);
    return steps;
}
