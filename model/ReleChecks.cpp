#include "ReleChecks.h"

#include "ConfigDevice.h"
#include "Cp1251.h"

#include <string>

namespace {

TCheckFailure TimeFailure(const T_Command_DEVICE& device, int relay) {
    TCheckFailure failure{
        Cp1251FromUtf8("Недопустимая величина времени работы реле."),
        Cp1251FromUtf8("Время работы может быть задано в диапазоне " + std::to_string(device.ReleTimeLimit(0)) +
                       ".." + std::to_string(device.ReleTimeLimit(2)) + " секунд"),
        TCheckButtons::FixAndDefault, kReleColTime, relay};
    failure.value = {G_rm, 2, relay};
    return failure;
}

} // namespace

bool ReleHasTime(int type) { return type != 0 && type != 10; }

std::optional<TCheckFailure> CheckRele(const T_Command_DEVICE& device, int relay) {
    if (!ReleHasTime(device.GetReleType(relay))) return std::nullopt;
    const int time = device.GetReleTime(relay);
    if (time < device.ReleTimeLimit(0) || time > device.ReleTimeLimit(2)) return TimeFailure(device, relay);
    return std::nullopt;
}

std::optional<TCheckFailure> CheckReles(const T_Command_DEVICE& device) {
    for (int relay = 1; relay <= ReleCount(); ++relay)
        if (auto failure = CheckRele(device, relay)) return failure;
    return std::nullopt;
}

TCheckList RelePageChecks() {
    TCheckList steps;
    for (int relay = 1; relay <= ReleCount(); ++relay)
        steps.push_back([relay](const T_Command_DEVICE& device) { return CheckRele(device, relay); });
    return steps;
}

void SetReleTimeDefault(T_Command_DEVICE& device, int relay) { device.SetReleTime(relay, device.ReleTimeLimit(1)); }

void ApplyReleTypeRules(T_Command_DEVICE& device, int relay) {
    if (ReleHasTime(device.GetReleType(relay))) {
        if (device.GetReleTime(relay) == 0) SetReleTimeDefault(device, relay);
    } else {
        device.SetReleTime(relay, 0);
    }
}

void RelePageUnload(T_Command_DEVICE& device) {
    for (int relay = 1; relay <= ReleCount(); ++relay)
        ApplyReleTypeRules(device, relay);
}
