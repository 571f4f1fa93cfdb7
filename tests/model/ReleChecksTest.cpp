// Relay rules: the time range of timed relay types, the set-default answer and the time rules of a type.
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "ReleChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Failure texts are CP1251 bytes, so each expected UTF-8 literal is converted before it is
// compared.
std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

// One case writes `type` and `time` into relay 2. `fails` says whether the relay check must then
// report that relay.
struct TimeCase {
    int type;
    int time;
    bool fails;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << "type " << c.type << " time " << c.time; }

class ReleTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ReleTimeTest, RangeFromTheDescriptor) {
    const TimeCase c = GetParam();
    // Starts from defaults so that only relay 2 can fail.
    T_Command_DEVICE d;
    d.LoadDefaults();
    d.SetReleType(2, c.type);
    d.SetReleTime(2, c.time);
    const auto failure = CheckReles(d);
    ASSERT_EQ(failure.has_value(), c.fails);
    if (!failure) return;
    EXPECT_EQ(failure->headline, W("Недопустимая величина времени работы реле."));
    EXPECT_EQ(failure->recommendation, W("Время работы может быть задано в диапазоне 1..999 секунд"));
    EXPECT_EQ(failure->buttons, TCheckButtons::FixAndDefault);
    EXPECT_EQ(failure->field, kReleColTime);
    EXPECT_EQ(failure->index, 2);
}

// Timed types accept 1..999 (type 4 fails at 0 and 1000, and type 1 fails at -1). Types 0 and 10
// have no time, so even 0 and 5000 pass. The name lambda spells a negative time as "minus", since
// gtest names may not contain '-'.
INSTANTIATE_TEST_SUITE_P(Times, ReleTimeTest,
                         ::testing::Values(TimeCase{4, 0, true}, TimeCase{4, 1, false}, TimeCase{4, 999, false},
                                           TimeCase{4, 1000, true}, TimeCase{1, -1, true}, TimeCase{9, 90, false},
                                           TimeCase{0, 0, false}, TimeCase{0, 5000, false},
                                           TimeCase{10, 0, false}, TimeCase{10, 1000, false}),
                         [](const auto& info) {
                             const TimeCase& c = info.param;
                             return "type" + std::to_string(c.type) + "_time" +
                                    (c.time < 0 ? "minus" + std::to_string(-c.time) : std::to_string(c.time));
                         });

// Relays 3 and 4 are both out of range. The full check reports relay 3, the lower number, and
// after relay 3 gets its default of 90 it moves on to relay 4.
TEST(ReleChecks, FirstFailingRelayInOrder) {
    T_Command_DEVICE d;
    d.LoadDefaults();
    for (int n = 1; n <= 4; ++n) d.SetReleType(n, 3);
    d.SetReleTime(3, 1000);
    d.SetReleTime(4, 0);
    EXPECT_EQ(CheckReles(d)->index, 3);
    EXPECT_EQ(CheckRele(d, 4)->index, 4);
    EXPECT_FALSE(CheckRele(d, 1));
    SetReleTimeDefault(d, 3);
    EXPECT_EQ(d.GetReleTime(3), 90);
    EXPECT_EQ(CheckReles(d)->index, 4);
}

// Applying the type rules sets the time to 0 for the untimed types 0 and 10. A timed type with
// time 0 gets 90, and a timed type with a time inside the range keeps it, as 200 does for type 7.
TEST(ReleChecks, TypeRules) {
    T_Command_DEVICE d;
    d.LoadDefaults();
    const int types[] = {5, 0, 10, 7};
    const int times[] = {0, 30, 30, 200};
    for (int n = 1; n <= 4; ++n) {
        d.SetReleType(n, types[n - 1]);
        d.SetReleTime(n, times[n - 1]);
        ApplyReleTypeRules(d, n);
    }
    EXPECT_EQ(d.GetReleTime(1), 90);
    EXPECT_EQ(d.GetReleTime(2), 0);
    EXPECT_EQ(d.GetReleTime(3), 0);
    EXPECT_EQ(d.GetReleTime(4), 200);
    // Of types 0..10, only 0 and 10 carry no time.
    for (int type = 0; type <= 10; ++type) EXPECT_EQ(ReleHasTime(type), type != 0 && type != 10) << type;
}

} // namespace
