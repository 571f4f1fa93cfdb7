// Rules of the Common, Mode and Indication pages: which value fails which rule (in the pages' order), the
// texts with their ranges from the descriptor table, and what the set-default answer stores.
#include "CommonChecks.h"
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "IndicChecks.h"
#include "ModeChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Expected texts are UTF-8 literals, and the failures carry CP1251 bytes, so each text is
// converted before it is compared.
std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

// The defaults with a file key: every rule of the three pages passes.
T_Command_DEVICE Passing() {
    T_Command_DEVICE d;
    d.LoadDefaults();
    // Any non-empty key satisfies the key rule. A key held only in the second key slot does not,
    // as the `old_key_does_not_replace_the_key` case shows.
    d.SetFileKey1("key");
    return d;
}

// `setUp` breaks a device that passes every rule. A `field` of 0 means no rule may fail. `index`
// is the SIM number for the per-SIM rules, and 0 for the single fields.
struct RuleCase {
    std::string name;
    std::function<void(T_Command_DEVICE&)> setUp;
    int field; // 0: every rule passes
    int index;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Gives each instantiated test the case's name, so the names must be unique and use only letters,
// digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; }

// Shared body of the three rule-list tests. It checks which failure FirstFailure picks from a list
// when the rules are taken in the list's order.
void ExpectFirstFailure(std::span<const TCheckRule> rules, const RuleCase& c) {
    T_Command_DEVICE d = Passing();
    c.setUp(d);
    // FirstFailure reports one failure only, so the field and index show which rule came first
    // when several fail.
    const auto failure = FirstFailure(rules, d);
    // ASSERT stops the test before an empty optional is dereferenced.
    ASSERT_EQ(failure.has_value(), c.field != 0);
    if (!failure) return;
    EXPECT_EQ(failure->field, c.field);
    EXPECT_EQ(failure->index, c.index);
}

class CommonRulesTest : public ::testing::TestWithParam<RuleCase> {};
TEST_P(CommonRulesTest, FirstFailure) { ExpectFirstFailure(CommonRules(), GetParam()); }

// Balance periods may be 0..48, and a nonzero period needs a balance code for that SIM. The
// threshold may be 1..255. Passwords of length 1 and 4 fail and lengths 5 and 6 pass. Each failure
// carries the SIM number as its index.
INSTANTIATE_TEST_SUITE_P(
    Values, CommonRulesTest,
    ::testing::Values(
        RuleCase{"defaults_with_key", [](T_Command_DEVICE&) {}, 0, 0},
        RuleCase{"defaults_without_key", [](T_Command_DEVICE& d) { d.SetFileKey1(""); }, kCommonKey, 0},
        RuleCase{"old_key_does_not_replace_the_key",
                 [](T_Command_DEVICE& d) {
                     // Only the first file key counts; a value in the second slot does not satisfy
                     // the key rule.
                     d.SetFileKey1("");
                     d.SetFileKey2("old");
                 },
                 kCommonKey, 0},
        RuleCase{"period1_99", [](T_Command_DEVICE& d) { d.SetBalanceDelay(1, 99); }, kCommonBalanceDelay, 1},
        RuleCase{"period2_49", [](T_Command_DEVICE& d) { d.SetBalanceDelay(2, 49); }, kCommonBalanceDelay, 2},
        RuleCase{"period2_negative", [](T_Command_DEVICE& d) { d.SetBalanceDelay(2, -1); }, kCommonBalanceDelay, 2},
        RuleCase{"period1_without_code", [](T_Command_DEVICE& d) { d.SetBalanceDelay(1, 1); }, kCommonBalancePhone, 1},
        RuleCase{"period2_without_code", [](T_Command_DEVICE& d) { d.SetBalanceDelay(2, 48); }, kCommonBalancePhone, 2},
        RuleCase{"periods_48_with_codes",
                 [](T_Command_DEVICE& d) {
                     // 48 is the upper bound of the period, and it passes on both SIMs once each
                     // has a balance code.
                     for (int sim : {1, 2}) {
                         d.SetBalanceDelay(sim, 48);
                         d.SetBalancePhone(sim, "*100#");
                     }
                 },
                 0, 0},
        RuleCase{"threshold1_0", [](T_Command_DEVICE& d) { d.SetBalanceThreshold(1, 0); }, kCommonBalanceVal, 1},
        RuleCase{"threshold2_256", [](T_Command_DEVICE& d) { d.SetBalanceThreshold(2, 256); }, kCommonBalanceVal, 2},
        RuleCase{"thresholds_1_and_255",
                 [](T_Command_DEVICE& d) {
                     // Both ends of the threshold range pass, one on each SIM.
                     d.SetBalanceThreshold(1, 1);
                     d.SetBalanceThreshold(2, 255);
                 },
                 0, 0},
        RuleCase{"password_1", [](T_Command_DEVICE& d) { d.SetSmsPassword("1"); }, kCommonPassword, 0},
        RuleCase{"password_4", [](T_Command_DEVICE& d) { d.SetSmsPassword("abcd"); }, kCommonPassword, 0},
        RuleCase{"password_5", [](T_Command_DEVICE& d) { d.SetSmsPassword("abcde"); }, 0, 0},
        RuleCase{"password_6_from_a_file", [](T_Command_DEVICE& d) { d.SetSmsPassword("abcdef"); }, 0, 0},
        RuleCase{"period_before_threshold",
                 [](T_Command_DEVICE& d) {
                     // SIM 1 has both a bad threshold and a bad period, and the period is
                     // reported, so the period rule comes before the threshold rule.
                     d.SetBalanceThreshold(1, 0);
                     d.SetBalanceDelay(1, 99);
                 },
                 kCommonBalanceDelay, 1},
        RuleCase{"code2_before_threshold1",
                 [](T_Command_DEVICE& d) {
                     // The missing code of SIM 2 is reported ahead of the bad threshold of SIM 1,
                     // so the code rule of every SIM is checked before the threshold rule of any
                     // SIM.
                     d.SetBalanceThreshold(1, 0);
                     d.SetBalanceDelay(2, 5);
                 },
                 kCommonBalancePhone, 2},
        RuleCase{"password_before_key",
                 [](T_Command_DEVICE& d) {
                     // The short password is reported even though the key is also missing, so the
                     // password rule comes before the key rule.
                     d.SetFileKey1("");
                     d.SetSmsPassword("12");
                 },
                 kCommonPassword, 0}),
    CaseName);

class ModeRulesTest : public ::testing::TestWithParam<RuleCase> {};
// The same first-failure check, run on the Mode page's rule list.
TEST_P(ModeRulesTest, FirstFailure) { ExpectFirstFailure(ModeRules(), GetParam()); }

// Send attempts may be 1..20 and the exit delay 1..180. The SIM delay is checked only in SIM mode
// 2, where it must be 1..120; with the default mode a delay of 0 passes.
INSTANTIATE_TEST_SUITE_P(
    Values, ModeRulesTest,
    ::testing::Values(RuleCase{"defaults", [](T_Command_DEVICE&) {}, 0, 0},
                      RuleCase{"attempts_0", [](T_Command_DEVICE& d) { d.SetSendAttempts(0); }, kModeCountConect, 0},
                      RuleCase{"attempts_21", [](T_Command_DEVICE& d) { d.SetSendAttempts(21); }, kModeCountConect, 0},
                      RuleCase{"attempts_1", [](T_Command_DEVICE& d) { d.SetSendAttempts(1); }, 0, 0},
                      RuleCase{"symmetric_delay_0", [](T_Command_DEVICE& d) { d.SetSimDelay(0); }, 0, 0},
                      RuleCase{"reserved_delay_0",
                               [](T_Command_DEVICE& d) {
                                   // Mode 2 is what makes the SIM delay subject to its range; the
                                   // same delay of 0 passes in the default mode.
                                   d.SetSimMode(2);
                                   d.SetSimDelay(0);
                               },
                               kModeSIMDelay, 0},
                      RuleCase{"reserved_delay_121",
                               [](T_Command_DEVICE& d) {
                                   d.SetSimMode(2);
                                   d.SetSimDelay(121);
                               },
                               kModeSIMDelay, 0},
                      RuleCase{"reserved_delay_120",
                               [](T_Command_DEVICE& d) {
                                   d.SetSimMode(2);
                                   d.SetSimDelay(120);
                               },
                               0, 0},
                      RuleCase{"exit_181", [](T_Command_DEVICE& d) { d.SetExitDelay(181); }, kModeExitDelay, 0},
                      RuleCase{"exit_0", [](T_Command_DEVICE& d) { d.SetExitDelay(0); }, kModeExitDelay, 0},
                      RuleCase{"exit_180", [](T_Command_DEVICE& d) { d.SetExitDelay(180); }, 0, 0},
                      RuleCase{"attempts_before_exit",
                               [](T_Command_DEVICE& d) {
                                   // Both fields are out of range, and the attempts are reported,
                                   // so the attempts rule comes before the exit-delay rule.
                                   d.SetExitDelay(0);
                                   d.SetSendAttempts(0);
                               },
                               kModeCountConect, 0}),
    CaseName);

class IndicRulesTest : public ::testing::TestWithParam<RuleCase> {};
// The same first-failure check, run on the Indication page's rule list.
TEST_P(IndicRulesTest, FirstFailure) { ExpectFirstFailure(IndicRules(), GetParam()); }

// A duty-message period of 0 turns the message off and passes; otherwise the period must be 1..48.
// The external indicator time must be 1..999.
INSTANTIATE_TEST_SUITE_P(
    Values, IndicRulesTest,
    ::testing::Values(RuleCase{"defaults", [](T_Command_DEVICE&) {}, 0, 0},
                      RuleCase{"duty_off", [](T_Command_DEVICE& d) { d.SetDutyMessage(0); }, 0, 0},
                      RuleCase{"duty_1", [](T_Command_DEVICE& d) { d.SetDutyMessage(1); }, 0, 0},
                      RuleCase{"duty_48", [](T_Command_DEVICE& d) { d.SetDutyMessage(48); }, 0, 0},
                      RuleCase{"duty_49", [](T_Command_DEVICE& d) { d.SetDutyMessage(49); }, kIndicDutyDelay, 0},
                      RuleCase{"indicator_0", [](T_Command_DEVICE& d) { d.SetExtIndicTime(0); }, kIndicExtIndic, 0},
                      RuleCase{"indicator_1000", [](T_Command_DEVICE& d) { d.SetExtIndicTime(1000); }, kIndicExtIndic,
                               0},
                      RuleCase{"indicator_999", [](T_Command_DEVICE& d) { d.SetExtIndicTime(999); }, 0, 0},
                      RuleCase{"duty_before_indicator",
                               [](T_Command_DEVICE& d) {
                                   // The duty period is reported although the indicator time also
                                   // fails, so the duty rule comes first.
                                   d.SetExtIndicTime(0);
                                   d.SetDutyMessage(99);
                               },
                               kIndicDutyDelay, 0}),
    CaseName);

// What each rule shows: texts with the descriptor ranges, and the buttons.
struct TextCase {
    std::string name;
    // A single rule called directly on one device. The per-SIM checks are wrapped in lambdas that
    // bind the SIM number.
    std::function<std::optional<TCheckFailure>(const T_Command_DEVICE&)> rule;
    std::function<void(T_Command_DEVICE&)> setUp;
    const char* headline;
    const char* recommendation;
    TCheckButtons buttons;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class RuleTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RuleTextTest, Texts) {
    const TextCase& c = GetParam();
    T_Command_DEVICE d = Passing();
    c.setUp(d);
    // The rule is called on its own, not through a rule list, so only this rule's texts and
    // buttons are checked.
    const auto failure = c.rule(d);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->headline, W(c.headline));
    EXPECT_EQ(failure->recommendation, W(c.recommendation));
    EXPECT_EQ(failure->buttons, c.buttons);
}

