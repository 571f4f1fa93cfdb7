#include "SMSKChecks.h"

#include "ConfigDevice.h"

std::optional<TCheckFailure> CheckSmskPhone(const T_Command_DEVICE& device, int phone) {
    if (!device.GetKeySmsKeys(phone).empty() && device.GetKeySmsPhone(phone).empty()) return MissingPhoneFailure(phone);
    return std::nullopt;
}

std::optional<TCheckFailure> CheckSmsk(const T_Command_DEVICE& device) {
    for (int phone = 1; phone <= KeySmsPhoneCount(); ++phone)
        if (auto failure = CheckSmskPhone(device, phone)) return failure;
    return std::nullopt;
}

TCheckList SMSKPageChecks() {
    TCheckList steps;
    for (int phone = 1; phone <= KeySmsPhoneCount(); ++phone)
        steps.push_back([phone](const T_Command_DEVICE& device) { return CheckSmskPhone(device, phone); });
    return steps;
}
