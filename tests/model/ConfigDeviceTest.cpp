// The configuration object: defaults, typed accessors and their special rules.
#include "ConfigDevice.h"
#include "Cp1251.h"
#include "TextRoutines.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Converts a UTF-8 literal to CP1251 bytes, the encoding in which the configuration's text values
// are compared here.
std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

class ConfigDeviceTest : public ::testing::Test {
protected:
    // Every test of the fixture starts from the loaded defaults, not from the bare table defaults
    // that a fresh object holds.
    void SetUp() override { config.LoadDefaults(); }
    T_Command_DEVICE config;
};

// These are values that LoadDefaults sets on top of the command table. Every group but G_Solanik,
// which holds the version, is left with empty strings and zero list items.
TEST_F(ConfigDeviceTest, DefaultsBeyondTheTable) {
    EXPECT_EQ(config.GetSimMode(), 1);
    EXPECT_EQ(config.GetSimDelay(), 15);
    for (int set = 1; set <= 2; ++set)
        for (int entry = 1; entry <= 3; ++entry) EXPECT_EQ(config.GetServerPort(set, entry), 10001);
    EXPECT_EQ(config.GetDutyPeriod1(), 15);
    EXPECT_EQ(config.GetDutyPeriod2(), 30);
    EXPECT_EQ(config.GetAnswerWait(), 5);
    EXPECT_EQ(config.GetNoAnswerCount(), 2);
    const int releTypes[] = {4, 2, 0, 0};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(config.GetReleType(n), releTypes[n - 1]);
        EXPECT_EQ(config.GetReleTime(n), 90);
    }
    EXPECT_EQ(config.GetVersion(), "Config K2MX soft v.3.0");
    EXPECT_EQ(config.GetLeadingSim(), 1);
    for (int g = 0; g < kGroupCount; ++g) {
        if (g == G_Solanik) continue;
        for (int j = 0; j < config.Count(g); ++j) {
            const T_Command& c = config.Instance(g, j);
            EXPECT_TRUE(c.GetStr(1).empty() && c.GetStr(2).empty()) << "group " << g;
            for (int i = 1; i <= 5; ++i) EXPECT_EQ(c.GetItem(i), 0);
        }
    }
}

// A fresh object already holds the table's defaults and instance counts. Indexes are 1-based, so
// instance 249 of G_ua carries index 250.
TEST(ConfigDeviceCreate, BeforeLoadDefaultsTheTableDefaultsHold) {
    T_Command_DEVICE fresh;
    EXPECT_EQ(fresh.GetVersion(), "");
    EXPECT_EQ(fresh.GetReleType(1), 0);
    EXPECT_EQ(fresh.GetZoneType(4), 7);
    EXPECT_EQ(fresh.Count(G_ua), 250);
    EXPECT_EQ(fresh.Count(G_cm), 1);
    EXPECT_EQ(fresh.Instance(G_ua, 249).GetIndex(), 250);
    EXPECT_EQ(fresh.Instance(G_gs, 0).GetIndex(), 1);
}

// A slot that a group lacks (G_gs slot 3), or a group number beyond the table (46), gives an empty
// TLimit.
TEST(CommandTable, LimitsAndKinds) {
    EXPECT_EQ(TableLimit(G_lm, 2), (TLimit{0, 90, 180}));
    EXPECT_EQ(TableLimit(G_rm, 1), (TLimit{1, 0, 10})); // default outside its own range
    EXPECT_EQ(TableLimit(G_gs, 2).max, 65535);
    EXPECT_EQ(TableLimit(G_gs, 3), TLimit{});
    EXPECT_EQ(TableLimit(46, 1), TLimit{});
    // Instance counts of the table groups.
    EXPECT_EQ(ZoneCount(), 4);
    EXPECT_EQ(ReleCount(), 4);
    EXPECT_EQ(UserCount(), 250);
    EXPECT_EQ(SmsPhoneCount(), 9);
    EXPECT_EQ(KeySmsPhoneCount(), 9);
    EXPECT_EQ(CallPhoneCount(), 9);
    EXPECT_EQ(CommandDescriptor(G_Solanik).code, "Solanik");
    EXPECT_EQ(CommandDescriptor(G_ct).code, "ct");
    // Comment widths differ by group: 33, 45 and 47 characters.
    EXPECT_EQ(CommandComment(G_la).size(), 33u);
    EXPECT_EQ(CommandComment(G_cm).size(), 45u);
    EXPECT_EQ(CommandComment(G_rc).size(), 47u);
}