// The rules with a numeric range offer both fix and default, and their recommendation quotes the
// range. The rules for a missing value (balance code, password, key) offer fix only.
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleTextTest,
    ::testing::Values(
        TextCase{"BalanceDelay", [](const T_Command_DEVICE& d) { return Check_Common_BalanceDelay(d, 2); },
                 [](T_Command_DEVICE& d) { d.SetBalanceDelay(2, 99); },
                 "Недопустимая величина периода проверки баланса",
                 "Период проверки баланса должен находится в диапазоне 1..48 часов, 0 - баланс не проверяется",
                 TCheckButtons::FixAndDefault},
        TextCase{"BalancePhones", [](const T_Command_DEVICE& d) { return Check_Common_BalancePhones(d, 1); },
                 [](T_Command_DEVICE& d) { d.SetBalanceDelay(1, 3); },
                 "Не заданы команды для выполнения контроля баланса",
                 "При установленном ненулевом периоде контроля баланса должна быть задана команды, "
                 "соответсвтующая GSM-оператору, предоставившему SIM-карту",
                 TCheckButtons::Fix},
        TextCase{"BalanceValue", [](const T_Command_DEVICE& d) { return Check_Common_BalanceValue(d, 1); },
                 [](T_Command_DEVICE& d) { d.SetBalanceThreshold(1, 0); },
                 "Недопустимая величина порога оповещения о недостаточном балансе",
                 "Значение порога оповещения должно находится в диапазоне 1..255 единиц тарификации",
                 TCheckButtons::FixAndDefault},
        TextCase{"SMS_Password", Check_Common_SMS_Password, [](T_Command_DEVICE& d) { d.SetSmsPassword("1"); },
                 "Пароль удаленного управления должен иметь длину 5 символов", "Введите 5 символов пароля управления",
                 TCheckButtons::Fix},
        TextCase{"KeyCrypto", Check_Common_KeyCrypto, [](T_Command_DEVICE& d) { d.SetFileKey1(""); },
                 "Не задан ключ шифрования файла конфигурации",
                 "Для защиты информации в приборе следует задать ключ шифрования", TCheckButtons::Fix},
        TextCase{"CountConect", Check_Mode_CountConect, [](T_Command_DEVICE& d) { d.SetSendAttempts(0); },
                 "Недопустимое число неудачных попыток связи перед переключением на другую SIM-карту",
                 "Число попыток переключения должно находится в диапазоне 1..20", TCheckButtons::FixAndDefault},
        TextCase{"SIMDelay", Check_Mode_SIMDelay,
                 [](T_Command_DEVICE& d) {
                     d.SetSimMode(2);
                     d.SetSimDelay(0);
                 },
                 "Недопустимая величина задержки перед переключением на основную SIM-карту.",
                 "Величина задержки должна находится в диапазоне 1..120 минут", TCheckButtons::FixAndDefault},
        TextCase{"ExitDelay", Check_Mode_ExitDelay, [](T_Command_DEVICE& d) { d.SetExitDelay(181); },
                 "Недопустимая величина времени на выход.",
                 "Время на выход может быть задано в диапазоне 1..180 секунд", TCheckButtons::FixAndDefault},
        TextCase{"DutyDelay", Check_Indic_DutyDelay, [](T_Command_DEVICE& d) { d.SetDutyMessage(49); },
                 "Недопустимая величина периода формирования сообщений \"Дежурный режим\"",
                 "Период формирования сообщений должен находится в диапазоне 1..48 часов",
                 TCheckButtons::FixAndDefault},
        TextCase{"ExtIndic", Check_Indic_ExtIndic, [](T_Command_DEVICE& d) { d.SetExtIndicTime(0); },
                 "Недопустимая величина времени работы выносного индикатора",
                 "Время работы выносного индикатора должно находится в диапазоне 1..999сек.",
                 TCheckButtons::FixAndDefault}),
    [](const auto& info) { return info.param.name; });

