/*
 * Validates three Mode page settings against their descriptor limits. Each check yields a failure
 * with the fix-and-default buttons and the field number it points at. ModeRules pairs each check
 * with a lambda that writes the descriptor default back, in a fixed order, and ModePageChecks
 * turns that table into the page's step list through CheckSteps.
 */
#include "ModeChecks.h"

#include "CheckRunner.h"
#include "ConfigDevice.h"
#include "Cp1251.h"

#include <array>
#include <string>

namespace {

// The SIM mode value under which the return delay is checked; in any other mode the delay is not
// checked.
constexpr int kSimReserved = 2;

} // namespace

std::optional<TCheckFailure> Check_Mode_CountConect(const T_Command_DEVICE& device) {
    const int minimum = device.SendAttemptsLimit().min;
    const int maximum = device.SendAttemptsLimit().max;
    if (!OutsideRange(device.GetSendAttempts(), minimum, maximum)) return std::nullopt;
    return TCheckFailure{
        Cp1251FromUtf8("Недопустимое число неудачных попыток связи перед переключением на другую SIM-карту"),
        Cp1251FromUtf8("Число попыток переключения должно находится в диапазоне " + RangeText(minimum, maximum)),
        TCheckButtons::FixAndDefault, kModeCountConect, 0};
}

std::optional<TCheckFailure> Check_Mode_SIMDelay(const T_Command_DEVICE& device) {
    const int minimum = device.SimDelayLimit().min;
    const int maximum = device.SimDelayLimit().max;
    // An out-of-range delay passes while the mode is not the reserved one, so changing only the
    // mode can make an unedited stored delay fail.
    if (device.GetSimMode() != kSimReserved || !OutsideRange(device.GetSimDelay(), minimum, maximum))
        return std::nullopt;
    return TCheckFailure{
        Cp1251FromUtf8("Недопустимая величина задержки перед переключением на основную SIM-карту."),
        Cp1251FromUtf8("Величина задержки должна находится в диапазоне " + RangeText(minimum, maximum) + " минут"),
        TCheckButtons::FixAndDefault, kModeSIMDelay, 0};
}

std::optional<TCheckFailure> Check_Mode_ExitDelay(const T_Command_DEVICE& device) {
    const int minimum = device.ExitDelayLimit().min;
    const int maximum = device.ExitDelayLimit().max;
    if (!OutsideRange(device.GetExitDelay(), minimum, maximum)) return std::nullopt;
    return TCheckFailure{
        Cp1251FromUtf8("Недопустимая величина времени на выход."),
        Cp1251FromUtf8("Время на выход может быть задано в диапазоне " + RangeText(minimum, maximum) + " секунд"),
        TCheckButtons::FixAndDefault, kModeExitDelay, 0};
}

std::span<const TCheckRule> ModeRules() {
    // A static table, so the returned span refers to storage that outlives the call; each lambda
    // restores only the field its own check tests.
    static const std::array<TCheckRule, 3> rules{{
        {Check_Mode_CountConect, [](T_Command_DEVICE& d) { d.SetSendAttempts(d.SendAttemptsLimit().def); }},
        {Check_Mode_SIMDelay, [](T_Command_DEVICE& d) { d.SetSimDelay(d.SimDelayLimit().def); }},
        {Check_Mode_ExitDelay, [](T_Command_DEVICE& d) { d.SetExitDelay(d.ExitDelayLimit().def); }},
    }};
    return rules;
}

TCheckList ModePageChecks() { return CheckSteps(ModeRules()); }
