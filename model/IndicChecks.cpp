/*
 * Validates the two Indication settings against the device descriptor's limits and pairs each
 * check with a setter that writes the descriptor default back. IndicRules keeps the pairs in a
 * fixed order, and IndicPageChecks turns that table into the page's step list through CheckSteps.
 */
#include "IndicChecks.h"

#include "CheckRunner.h"
#include "ConfigDevice.h"
#include "Cp1251.h"

#include <array>
#include <string>

std::optional<TCheckFailure> Check_Indic_DutyDelay(const T_Command_DEVICE& device) {
    // The lower bound is one above the descriptor minimum: with a descriptor minimum of 1 and
    // maximum of 24, a period of 1 fails and 2..24 pass, and the message names the range 2..24.
    const int minimum = device.DutyMessageLimit().min + 1;
    const int maximum = device.DutyMessageLimit().max;
    const int period = device.GetDutyMessage();
    // Any period below 1, including 0 and negative values, passes without a range test; only a
    // period of 1 or more must lie in minimum..maximum.
    if (period < 1 || (period >= minimum && period <= maximum)) return std::nullopt;
    return TCheckFailure{Cp1251FromUtf8("Недопустимая величина периода формирования сообщений \"Дежурный режим\""),
                         Cp1251FromUtf8("Период формирования сообщений должен находится в диапазоне " +
                                        RangeText(minimum, maximum) + " часов"),
                         TCheckButtons::FixAndDefault, kIndicDutyDelay, 0};
}

std::optional<TCheckFailure> Check_Indic_ExtIndic(const T_Command_DEVICE& device) {
    const int minimum = device.ExtIndicTimeLimit().min;
    const int maximum = device.ExtIndicTimeLimit().max;
    const int seconds = device.GetExtIndicTime();
    // Unlike the duty period, both bounds come straight from the descriptor and no value is
    // exempt.
    if (seconds >= minimum && seconds <= maximum) return std::nullopt;
    // The unit follows the range without a blank.
    return TCheckFailure{Cp1251FromUtf8("Недопустимая величина времени работы выносного индикатора"),
                         Cp1251FromUtf8("Время работы выносного индикатора должно находится в диапазоне " +
                                        RangeText(minimum, maximum) + "сек."),
                         TCheckButtons::FixAndDefault, kIndicExtIndic, 0};
}

std::span<const TCheckRule> IndicRules() {
    // The table is a function-local static built on the first call, so the returned span refers to
    // storage that outlives the call; each lambda restores only the field its own check tests.
    static const std::array<TCheckRule, 2> rules{{
        {Check_Indic_DutyDelay, [](T_Command_DEVICE& d) { d.SetDutyMessage(d.DutyMessageLimit().def); }},
        {Check_Indic_ExtIndic, [](T_Command_DEVICE& d) { d.SetExtIndicTime(d.ExtIndicTimeLimit().def); }},
    }};
    return rules;
}

TCheckList IndicPageChecks() { return CheckSteps(IndicRules()); }