// Every rule that offers the set-default button stores the descriptor default, after which the rule passes;
// a rule without that button has no set-default answer.
TEST(ParamPageRules, SetDefaultStoresTheDescriptorDefault) {
    // Every field that has a range is put out of range at once, on both SIMs, so every rule with a
    // set-default answer gets to store its default.
    T_Command_DEVICE d = Passing();
    d.SetBalanceDelay(1, 99);
    d.SetBalanceDelay(2, 99);
    d.SetBalanceThreshold(1, 0);
    d.SetBalanceThreshold(2, 300);
    d.SetSendAttempts(50);
    d.SetSimMode(2);
    d.SetSimDelay(0);
    d.SetExitDelay(181);
    d.SetDutyMessage(49);
    d.SetExtIndicTime(0);
    // Rules are checked against the device as it has been changed so far. Because the period rules
    // come before the code rules, the periods are reset to 0 first, and the code rules, which have
    // no set-default answer, then find no nonzero period to match.
    for (auto rules : {CommonRules(), ModeRules(), IndicRules()}) {
        for (const TCheckRule& rule : rules) {
            const auto failure = rule.check(d);
            if (!failure) continue;
            // A rule carries a set-default function exactly when its failure offers the default
            // button.
            ASSERT_EQ(rule.setDefault != nullptr, failure->buttons == TCheckButtons::FixAndDefault);
            rule.setDefault(d);
            EXPECT_FALSE(rule.check(d));
        }
    }
    // The stored defaults: balance period 0, threshold 10, 3 send attempts, SIM delay 15, exit
    // delay 90, duty period 24 and indicator time 90.
    EXPECT_EQ(d.GetBalanceDelay(1), 0);
    EXPECT_EQ(d.GetBalanceDelay(2), 0);
    EXPECT_EQ(d.GetBalanceThreshold(1), 10);
    EXPECT_EQ(d.GetBalanceThreshold(2), 10);
    EXPECT_EQ(d.GetSendAttempts(), 3);
    EXPECT_EQ(d.GetSimDelay(), 15);
    EXPECT_EQ(d.GetExitDelay(), 90);
    EXPECT_EQ(d.GetDutyMessage(), 24);
    EXPECT_EQ(d.GetExtIndicTime(), 90);
}

} // namespace
