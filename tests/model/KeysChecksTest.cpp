// Users' key codes: the stored form of a typed code, what counts as a duplicate, how codes are shown, and the
// duplicate rule of the users check.
#include "KeysChecks.h"
#include "ConfigDevice.h"
#include "Cp1251.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One typed key code and what must follow from it: the stored text, the part the editor reopens
// with, the masked display, and whether the code takes part in the duplicate search.
struct CodeCase {
    std::string typed;
    std::string stored;
    std::string significant; // what the editor reopens with
    std::string masked;
    bool duplicable;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class KeyCodeTest : public ::testing::TestWithParam<CodeCase> {};

// All four derived values are taken from the stored code, not from the typed text.
TEST_P(KeyCodeTest, StoredShownAndCompared) {
    const CodeCase& c = GetParam();
    const std::string stored = StoredKeyCode(c.typed);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(KeyCodeSignificantPart(stored), c.significant);
    EXPECT_EQ(MaskedKeyCode(stored), c.masked);
    EXPECT_EQ(IsSignificantKeyCode(stored), c.duplicable);
}

// Typed codes are padded with zeros on the right to 12 characters; for example, "120" is stored as
// "120000000000" with the significant part "12". A code of zeros only has an empty significant
// part and mask. Any '*' turns the whole code into stars, which are masked but not compared.
// Leading zeros, as in "00000000000F", are kept.
INSTANTIATE_TEST_SUITE_P(
    Codes, KeyCodeTest,
    ::testing::Values(CodeCase{"", "", "", "", false}, CodeCase{"12AB", "12AB00000000", "12AB", "************", true},
                      CodeCase{"120", "120000000000", "12", "************", true},
                      CodeCase{"0", "000000000000", "", "", false},
                      CodeCase{"000000000000", "000000000000", "", "", false},
                      CodeCase{"1*", "************", "************", "************", false},
                      CodeCase{"ABCDEF012345", "ABCDEF012345", "ABCDEF012345", "************", true},
                      CodeCase{"00000000000F", "00000000000F", "00000000000F", "************", true}));

// Check_Code_Double returns the first user after the given one whose stored code equals the code
// exactly, or 0 if there is none. Starting after user 5 finds user 9. Lowercase letters do not
// match, and the empty, no-key and star codes are never found.
TEST(KeysChecks, DuplicateSearchSkipsTheSpecialCodes) {
    T_Command_DEVICE d;
    d.LoadDefaults();
    d.SetUserCode(5, StoredKeyCode("12AB"));
    d.SetUserCode(9, StoredKeyCode("12AB"));
    for (int user : {1, 2, 3}) d.SetUserCode(user, kNoKeyCode);
    for (int user : {10, 11}) d.SetUserCode(user, kStarKeyCode);

    EXPECT_EQ(Check_Code_Double(d, 0, "12AB00000000"), 5);
    EXPECT_EQ(Check_Code_Double(d, 5, "12AB00000000"), 9);
    EXPECT_EQ(Check_Code_Double(d, 0, "12ab00000000"), 0); // exact comparison
    EXPECT_EQ(Check_Code_Double(d, 0, "12AC00000000"), 0);
    for (const std::string& special : {std::string(), kNoKeyCode, kStarKeyCode})
        EXPECT_EQ(Check_Code_Double(d, 0, special), 0) << special;
}

// Users get no-key or star codes in turn, and those many equal codes cause no failure. Then users
// 40, 7 and 250 share one code while user 100 has its own. The check reports the lowest of them,
// user 7, and the per-user check fails for exactly 7, 40 and 250.
TEST(KeysChecks, EveryUserOfADuplicatedCodeFailsAtItsOwnRow) {
    T_Command_DEVICE d;
    d.LoadDefaults();
    for (int user = 1; user <= UserCount(); ++user) d.SetUserCode(user, user % 2 ? kNoKeyCode : kStarKeyCode);
    EXPECT_FALSE(CheckKeys(d));

    for (int user : {40, 7, 250}) d.SetUserCode(user, "000000000777");
    d.SetUserCode(100, "ABC000000000");
    const auto first = CheckKeys(d);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->headline, Cp1251FromUtf8("Для двух или более пользователей заданы одинаковые коды управления"));
    EXPECT_EQ(first->recommendation, Cp1251FromUtf8("Следует удалить дублирующиеся коды управления"));
    EXPECT_EQ(first->buttons, TCheckButtons::Fix);
    EXPECT_EQ(first->field, kKeyColCode);
    EXPECT_EQ(first->index, 7);

    std::vector<int> failing;
    for (int user = 1; user <= UserCount(); ++user)
        if (CheckKeysUser(d, user)) failing.push_back(user);
    EXPECT_EQ(failing, (std::vector<int>{7, 40, 250}));
}

} // namespace
