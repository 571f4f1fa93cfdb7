/*
 * Checks and corrects the zone settings. CheckZone tests one zone: a delay type must have a delay
 * in range, and otherwise a control-type zone must not share that type with a later zone. The page
 * check list has one CheckZone step per zone, and CheckZones takes the first failure from it.
 * ApplyZoneTypeRules makes a zone's delay fit its type, and unloading the page applies it to every
 * zone.
 */
#include "ZoneChecks.h"

#include "ConfigDevice.h"
#include "Cp1251.h"

#include <string>

namespace {

// A zone delay must be at least one second: the descriptor's minimum 0 means "no delay".
TLimit DelayRange() {
    // Starts from the descriptor range of lm parameter 2 and lifts only the minimum. For example,
    // a descriptor range of 0..60 becomes 1..60.
    TLimit limit = TableLimit(G_lm, 2);
    limit.min += 1;
    return limit;
}

TCheckFailure DelayFailure(int zone) {
    const TLimit range = DelayRange();
    TCheckFailure failure{Cp1251FromUtf8("Недопустимая величина времени задержки сработки по шлейфу."),
                          Cp1251FromUtf8("Задержка сработки по шлейфу может быть задана в диапазоне " +
                                         std::to_string(range.min) + ".." + std::to_string(range.max) + " секунд"),
                          TCheckButtons::FixAndDefault, kZoneColDelay, zone};
    // Names lm parameter 2 of this zone as the failing value, the one a set-default answer acts
    // on.
    failure.value = {G_lm, 2, zone};
    return failure;
}

TCheckFailure ControlFailure(int zone) {
    return {Cp1251FromUtf8("Задано больше одного управляющего шлейфа."), Cp1251FromUtf8("Измените тип шлейфа"),
            TCheckButtons::Fix, kZoneColType, zone};
}

} // namespace

bool ZoneHasDelay(int type) { return type == 1 || type == 16; }

std::optional<TCheckFailure> CheckZone(const T_Command_DEVICE& device, int zone) {
    const int type = device.GetZoneType(zone);
    if (ZoneHasDelay(type)) {
        const int delay = device.GetZoneDelay(zone);
        if (delay < DelayRange().min || delay > DelayRange().max) return DelayFailure(zone);
        return std::nullopt;
    }
    // Only zones numbered above this one are scanned. With zones 3 and 7 both of type 15, zone 3
    // fails and zone 7 passes, so the failure is reported at the lower number.
    if (type == kControlZoneType)
        for (int other = zone + 1; other <= ZoneCount(); ++other)
            if (device.GetZoneType(other) == kControlZoneType) return ControlFailure(zone);
    return std::nullopt;
}

std::optional<TCheckFailure> CheckZones(const T_Command_DEVICE& device) {
    return FirstFailure(ShleifsPageChecks(), device);
}

TCheckList ShleifsPageChecks() { return PerInstanceSteps(ZoneCount(), CheckZone); }

void SetZoneDelayDefault(T_Command_DEVICE& device, int zone) { device.SetZoneDelay(zone, TableLimit(G_lm, 2).def); }

void ApplyZoneTypeRules(T_Command_DEVICE& device, int zone) {
    if (ZoneHasDelay(device.GetZoneType(zone))) {
        // A delay of 0 means none, so a zone newly given a delay type gets the default. A non-zero
        // delay is kept even when out of range, which leaves it for CheckZone to catch.
        if (device.GetZoneDelay(zone) == 0) SetZoneDelayDefault(device, zone);
    } else {
        device.SetZoneDelay(zone, 0);
    }
}

void ShleifsPageUnload(T_Command_DEVICE& device) {
    for (int zone = 1; zone <= ZoneCount(); ++zone)
        ApplyZoneTypeRules(device, zone);
}
