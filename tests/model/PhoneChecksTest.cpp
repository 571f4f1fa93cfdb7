// The phone rules of the SMS, SMS-by-keys and GSM call pages, and the completeness of the voice-only calls.
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "GSMChecks.h"
#include "SMSChecks.h"
#include "SMSKChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

T_Command_DEVICE Defaults() {
    T_Command_DEVICE d;
    d.LoadDefaults();
    return d;
}

void ExpectMissingPhone(const std::optional<TCheckFailure>& failure, int phone) {
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->headline, Cp1251FromUtf8("Не заданы номера для задействованных телефонов."));
    EXPECT_EQ(failure->recommendation, Cp1251FromUtf8("Необходимо задать номера для используемых телефонов"));
    EXPECT_EQ(failure->buttons, TCheckButtons::Fix);
    EXPECT_EQ(failure->field, 1);
    EXPECT_EQ(failure->index, phone);
}

TEST(PhoneChecks, AnyModeButZeroNeedsANumber) {
    T_Command_DEVICE d = Defaults();
    EXPECT_FALSE(CheckSms(d));
    EXPECT_FALSE(CheckSmsk(d));
    EXPECT_FALSE(CheckGsm(d));

    d.SetSmsPhone(2, "+7900");
    d.SetSmsType(2, 1);       // in use, with a number
    d.SetSmsPhone(3, "");     // mode 0, no number
    for (int code : {5, 8}) { // 5 has no row in the table but is still a mode
        d.SetSmsType(6, code);
        ExpectMissingPhone(CheckSms(d), 6);
    }
    d.SetSmsType(4, 4);
    ExpectMissingPhone(CheckSms(d), 4); // the first in order
    EXPECT_FALSE(CheckSmsPhone(d, 2));

    d.SetKeySmsKeys(8, {12});
    ExpectMissingPhone(CheckSmsk(d), 8);
    d.SetKeySmsPhone(8, "112");
    EXPECT_FALSE(CheckSmsk(d));
    d.SetKeySmsPhone(1, "");
    d.SetKeySmsKeys(1, {});
    EXPECT_FALSE(CheckSmskPhone(d, 1));

    d.SetCallType(9, 7);
    ExpectMissingPhone(CheckGsm(d), 9); // before the completeness rule
    d.SetCallType(9, 1);
    ExpectMissingPhone(Check_GSM_Phone(d, 9), 9);
    d.SetCallPhone(9, "*100#");
    EXPECT_FALSE(CheckGsm(d));
}

struct FullCase {
    std::vector<int> codes; // modes of phones 1, 2, ...
    bool passes;
};

void PrintTo(const FullCase& c, std::ostream* os) {
    for (int code : c.codes) *os << code << ' ';
}

class GsmFullTest : public ::testing::TestWithParam<FullCase> {};

TEST_P(GsmFullTest, VoiceOnlyCallsCoverEveryClass) {
    T_Command_DEVICE d = Defaults();
    int phone = 1;
    for (int code : GetParam().codes) {
        d.SetCallType(phone, code);
        d.SetCallPhone(phone, "1" + std::to_string(phone));
        ++phone;
    }
    const auto failure = CheckGsm(d);
    EXPECT_EQ(!failure, GetParam().passes);
    EXPECT_EQ(!Check_GSM_Full(d), GetParam().passes);
    if (!failure) return;
    EXPECT_EQ(failure->headline, Cp1251FromUtf8("Не задан полный набор телефонов для передачи сообщений дозвоном "
                                                "без соединения (ГОЛОС)."));
    EXPECT_EQ(failure->recommendation,
              Cp1251FromUtf8("Необходимо задать не менее одного телефона для каждого основного типа сообщений "
                             "(Взятия, Снятия, Дежурные режимы, Тревоги)"));
    EXPECT_EQ(failure->field, kGsmColMode);
    EXPECT_EQ(failure->index, 0); // the phones as a whole
}

INSTANTIATE_TEST_SUITE_P(Sets, GsmFullTest,
                         ::testing::Values(FullCase{{5, 6}, false},   // arming and disarming by voice only
                                           FullCase{{5, 6, 4}, true}, // "all messages" completes it
                                           FullCase{{1, 3}, true},    // no voice-only mode at all
                                           FullCase{{0, 0, 1, 3}, true}, FullCase{{7}, false}, //
                                           FullCase{{5, 6, 7, 1}, true},                       // one phone per class
                                           FullCase{{5, 6, 7, 2}, true}, FullCase{{5, 6, 7}, false}, // no alarms
                                           FullCase{{7, 3}, true},       // 3 alarms+arming+disarming
                                           FullCase{{5, 2, 6}, true},    // 2 alarms+duty
                                           FullCase{{6, 1, 3}, false})); // no duty

TEST(GsmChecks, OutOfRangeModesBecomeZero) {
    T_Command_DEVICE d = Defaults();
    d.SetDataMode(7);
    d.SetDataProtocol(9);
    ResetGsmOutOfRange(d);
    EXPECT_EQ(d.GetDataMode(), 0);
    EXPECT_EQ(d.GetDataProtocol(), 0);
    d.SetDataMode(2);
    d.SetDataProtocol(4);
    ResetGsmOutOfRange(d);
    EXPECT_EQ(d.GetDataMode(), 2);
    EXPECT_EQ(d.GetDataProtocol(), 4);
}

} // namespace
