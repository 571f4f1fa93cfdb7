// Monitoring-protocol rules: the four session ranges with their messages, the order of the checks, the
// set-default answer; the shown and stored forms of the identifier and key parts and key generation.
#include "PK4Checks.h"
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "PK4Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>

namespace {

// The checks return their texts as CP1251 bytes, so each expected text is written as a UTF-8
// literal and converted before it is compared.
std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

// One boundary case of a PK4 rule: `set` writes `value` into a device that starts from defaults. A
// `field` of 0 means CheckPK4 must pass, and then `headline` and `recommendation` are never read,
// so the passing cases leave them empty. Any other `field` is the field constant the failure must
// name.
struct RangeCase {
    const char* name;
    std::function<void(T_Command_DEVICE&, int)> set;
    int value;
    int field; // 0: passes
    const char* headline;
    const char* recommendation;
};

// gtest finds this overload by argument-dependent lookup and prints a case by its name. Without
// it, gtest would dump the struct's bytes, std::function member included.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

const char* kDuty1 = "Недопустимая величина периода отправки сообщений дежурного режим первого типа (без подтверждения "
                     "пульта).";
const char* kDuty2 = "Недопустимая величина периода отправки сообщений дежурного режим второго типа (с подтверждением "
                     "от пульта).";
// Both duty-period rules share this recommendation. The cases test its bounds from both sides: 9
// fails, 10 and 900 pass, 901 fails.
const char* kPeriod = "Период отправки сообщений может быть задан в диапазоне 10..900 секунд";
const char* kAnswer = "Недопустимая величина времени ожидания ответа на переданное сообщение.";
const char* kAnswerRange = "Время ожидания может быть задано в диапазоне 2..60 секунд";
const char* kNoAnswer = "Недопустимая величина числа неответов на переданное сообщение, после которого происходит "
                        "снижение темпа повторов сообщения.";
const char* kNoAnswerRange = "Допустимое число неответов может быть задано в диапазоне 1..100";

// These adapters give the four setters one std::function signature, so a single parameterised test
// covers every PK4 field.
const auto setDuty1 = [](T_Command_DEVICE& d, int v) { d.SetDutyPeriod1(v); };
const auto setDuty2 = [](T_Command_DEVICE& d, int v) { d.SetDutyPeriod2(v); };
const auto setAnswer = [](T_Command_DEVICE& d, int v) { d.SetAnswerWait(v); };
const auto setNoAnswer = [](T_Command_DEVICE& d, int v) { d.SetNoAnswerCount(v); };

class PK4RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PK4RangeTest, DescriptorRanges) {
    const RangeCase& c = GetParam();
    T_Command_DEVICE d;
    // The test starts from defaults so that only the one field written next can fail. The passing
    // cases need every default to lie inside its range.
    d.LoadDefaults();
    c.set(d, c.value);
    const auto failure = CheckPK4(d);
    // ASSERT rather than EXPECT, so a wrong pass or fail ends the test before an empty optional is
    // dereferenced below.
    ASSERT_EQ(failure.has_value(), c.field != 0);
    if (!failure) return;
    EXPECT_EQ(failure->headline, W(c.headline));
    EXPECT_EQ(failure->recommendation, W(c.recommendation));
    EXPECT_EQ(failure->buttons, TCheckButtons::FixAndDefault);
    EXPECT_EQ(failure->field, c.field);
    // Checking the one field on its own must give a failure equal to the one the full check
    // picked. std::optional compares the contained failures.
    EXPECT_EQ(CheckPK4Field(d, c.field), failure);

    // The set-default answer stores the descriptor default and the rule passes.
    SetPK4Default(d, c.field);
    // The stored default must lie inside the range, so the whole check passes again.
    EXPECT_FALSE(CheckPK4(d));
}

// Each field is tested on both sides of its range: answer wait 1 and 61 fail around 2..60, and the
// no-answer count 0 and 101 fail around 1..100. The last lambda names each test after `name`, so
// the names must stay unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PK4RangeTest,
    ::testing::Values(RangeCase{"duty1_5", setDuty1, 5, kPK4Duty1, kDuty1, kPeriod},
                      RangeCase{"duty1_9", setDuty1, 9, kPK4Duty1, kDuty1, kPeriod},
                      RangeCase{"duty1_10", setDuty1, 10, 0, "", ""}, RangeCase{"duty1_900", setDuty1, 900, 0, "", ""},
                      RangeCase{"duty1_901", setDuty1, 901, kPK4Duty1, kDuty1, kPeriod},
                      RangeCase{"duty2_0", setDuty2, 0, kPK4Duty2, kDuty2, kPeriod},
                      RangeCase{"duty2_999", setDuty2, 999, kPK4Duty2, kDuty2, kPeriod},
                      RangeCase{"answer_1", setAnswer, 1, kPK4Answer, kAnswer, kAnswerRange},
                      RangeCase{"answer_3_below_the_spin", setAnswer, 3, 0, "", ""},
                      RangeCase{"answer_61", setAnswer, 61, kPK4Answer, kAnswer, kAnswerRange},
                      RangeCase{"noanswer_0", setNoAnswer, 0, kPK4NoAnswer, kNoAnswer, kNoAnswerRange},
                      RangeCase{"noanswer_100_above_the_spin", setNoAnswer, 100, 0, "", ""},
                      RangeCase{"noanswer_101", setNoAnswer, 101, kPK4NoAnswer, kNoAnswer, kNoAnswerRange}),
    [](const auto& info) { return std::string(info.param.name); });

