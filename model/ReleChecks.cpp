/*
 * Checks and repairs relay operating times: a relay whose type has a time (every type but 0 and
 * 10) must keep it inside the limits TableLimit gives for G_rm parameter 2. CheckRele tests one
 * relay, RelePageChecks and CheckReles run it over the relays, and ApplyReleTypeRules and
 * SetReleTimeDefault rewrite a relay's time through the device.
 */
#include "ReleChecks.h"

#include "ConfigDevice.h"
#include "Cp1251.h"

#include <string>

namespace {

TCheckFailure TimeFailure(int relay) {
    const TLimit range = TableLimit(G_rm, 2);
    TCheckFailure failure{
        Cp1251FromUtf8("Недопустимая величина времени работы реле."),
        Cp1251FromUtf8("Время работы может быть задано в диапазоне " + std::to_string(range.min) + ".." +
                       std::to_string(range.max) + " секунд"),
        TCheckButtons::FixAndDefault, kReleColTime, relay};
    failure.value = {G_rm, 2, relay};
    return failure;
}

} // namespace

bool ReleHasTime(int type) { return type != 0 && type != 10; }

std::optional<TCheckFailure> CheckRele(const T_Command_DEVICE& device, int relay) {
    if (!ReleHasTime(device.GetReleType(relay))) return std::nullopt;
    const int time = device.GetReleTime(relay);
    const TLimit range = TableLimit(G_rm, 2);
    // Both bounds are inclusive; an untimed type has already returned, so its stored time, even 0,
    // is never tested.
    if (time < range.min || time > range.max) return TimeFailure(relay);
    return std::nullopt;
}

std::optional<TCheckFailure> CheckReles(const T_Command_DEVICE& device) {
    return FirstFailure(RelePageChecks(), device);
}

TCheckList RelePageChecks() { return PerInstanceSteps(ReleCount(), CheckRele); }

void SetReleTimeDefault(T_Command_DEVICE& device, int relay) { device.SetReleTime(relay, TableLimit(G_rm, 2).def); }

void ApplyReleTypeRules(T_Command_DEVICE& device, int relay) {
    if (ReleHasTime(device.GetReleType(relay))) {
        // Only a time of 0 is replaced; a nonzero time outside the range stays for CheckRele to
        // report.
        if (device.GetReleTime(relay) == 0) SetReleTimeDefault(device, relay);
    } else {
        device.SetReleTime(relay, 0);
    }
}

void RelePageUnload(T_Command_DEVICE& device) {
    for (int relay = 1; relay <= ReleCount(); ++relay)
        ApplyReleTypeRules(device, relay);
}
