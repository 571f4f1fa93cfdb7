// The file-name mask and the cleaning of texts that go into a proposed file name.
#include "MaskFileName.h"

#include <gtest/gtest.h>

namespace {

// One file-name case: the mask rule, the alias and identifier put into it, and the exact name
// expected.
struct MaskCase {
    const char* name;
    TMaskRule rule;
    const char* alias;
    const char* identifier;
    const char* expected;
};

// Builds a rule from slot codes, the three delimiters between the four slots, a prefix ("K2MX"
// unless given) and a suffix (empty unless given).
TMaskRule Rule(std::array<int, 4> slots, std::array<std::string, 3> delimiters = {"_", "_", "_"},
               std::string prefix = "K2MX", std::string suffix = "") {
    return TMaskRule{slots, std::move(prefix), std::move(delimiters), std::move(suffix)};
}

// Slot codes 1 to 4 stand for prefix, alias, identifier and suffix, and any other code is empty.
// For example, slots {2,1,3,4} with delimiters "1","2","3" give "A1P2I3S". An empty element drops
// out, and the delimiter placed before the next filled slot is the one following the earlier
// filled slot. No delimiter appears before the first filled slot or after the last. ".ini" is
// always appended.
const MaskCase kCases[] = {
    {"Defaults", TMaskRule{}, "ПСЕВДОНИМN", "AAAABBBBCCCC", "K2MX_ПСЕВДОНИМN_AAAABBBBCCCC.ini"},
    {"SlotTwoEmptyUsesDelimiterOne", Rule({1, 0, 3, 4}, {"_", "-", "_"}), "ПСЕВДОНИМN", "AAAABBBBCCCC",
     "K2MX_AAAABBBBCCCC.ini"},
    {"AllEmpty", Rule({0, 0, 0, 0}), "x", "y", ".ini"},
    {"EmptyAliasSkipsItsDelimiter", TMaskRule{}, "", "00AB12CD34EF", "K2MX_00AB12CD34EF.ini"},
    {"DelimiterOfTheEarlierSlot", Rule({2, 1, 3, 4}, {"1", "2", "3"}, "P", "S"), "A", "I", "A1P2I3S.ini"},
    {"LeadingEmptyAddsNoDelimiter", Rule({0, 2, 0, 3}, {"1", "2", "3"}), "A", "I", "A2I.ini"},
    {"SameElementTwice", Rule({3, 3, 0, 0}, {"-", "_", "_"}), "A", "I", "I-I.ini"},
    {"CodeOutOfRangeIsEmpty", Rule({7, 2, -1, 4}, {"_", "_", "_"}, "P", "S"), "A", "I", "A_S.ini"},
    {"SuffixAfterLastSlotHasNoDelimiter", Rule({4, 0, 0, 0}, {"_", "_", "_"}, "P", "S"), "A", "I", "S.ini"},
    {"MultiCharacterDelimiterFromStore", Rule({1, 2, 0, 0}, {"--", "_", "_"}), "Склад", "I", "K2MX--Склад.ini"},
};

class BuildMaskFileNameTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(BuildMaskFileNameTest, Builds) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(BuildMaskFileName(c.rule, c.alias, c.identifier), c.expected);
}

// Each generated test is named after its case.
INSTANTIATE_TEST_SUITE_P(Cases, BuildMaskFileNameTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileNameSafeText, ReplacesSlashAlwaysAndTheRestOnWindows) {
    EXPECT_EQ(FileNameSafeText("Склад/2", false), "Склад_2");
    EXPECT_EQ(FileNameSafeText("a:b*c?\"<>|\\", false), "a:b*c?\"<>|\\");
    EXPECT_EQ(FileNameSafeText("a:b*c?\"<>|\\/", true), "a_b_c_______");
    EXPECT_EQ(FileNameSafeText("Ёлка-1", true), "Ёлка-1"); // multi-byte letters stay whole
    for (char32_t ch : std::u32string_view(U"\"*/:<>?\\|")) {
        EXPECT_TRUE(IsRefusedNameCharacter(ch));
    }
    EXPECT_FALSE(IsRefusedNameCharacter(U' '));
    EXPECT_FALSE(IsRefusedNameCharacter(U'Ж'));
}

} // namespace