// Stored comments: "; " before the text (not for the family header), blanks up to the row's width.
TEST(CommandTable, CommentsAsStored) {
    struct Case {
        int group;
        const char* text; // without the filling blanks
        size_t width;
    };
    const Case cases[] = {
        {G_Header, "Solanik-GSM ver3.0 rev.3", 45},
        {G_Solanik, "; Версия устройства", 45},
        {G_el, "; Время работы внешнего  индикатора", 45},
        {G_la, "; Имя ШЛ", 33},
        {G_lm, "; Режим работы ШЛ", 33},
        {G_rc, "; Разрешение управления прибором при помощи SMS", 47},
        {G_em, "; Разрешение формирования сообщения \"Вход\"", 45},
        {G_End, ";", 45},
    };
    // The expected comment is the CP1251 text padded with blanks to the group's width. G_Header
    // and G_End carry no text after the leading "; ".
    for (const Case& c : cases) {
        const std::string text = W(c.text);
        std::string expected = text;
        if (expected.size() < c.width) expected.append(c.width - expected.size(), ' ');
        EXPECT_EQ(CommandComment(c.group), expected) << "group " << c.group;
    }
}

// Rejected values leave the old value in place: leading SIM 3 keeps 1, SMS control 3 keeps 2, and
// zone 5 lies beyond the four zones.
TEST_F(ConfigDeviceTest, SettersIgnoreValuesOutsideTheirRules) {
    config.SetLeadingSim(3);
    EXPECT_EQ(config.GetLeadingSim(), 1);
    config.SetLeadingSim(2);
    EXPECT_EQ(config.GetLeadingSim(), 2);
    EXPECT_EQ(config.Instance(G_ms, 0).GetNum(1), 1);
    config.SetSimMode(3);
    EXPECT_EQ(config.GetSimMode(), 1);
    config.SetSmsControl(3);
    EXPECT_EQ(config.GetSmsControl(), 2);
    config.SetZoneName(5, "x");
    EXPECT_EQ(config.GetZoneName(5), "");
    EXPECT_EQ(config.GetZoneType(0), 0);
    // Server sets hold three entries each, so set 2, entry 3 maps to G_gs instance (2-1)*3 + (3-1)
    // = 5. Set 3 lies outside both sets and reads 0.
    EXPECT_EQ(config.GetServerPort(2, 3), config.Instance(G_gs, 5).GetNum(2));
    config.SetServerPort(2, 3, 77);
    EXPECT_EQ(config.Instance(G_gs, 5).GetNum(2), 77);
    EXPECT_EQ(config.GetServerPort(3, 1), 0);
    config.SetSmsDuplicate(true);
    EXPECT_TRUE(config.GetSmsDuplicate());
    config.Instance(G_sg, 0).SetNum(1, 2); // "equals 1" flags are false for other values
    EXPECT_FALSE(config.GetSmsDuplicate());
    config.Instance(G_ci, 0).SetNum(1, 2); // "not 0" flags are true
    EXPECT_TRUE(config.GetArmWithoutGprs());
}

// The user's type is stored as a mark in front of the name: type 2 is '*' and type 1 is '!'.
TEST_F(ConfigDeviceTest, UserTypeMarksAndNames) {
    config.SetUserName(5, W("Петров"));
    config.SetUserType(5, 2);
    EXPECT_EQ(config.Instance(G_ua, 4).GetStr(1), W("*Петров"));
    EXPECT_EQ(config.GetUserName(5), W("Петров"));
    EXPECT_EQ(config.GetUserType(5), 2);

    config.SetUserName(6, "ABCDEFGHIJ");
    config.SetUserType(6, 1);
    // The stored string keeps ten characters, so adding the mark drops the name's last letter, and
    // setting type 0 later does not bring that letter back.
    EXPECT_EQ(config.Instance(G_ua, 5).GetStr(1), "!ABCDEFGHI");
    EXPECT_EQ(config.GetUserName(6), "ABCDEFGHI");
    config.SetUserType(6, 0);
    EXPECT_EQ(config.GetUserName(6), "ABCDEFGHI");
    EXPECT_EQ(config.GetUserType(6), 0);

    config.SetUserType(7, 1); // a type without a name is the mark alone
    EXPECT_EQ(config.GetUserType(7), 1);
    EXPECT_EQ(config.GetUserName(7), "");
    // User numbers outside 1..250 read as type 0 and an empty name.
    EXPECT_EQ(config.GetUserType(251), 0);
    EXPECT_EQ(config.GetUserName(0), "");
}

