// Zone rules: the delay range of delay-type zones, the single control zone, the set-default answer and the
// delay rules a zone type imposes.
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "ZoneChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Builds expected messages in the Windows-1251 bytes that CheckZones returns.
std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

const std::string kDelayHeadline = W("Недопустимая величина времени задержки сработки по шлейфу.");
const std::string kDelayRecommendation = W("Задержка сработки по шлейфу может быть задана в диапазоне 1..180 секунд");
const std::string kControlHeadline = W("Задано больше одного управляющего шлейфа.");
const std::string kControlRecommendation = W("Измените тип шлейфа");

// Starts from the device defaults, then sets type and delay for zones 1..4; array index n-1
// belongs to zone n.
T_Command_DEVICE Zones(std::array<int, 4> types, std::array<int, 4> delays) {
    T_Command_DEVICE d;
    d.LoadDefaults();
    for (int n = 1; n <= 4; ++n) {
        d.SetZoneType(n, types[size_t(n - 1)]);
        d.SetZoneDelay(n, delays[size_t(n - 1)]);
    }
    return d;
}

// One zone type and delay, with whether CheckZones must report a failure for it.
struct DelayCase {
    int type;
    int delay;
    // True when the delay lies outside 1..180 for a type that takes a delay.
    bool fails;
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << "type " << c.type << " delay " << c.delay; }

class ZoneDelayTest : public ::testing::TestWithParam<DelayCase> {};

// Zone 3 carries the case, while the other zones have types 2 and 7 with delay 0, which pass. A
// failure must therefore point at index 3, the delay column, and offer both the fix and default
// buttons.
TEST_P(ZoneDelayTest, RangeFromTheDescriptor) {
    const DelayCase c = GetParam();
    const T_Command_DEVICE d = Zones({2, 7, c.type, 2}, {0, 0, c.delay, 0});
    const auto failure = CheckZones(d);
    ASSERT_EQ(failure.has_value(), c.fails);
    if (!c.fails) return;
    EXPECT_EQ(failure->headline, kDelayHeadline);
    EXPECT_EQ(failure->recommendation, kDelayRecommendation);
    EXPECT_EQ(failure->buttons, TCheckButtons::FixAndDefault);
    EXPECT_EQ(failure->field, kZoneColDelay);
    EXPECT_EQ(failure->index, 3);
}

// Types 1 and 16 accept 1..180, so 0, 181, 999 and -5 fail. Types 2, 7 and 15 pass with any delay,
// even 999 or 500.
INSTANTIATE_TEST_SUITE_P(Delays, ZoneDelayTest,
                         ::testing::Values(DelayCase{1, 0, true}, DelayCase{1, 1, false}, DelayCase{1, 90, false},
                                           DelayCase{1, 180, false}, DelayCase{1, 181, true},
                                           DelayCase{16, 0, true}, DelayCase{16, 1, false},
                                           DelayCase{16, 180, false}, DelayCase{16, 999, true},
                                           DelayCase{16, -5, true}, DelayCase{2, 999, false},
                                           DelayCase{7, 0, false}, DelayCase{15, 500, false}),
                         [](const auto& info) {
                             const DelayCase& c = info.param;
                             // A minus sign cannot appear in a gtest name, so -5 becomes "minus5".
                             return "type" + std::to_string(c.type) + "_delay" +
                                    (c.delay < 0 ? "minus" + std::to_string(-c.delay) : std::to_string(c.delay));
                         });

struct ControlCase {
    std::array<int, 4> types;
    // The zone the control failure must point at, or 0 when the types pass.
    int failingZone; // 0: passes
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << "types " << c.types[0] << "," << c.types[1] << "," << c.types[2] << "," << c.types[3];
}

class ZoneControlTest : public ::testing::TestWithParam<ControlCase> {};

// Type 15 is the control type. With two or more, the failure points at the first of them, e.g.
// {2,15,7,15} gives zone 2, and only the fix button is offered.
TEST_P(ZoneControlTest, AtMostOneControlZone) {
    const ControlCase c = GetParam();
    const auto failure = CheckZones(Zones(c.types, {0, 0, 0, 0}));
    ASSERT_EQ(failure.has_value(), c.failingZone != 0);
    if (!failure) return;
    EXPECT_EQ(failure->headline, kControlHeadline);
    EXPECT_EQ(failure->recommendation, kControlRecommendation);
    EXPECT_EQ(failure->buttons, TCheckButtons::Fix);
    EXPECT_EQ(failure->field, kZoneColType);
    EXPECT_EQ(failure->index, c.failingZone);
}

INSTANTIATE_TEST_SUITE_P(Types, ZoneControlTest,
                         ::testing::Values(ControlCase{{15, 2, 2, 2}, 0}, ControlCase{{2, 2, 2, 15}, 0},
                                           ControlCase{{15, 15, 2, 2}, 1}, ControlCase{{2, 15, 7, 15}, 2},
                                           ControlCase{{7, 7, 15, 15}, 3}, ControlCase{{15, 15, 15, 15}, 1},
                                           ControlCase{{7, 7, 7, 7}, 0}),
                         [](const auto& info) {
                             std::string name = "types";
                             for (int t : info.param.types) name += "_" + std::to_string(t);
                             return name;
                         });

// Zones are checked in order and the first failure wins: zone 1's delay of 0 for type 1 comes
// before the control pair at zones 2 and 3.
TEST(ZoneChecks, DelayErrorComesBeforeALaterControlError) {
    const auto failure = CheckZones(Zones({1, 15, 15, 2}, {0, 0, 0, 0}));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->index, 1);
    EXPECT_EQ(failure->field, kZoneColDelay);
}

// CheckZone judges one zone. Zone 1 fails on type as the first of two control zones, but zone 3,
// the second one, passes on its own.
TEST(ZoneChecks, ZoneByZone) {
    const T_Command_DEVICE d = Zones({15, 1, 15, 16}, {0, 181, 0, 90});
    EXPECT_EQ(CheckZone(d, 1)->field, kZoneColType);
    EXPECT_EQ(CheckZone(d, 2)->field, kZoneColDelay);
    EXPECT_FALSE(CheckZone(d, 3));
    EXPECT_FALSE(CheckZone(d, 4));
}

// Only zone 2 gets the default of 90; the others keep 181.
TEST(ZoneChecks, SetDefaultTakesTheDescriptorDefault) {
    T_Command_DEVICE d = Zones({1, 1, 1, 1}, {181, 181, 181, 181});
    SetZoneDelayDefault(d, 2);
    EXPECT_EQ(d.GetZoneDelay(2), 90);
    EXPECT_EQ(d.GetZoneDelay(1), 181);
    EXPECT_EQ(CheckZone(d, 2), std::nullopt);
}

// Type 1 or 16 with delay 0 gets the default of 90. Another type is set to 0, and a delay already
// in range is kept.
TEST(ZoneChecks, TypeRules) {
    T_Command_DEVICE d = Zones({1, 16, 2, 1}, {0, 0, 45, 120});
    for (int n = 1; n <= 4; ++n) ApplyZoneTypeRules(d, n);
    EXPECT_EQ(d.GetZoneDelay(1), 90);  // delay type, 0 -> default
    EXPECT_EQ(d.GetZoneDelay(2), 90);
    EXPECT_EQ(d.GetZoneDelay(3), 0);   // no delay
    EXPECT_EQ(d.GetZoneDelay(4), 120); // kept
    // Of the types 1..16, only 1 and 16 take a delay.
    for (int type = 1; type <= 16; ++type) EXPECT_EQ(ZoneHasDelay(type), type == 1 || type == 16) << type;
}

} // namespace
