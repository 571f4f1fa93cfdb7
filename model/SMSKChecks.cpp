/*
 * Checks each SMS-by-keys phone in turn; a phone with at least one key and an empty number fails
 * with the failure shared with the SMS page.
 */
#include "SMSKChecks.h"

#include "ConfigDevice.h"

std::optional<TCheckFailure> CheckSmskPhone(const T_Command_DEVICE& device, int phone) {
    if (!device.GetKeySmsKeys(phone).empty() && device.GetKeySmsPhone(phone).empty()) return MissingPhoneFailure(phone);
    return std::nullopt;
}

std::optional<TCheckFailure> CheckSmsk(const T_Command_DEVICE& device) {
    return FirstFailure(SMSKPageChecks(), device);
}

TCheckList SMSKPageChecks() { return PerInstanceSteps(KeySmsPhoneCount(), CheckSmskPhone); }