// Codes are padded with '0' to twelve characters. An empty code stays empty, and user 251 lies
// outside the range.
TEST_F(ConfigDeviceTest, UserCodesAreFilledToTwelve) {
    config.SetUserCode(1, "12AB");
    EXPECT_EQ(config.GetUserCode(1), "12AB00000000");
    config.SetUserCode(1, "");
    EXPECT_EQ(config.GetUserCode(1), "");
    config.SetUserCode(251, "1");
    EXPECT_EQ(config.GetUserCode(251), "");
}

// The number always has three digits, even when out of range. A name, when set, follows it in
// quotes.
TEST_F(ConfigDeviceTest, KeyLabels) {
    config.SetUserName(7, W("Иван"));
    EXPECT_EQ(config.GetKeyLabel(7), W("Ключ №007(\"Иван\")"));
    EXPECT_EQ(config.GetKeyLabel(120), W("Ключ №120"));
    EXPECT_EQ(config.GetKeyLabel(0), W("Ключ №000"));
    EXPECT_EQ(config.GetKeyLabel(251), W("Ключ №251"));
}

// The keys are sorted and the five lowest are kept: {200, 3, 9, 17, 40, 41} gives 3, 9, 17, 40,
// 41. In {251, 0, 7}, 251 and 0 are dropped, leaving 7. Set 10 lies beyond the nine sets.
TEST_F(ConfigDeviceTest, SmsKeysKeepTheFiveLowest) {
    config.SetKeySmsKeys(1, {200, 3, 9, 17, 40, 41});
    const T_Command& c = config.Instance(G_su, 0);
    const int expected[] = {3, 9, 17, 40, 41};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(c.GetItem(i), expected[i - 1]);
    EXPECT_EQ(KeyListText(config.GetKeySmsKeys(1)), "3,9,17,40,41");
    config.SetKeySmsKeys(1, {251, 0, 7});
    EXPECT_EQ(KeyListText(config.GetKeySmsKeys(1)), "7");
    EXPECT_TRUE(config.GetKeySmsKeys(10).empty());
}

// The key set read from a list holds the non-zero items that can be key numbers of a set: 1..255. Items a file
// brings in beyond that (the reader keeps up to five digits) are not members.
TEST_F(ConfigDeviceTest, SmsKeySetTakesItemsFromOneTo255) {
    struct Case {
        std::array<int32_t, 5> items;
        KeySet expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, {}},
        {{5, 0, 7, 0, 0}, {5, 7}},
        {{1, 250, 251, 255, 0}, {1, 250, 251, 255}},
        {{256, 300, 99999, 12, 0}, {12}},
        {{-3, 4, 0, 0, 0}, {4}},
    };
    for (const Case& c : cases) {
        // Items are written straight into instance 2, which is set 3, bypassing the setter's
        // filtering, so the getter alone must drop 0, negative values and values above 255.
        T_Command& su = config.Instance(G_su, 2);
        for (int i = 1; i <= 5; ++i) su.SetItem(i, c.items[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(config.GetKeySmsKeys(3), c.expected) << ::testing::PrintToString(c.items);
    }
}

// A new G_cm row starts at its table defaults of 1 and 15. Writes to slots outside the row's
// ranges are ignored, and reads from them give 0 or "".
TEST(CommandOperations, SlotsOutsideTheirRangeAreAbsorbed) {
    T_Command c(G_cm, 0);
    EXPECT_EQ(c.GetNum(1), 1);
    EXPECT_EQ(c.GetNum(2), 15);
    c.SetNum(3, 9);
    EXPECT_EQ(c.GetNum(3), 0);
    c.SetStr(0, "x");
    c.SetStr(3, "x");
    EXPECT_EQ(c.GetStr(0), "");
    c.SetItem(6, 1);
    EXPECT_EQ(c.GetItem(6), 0);
    c.SetNum(1, 2);
    c.SetStr(1, "t");
    c.SetItem(5, 9);
    c.SetListCount(3);
    c.Reset();
    EXPECT_EQ(c.GetNum(1), 1);
    EXPECT_EQ(c.GetStr(1), "");
    EXPECT_EQ(c.GetItem(5), 0);
    // Reset restores the table defaults but keeps the list count. Assign then copies the whole
    // row, so the copy compares equal.
    EXPECT_EQ(c.GetListCount(), 3); // the list count survives a reset
    T_Command copy;
    copy.Assign(c);
    EXPECT_EQ(copy, c);
}

} // namespace
