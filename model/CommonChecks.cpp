/*
 * Runs the Common page checks on a T_Command_DEVICE. Each check reads values through the device's
 * typed accessors and compares them with the command table limits. It returns nullopt when the
 * value passes, or a TCheckFailure holding two Windows-1251 messages, the buttons to offer, the
 * field and the SIM number. CommonRules pairs each check with an optional repair that writes the
 * table default, and CommonPageChecks hands those pairs to CheckSteps.
 */
#include "CommonChecks.h"

#include "CheckRunner.h"
#include "ConfigDevice.h"
#include "Cp1251.h"

#include <array>
#include <string>

std::optional<TCheckFailure> Check_Common_BalanceDelay(const T_Command_DEVICE& device, int sim) {
    // Both SIMs share one range, since the limits come from the single "cb" row of the table,
    // parameter 1.
    const int minimum = device.BalanceDelayLimit().min;
    const int maximum = device.BalanceDelayLimit().max;
    if (!OutsideRange(device.GetBalanceDelay(sim), minimum, maximum)) return std::nullopt;
    return TCheckFailure{Cp1251FromUtf8("Недопустимая величина периода проверки баланса"),
                         Cp1251FromUtf8("Период проверки баланса должен находится в диапазоне " +
                                        RangeText(minimum + 1, maximum) + " часов, 0 - баланс не проверяется"),
                         TCheckButtons::FixAndDefault, kCommonBalanceDelay, sim};
}

std::optional<TCheckFailure> Check_Common_BalancePhones(const T_Command_DEVICE& device, int sim) {
    // A period below 1 means polling is off, so the request code is demanded only from 1 up:
    // period 0 with no code passes, period 24 with no code fails.
    if (device.GetBalanceDelay(sim) < 1 || !device.GetBalancePhone(sim).empty()) return std::nullopt;
    return TCheckFailure{Cp1251FromUtf8("Не заданы команды для выполнения контроля баланса"),
                         Cp1251FromUtf8("При установленном ненулевом периоде контроля баланса должна быть задана "
                                        "команды, соответсвтующая GSM-оператору, предоставившему SIM-карту"),
                         TCheckButtons::Fix, kCommonBalancePhone, sim};
}

std::optional<TCheckFailure> Check_Common_BalanceValue(const T_Command_DEVICE& device, int sim) {
    const int minimum = device.BalanceThresholdLimit().min;
    const int maximum = device.BalanceThresholdLimit().max;
    if (!OutsideRange(device.GetBalanceThreshold(sim), minimum, maximum)) return std::nullopt;
    return TCheckFailure{Cp1251FromUtf8("Недопустимая величина порога оповещения о недостаточном балансе"),
                         Cp1251FromUtf8("Значение порога оповещения должно находится в диапазоне " +
                                        RangeText(minimum, maximum) + " единиц тарификации"),
                         TCheckButtons::FixAndDefault, kCommonBalanceVal, sim};
}

std::optional<TCheckFailure> Check_Common_SMS_Password(const T_Command_DEVICE& device) {
    const std::string password = device.GetSmsPassword();
    // An empty password passes, lengths 1 to 4 fail, and any length of 5 or more passes this
    // check.
    if (password.empty() || password.size() > 4) return std::nullopt;
    return TCheckFailure{Cp1251FromUtf8("Пароль удаленного управления должен иметь длину 5 символов"),
                         Cp1251FromUtf8("Введите 5 символов пароля управления"), TCheckButtons::Fix, kCommonPassword,
                         0};
}

std::optional<TCheckFailure> Check_Common_KeyCrypto(const T_Command_DEVICE& device) {
    if (!device.GetFileKey1().empty()) return std::nullopt;
    return TCheckFailure{Cp1251FromUtf8("Не задан ключ шифрования файла конфигурации"),
                         Cp1251FromUtf8("Для защиты информации в приборе следует задать ключ шифрования"),
                         TCheckButtons::Fix, kCommonKey, 0};
}

std::span<const TCheckRule> CommonRules() {
    // The array is built once, on the first call, and the returned span points into it, so it
    // stays valid for the rest of the program. Each lambda fixes the SIM number because a rule's
    // check takes only the device.
    static const std::array<TCheckRule, 8> rules{{
        {[](const T_Command_DEVICE& d) { return Check_Common_BalanceDelay(d, 1); },
         [](T_Command_DEVICE& d) { d.SetBalanceDelay(1, d.BalanceDelayLimit().def); }},
        {[](const T_Command_DEVICE& d) { return Check_Common_BalanceDelay(d, 2); },
         [](T_Command_DEVICE& d) { d.SetBalanceDelay(2, d.BalanceDelayLimit().def); }},
        {[](const T_Command_DEVICE& d) { return Check_Common_BalancePhones(d, 1); }, nullptr},
        {[](const T_Command_DEVICE& d) { return Check_Common_BalancePhones(d, 2); }, nullptr},
        {[](const T_Command_DEVICE& d) { return Check_Common_BalanceValue(d, 1); },
         [](T_Command_DEVICE& d) { d.SetBalanceThreshold(1, d.BalanceThresholdLimit().def); }},
        {[](const T_Command_DEVICE& d) { return Check_Common_BalanceValue(d, 2); },
         [](T_Command_DEVICE& d) { d.SetBalanceThreshold(2, d.BalanceThresholdLimit().def); }},
        {Check_Common_SMS_Password, nullptr},
        {Check_Common_KeyCrypto, nullptr},
    }};
    return rules;
}

// The Common page's steps, in CommonRules order.
TCheckList CommonPageChecks() { return CheckSteps(CommonRules()); }
