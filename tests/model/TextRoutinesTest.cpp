// Grouping of identifiers, keys and addresses, and the small text helpers.
#include "TextRoutines.h"
#include "Cp1251.h"
#include "TextBox.h"

#include <gtest/gtest.h>

namespace {

// `width` is the total number of digits. A positive width pads each run on the right and a
// negative width pads on the left. `regroup` chooses whether the result is joined with
// `separator`. `differs` is the flag the call must return.
struct GroupCase {
    const char* input;
    bool hex;
    char separator;
    int group;
    int width;
    bool regroup;
    const char* expected;
    bool differs;
};

class FormatGroupsTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(FormatGroupsTest, Groups) {
    const GroupCase& c = GetParam();
    std::string text = c.input;
    // FormatGroups rewrites `text` in place, filling with '0'. The digit set picks hex or decimal
    // digits.
    const bool differs =
        FormatGroups(text, c.hex ? HexDigitSet() : DecimalDigitSet(), c.separator, '0', c.group, c.width, c.regroup);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(differs, c.differs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatGroupsTest,
    ::testing::Values(GroupCase{"0123abcd4567", true, '-', 4, 12, true, "0123-abcd-4567", true},
                      GroupCase{"0123-abcd-4567", true, '-', 4, 12, true, "0123-abcd-4567", false},
                      GroupCase{"1-2-3", true, '-', 4, 12, true, "1000-2000-3000", false},
                      GroupCase{"192.168.0.1", false, ',', 3, -12, true, "192,168,000,001", true},
                      GroupCase{"12-34", false, ',', 4, -12, false, "000000120034", false},
                      GroupCase{"", true, '-', 4, 12, true, "0000-0000-0000", true},
                      GroupCase{"", true, '-', 4, -12, false, "000000000000", false},
                      GroupCase{"0123456789ABCDEF0123", true, '-', 4, 12, true, "0123-4567-89AB", true},
                      GroupCase{"12--34", false, '.', 2, 8, true, "12.00.34.00", true}, // empty run = a group
                      GroupCase{"x12", false, '.', 2, 0, true, "", true},               // width 0 drops runs
                      GroupCase{"a b", true, '-', 2, 2, false, "a0b0", false}));        // nothing is cut

TEST(TextRoutines, SmallHelpers) {
    // PadNumber pads on the left only and never cuts a number that is longer than the width.
    EXPECT_EQ(PadNumber(7, 3, '0'), "007");
    EXPECT_EQ(PadNumber(1234, 3, '0'), "1234");
    EXPECT_EQ(PadNumber(5, 3, ' '), "  5");
    EXPECT_EQ(KeyListText({}), "");
    // The key list is sorted ascending, and 0 and 251 are left out.
    EXPECT_EQ(KeyListText({250, 1, 0, 251, 17}), "1,17,250");
    EXPECT_EQ(ReplaceChar("1.2.3", '.', ','), "1,2,3");
    EXPECT_TRUE(IsDigitsAndCommas(""));
    EXPECT_TRUE(IsDigitsAndCommas("192,168,0,1"));
    EXPECT_FALSE(IsDigitsAndCommas("192.168"));
    // Trim strips spaces, tabs and control bytes from both ends but leaves inner spaces.
    EXPECT_EQ(Trim(" \t\x01x y\r\n "), "x y");
    EXPECT_EQ(Trim("\x7f"
                   "a\xC0"),
              "\x7f"
              "a\xC0"); // DEL and high bytes stay
}

TEST(TextBox, LinesSplitAtEveryKindOfBreak) {
    // LF, lone CR and CR LF all become CR LF, and a last line without a break gets one. In
    // "\r\r\n" the lone CR and the CR LF count as two breaks.
    EXPECT_EQ(TextBoxForm("a\r\nb\nc\rd"), "a\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(TextBoxForm("a\n"), "a\r\n");
    EXPECT_EQ(TextBoxForm("a\n\n"), "a\r\n\r\n");
    EXPECT_EQ(TextBoxForm("\r\r\n"), "\r\n\r\n");
    EXPECT_EQ(TextBoxForm(""), "");
    EXPECT_EQ(SplitTextLines("x\r\ny").size(), 2u);
}

TEST(Cp1251, CodecRoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // All 256 bytes must survive the trips through UTF-8 and UTF-16 unchanged.
    EXPECT_EQ(Cp1251FromUtf8(Utf8FromCp1251(all)), all);
    EXPECT_EQ(Cp1251FromUtf16(Utf16FromCp1251(all)), all);
    EXPECT_EQ(Cp1251FromUtf8("Ёё№"), "\xA8\xB8\xB9");
    // Characters outside the code page and malformed UTF-8 both become '?'; Cp1251Code returns -1
    // for such a character.
    EXPECT_EQ(Cp1251FromUtf8("\xE4\xB8\xAD"), "?"); // a character outside the code page
    EXPECT_EQ(Cp1251FromUtf8("\xFF"
                             "a"),
              "?a"); // malformed UTF-8
    EXPECT_EQ(Cp1251Code(U'Я'), 0xDF);
    EXPECT_EQ(Cp1251Code(U'中'), -1);
    EXPECT_EQ(Cp1251UpperCase(Cp1251FromUtf8("vozud соланик-ё")), Cp1251FromUtf8("VOZUD СОЛАНИК-Ё"));
}

} // namespace