// Three fields are broken, but the second duty period is reported even though it was written after
// the no-answer count. The order is fixed by the check, not by the order of the writes.
TEST(PK4Checks, FirstFailureInPageOrderAndDefaults) {
    T_Command_DEVICE d;
    d.LoadDefaults();
    d.SetNoAnswerCount(0);
    d.SetDutyPeriod2(1);
    d.SetAnswerWait(0);
    EXPECT_EQ(CheckPK4(d)->field, kPK4Duty2);
    // Setting a default on the first duty period, which already passes, is allowed too; it still
    // leaves the value at 15.
    for (int field : {kPK4Duty2, kPK4Answer, kPK4NoAnswer, kPK4Duty1}) SetPK4Default(d, field);
    EXPECT_EQ(d.GetDutyPeriod1(), 15);
    EXPECT_EQ(d.GetDutyPeriod2(), 30);
    EXPECT_EQ(d.GetAnswerWait(), 5);
    EXPECT_EQ(d.GetNoAnswerCount(), 2);
    EXPECT_FALSE(CheckPK4(d));
}

// `stored` is what the configuration holds. `digits` and `group` give the shown length and the
// group size. `shown` is the expected display form, and `storedAgain` is what storing that display
// form produces.
struct GroupCase {
    std::string stored;
    int digits, group;
    std::string shown;
    std::string storedAgain;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << '"' << c.stored << "\" " << c.digits; }

class GroupedHexTest : public ::testing::TestWithParam<GroupCase> {};

// The display form is fed back through the store conversion. `storedAgain` equals `stored` only
// when `stored` already had exactly `digits` hex digits.
TEST_P(GroupedHexTest, ShownAndStoredAgain) {
    const GroupCase& c = GetParam();
    const std::string shown = GroupedHexForDisplay(c.stored, c.digits, c.group);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(GroupedHexForStore(shown, c.digits, c.group), c.storedAgain);
}

// Short input is padded with zeros on the left ("1F" gives "0000-0000-001F"). Input that is too
// long keeps its first digits (14 digits are cut to "1234-5678-9ABC"). An empty value shows as all
// zeros.
INSTANTIATE_TEST_SUITE_P(Forms, GroupedHexTest,
                         ::testing::Values(GroupCase{"", 12, 4, "0000-0000-0000", "000000000000"},
                                           GroupCase{"1F", 12, 4, "0000-0000-001F", "00000000001F"},
                                           GroupCase{"120000000000", 12, 4, "1200-0000-0000", "120000000000"},
                                           GroupCase{"0123ABCD4567", 12, 4, "0123-ABCD-4567", "0123ABCD4567"},
                                           GroupCase{"123456789ABCDE", 12, 4, "1234-5678-9ABC", "123456789ABC"},
                                           GroupCase{"", 16, 2, "00-00-00-00-00-00-00-00", "0000000000000000"},
                                           GroupCase{"A5A5A5A5A5A5A5A5", 16, 2, "A5-A5-A5-A5-A5-A5-A5-A5",
                                                     "A5A5A5A5A5A5A5A5"},
                                           GroupCase{"7", 16, 2, "00-00-00-00-00-00-00-07", "0000000000000007"}));

// Unlike the display form, an edit keeps its digits at the left and fills the rest with '0'. A
// space also counts as unfilled ("1 2 " gives "1020"). Input beyond 16 key digits is dropped.
TEST(PK4Text, LeavingAnEditFillsUnfilledPositionsWithZero) {
    EXPECT_EQ(FillBlankPositions("12", kIdentDigits, kIdentGroup), "1200-0000-0000");
    EXPECT_EQ(FillBlankPositions("1 2 ", kIdentDigits, kIdentGroup), "1020-0000-0000");
    EXPECT_EQ(FillBlankPositions("", kKeyDigits, kKeyGroup), "00-00-00-00-00-00-00-00");
    EXPECT_EQ(FillBlankPositions("ABCDEF0123456789FF", kKeyDigits, kKeyGroup), "AB-CD-EF-01-23-45-67-89");
}

// The fixed seed makes the run repeatable. Each of the 64 parts must match eight uppercase hex
// pairs joined by '-', no two parts may be equal, and across the 1024 digits drawn all 16 hex
// digits must occur.
TEST(PK4Text, GeneratedKeyPartsArePairsOfHexDigitsAndDiffer) {
    std::mt19937 random(12345);
    const std::regex form("([0-9A-F]{2}-){7}[0-9A-F]{2}");
    std::set<std::string> parts;
    std::set<char> digitsSeen;
    for (int i = 0; i < 64; ++i) {
        const std::string part = GenerateKeyPart(random);
        EXPECT_TRUE(std::regex_match(part, form)) << part;
        parts.insert(part);
        for (char c : part)
            if (c != '-') digitsSeen.insert(c);
    }
    EXPECT_EQ(parts.size(), 64u);
    EXPECT_EQ(digitsSeen.size(), 16u); // every digit 0..F is drawn
}

} // namespace
