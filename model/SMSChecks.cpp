/*
 * Checks the SMS page phone by phone: a phone whose mode is not 0 must have a number, and the
 * failure offers only the fix button and points at the phone column of that row.
 */
#include "SMSChecks.h"

#include "ConfigDevice.h"
#include "Cp1251.h"

TCheckFailure MissingPhoneFailure(int phone) {
    return {Cp1251FromUtf8("Не заданы номера для задействованных телефонов."),
            Cp1251FromUtf8("Необходимо задать номера для используемых телефонов"), TCheckButtons::Fix, kSmsColPhone,
            phone};
}

std::optional<TCheckFailure> CheckSmsPhone(const T_Command_DEVICE& device, int phone) {
    if (device.GetSmsType(phone) != 0 && device.GetSmsPhone(phone).empty()) return MissingPhoneFailure(phone);
    return std::nullopt;
}

std::optional<TCheckFailure> CheckSms(const T_Command_DEVICE& device) { return FirstFailure(SMSPageChecks(), device); }

TCheckList SMSPageChecks() { return PerInstanceSteps(SmsPhoneCount(), CheckSmsPhone); }
