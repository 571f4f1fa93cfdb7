// The writer: the default file byte for byte, the special formats, and reading a written file back.
#include "ConfigWriter.h"
#include "ConfigDiff.h"
#include "ConfigReader.h"
#include "Cp1251.h"
#include "TestFiles.h"
#include "TextBox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

// Builds a configuration from LoadDefaults and returns what WriteConfigText appends to an empty
// vector, so every test that inspects the default file goes through the same writer path.
std::vector<std::string> DefaultLines() {
    T_Command_DEVICE config;
    config.LoadDefaults();
    std::vector<std::string> lines;
    WriteConfigText(config, lines);
    return lines;
}

// Strips trailing blanks only, so a comparison sees a line's content without its padding; leading
// and inner blanks stay, which is why "ua01-          ." keeps its run of spaces, and an all-blank
// line becomes empty.
std::string Unfilled(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

TEST(ConfigWriter, DefaultFileMatchesTheFixtureLineByLine) {
    const std::string bytes = TestData("defaults.ini");
    ASSERT_FALSE(bytes.empty()) << "fixture missing";
    const std::vector<std::string> fixture = SplitTextLines(bytes);
    const std::vector<std::string> lines = DefaultLines();
    // Both sizes are asserted rather than expected, so the loop below never indexes past the
    // shorter vector.
    ASSERT_EQ(lines.size(), 344u);
    ASSERT_EQ(fixture.size(), 344u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], fixture[i]) << "line " << i + 1;
        // Each default line must be exactly kLineWidth bytes after padding, checked apart from the
        // fixture so a width error is reported as such.
        EXPECT_EQ(lines[i].size(), kLineWidth) << "line " << i + 1;
    }
    T_Command_DEVICE config;
    config.LoadDefaults();
    EXPECT_EQ(ConfigFileBytes(config), bytes); // CR LF after every line, the last one too
}

TEST(ConfigWriter, DefaultLinesNamedByTheirNumber) {
    const std::vector<std::pair<size_t, std::string>> expected = {{1, "Solanik-Config K2MX soft v.3.0"},
                                                                  {2, "fe"},
                                                                  {3, "ks2-"},
                                                                  {4, "ks1-"},
                                                                  {5, "!!-"},
                                                                  {6, "oa-"},
                                                                  {7, "cm-1.15"},
                                                                  {8, "ca-3"},
                                                                  {16, "el-90"},
                                                                  {17, "la1-"},
                                                                  {21, "lm1-7.90"},
                                                                  {25, "xo-90"},
                                                                  {26, "rm1-4.90"},
                                                                  {27, "rm2-2.90"},
                                                                  {28, "rm3-0.90"},
                                                                  {29, "rm4-0.90"},
                                                                  {30, "br-0"},
                                                                  {31, "sn1-."},
                                                                  {40, "su1-."},
                                                                  {49, "dn1-."},
                                                                  {58, "ua01-          ."},
                                                                  {157, "ua100-         ."},
                                                                  {308, "ph1-"},
                                                                  {310, "sm-0"},
                                                                  {317, "gs1-.10001"},
                                                                  {326, "gd-15.30"},
                                                                  {327, "gt-5.2"},
                                                                  {328, "gi-"},
                                                                  {333, "cb1-0."},
                                                                  {335, "dp-0.1"},
                                                                  {343, "ct1-10"},
                                                                  {344, "ct2-10"}};
    const auto lines = DefaultLines();
    // number - 1 turns the file line into an index, and at() throws instead of reading past the
    // end if a number exceeds the line count.
    for (const auto& [number, text] : expected) EXPECT_EQ(Unfilled(lines.at(number - 1)), text) << "line " << number;
}

TEST(ConfigWriter, SpecialFormats) {
    T_Command_DEVICE config;
    config.LoadDefaults();
    // User 5 ends up as "ua05-!Петров   .BA9876543210": type 1 writes "!" before the name, the
    // mark and name fill a 10-character field ("!" plus 6 letters plus 3 blanks), and the code
    // "0123456789AB" is written reversed.
    config.SetUserName(5, W("Петров"));
    config.SetUserType(5, 1);
    config.SetUserCode(5, "0123456789AB");
    config.SetUserName(6, "ABCDEFGHIJ");
    config.SetUserName(100, "ABCDEFGHIJ");
    // SMS slot 1 has both type and phone and gives "sn1-2.+79000000001", while slot 2 has a type
    // but no phone and is written as "sn2-.", without the type.
    config.SetSmsType(1, 2);
    config.SetSmsPhone(1, "+79000000001");
    config.SetSmsType(2, 2);
    config.SetBalanceDelay(1, 12);
    config.SetServerAddress(1, 1, "192,168,000,001");
    // Port 70000 leaves no port part on the line, compare the default "gs1-.10001" where the empty
    // address is followed by the port.
    config.SetServerPort(1, 1, 70000);
    config.SetKeySmsKeys(1, {3, 9, 17});
    config.SetKeySmsPhone(1, "89000000002");
    config.Instance(G_lm, 0).SetNum(2, -5); // negative numbers keep their sign

    EXPECT_EQ(CommandLine(config, G_sn, 0), "sn1-2.+79000000001");
    EXPECT_EQ(CommandLine(config, G_sn, 1), "sn2-.");
    EXPECT_EQ(CommandLine(config, G_gs, 0), "gs1-192,168,000,001");
    EXPECT_EQ(CommandLine(config, G_su, 0), "su1-3,9,17.89000000002");
    EXPECT_EQ(CommandLine(config, G_fe, 0), "fe");
    EXPECT_EQ(CommandLine(config, G_Header, 0), "");
    EXPECT_EQ(CommandLine(config, G_lm, 0), "lm1-7");
    // FillLine does not cut a 50-byte line.
    EXPECT_EQ(FillLine(std::string(50, 'x')), std::string(50, 'x'));

    std::vector<std::string> lines;
    WriteConfigText(config, lines);
    EXPECT_EQ(Unfilled(lines[57 + 4]), W("ua05-!Петров   .BA9876543210"));
    EXPECT_EQ(Unfilled(lines[57 + 5]), "ua06-ABCDEFGHIJ.");
    EXPECT_EQ(Unfilled(lines[57 + 99]), "ua100-ABCDEFGHIJ.");
    EXPECT_EQ(Unfilled(lines[332]), "cb1-0.");
}

// Reading a written file gives the same configuration except what the file format cannot carry.
TEST(ConfigWriter, RoundTrip) {
    T_Command_DEVICE original;
    original.LoadDefaults();
    original.SetVersion("Config v.3.0");
    // Surrounding blanks are dropped on reading, so this key comes back as "key.one".
    original.SetFileKey1("  key.one ");
    original.SetSmsPassword("1234");
    original.SetDeviceName(W("Дача"));
    original.SetSimMode(2);
    original.SetZoneName(1, W("Вход 1"));
    original.SetZoneType(2, 1);
    original.SetZoneDelay(2, 30);
    original.SetReleType(3, 7);
    original.SetSmsType(1, 2);
    original.SetSmsPhone(1, "+79000000001");
    original.SetSmsType(2, 3); // type without phone
    original.SetCallType(1, 0);
    original.SetCallPhone(1, "89000000003"); // a phone of type 0
    original.SetKeySmsKeys(9, {1, 250});
    original.SetKeySmsPhone(9, "+7");
    original.SetUserName(250, W("Иван"));
    original.SetUserType(250, 2);
    original.SetUserCode(250, "A1B2C3");
    original.SetServerAddress(2, 3, "host,example,ru");
    // Port 0 is out of range and reads back as 10001, the port shown in the default "gs1-.10001".
    original.SetServerPort(2, 2, 0); // outside its range
    original.SetIdentifier("0123456789AB");
    original.SetBalanceDelay(2, 5); // without phone
    original.SetBalanceDelay(1, 6);
    original.SetBalancePhone(1, "*100#");
    original.SetLeadingSim(2);

    T_Command_DEVICE read;
    ReadConfigText(read, TextBoxForm(ConfigFileBytes(original)), "");

    // Starts from the original and applies only the losses the format causes: trimmed key, type
    // without phone reset to 0, phone of type 0 dropped, bad port replaced, balance delay without
    // phone reset to 0.
    T_Command_DEVICE expected = original;
    expected.SetFileKey1("key.one");
    expected.SetSmsType(2, 0);
    expected.SetCallPhone(1, "");
    expected.SetServerPort(2, 2, 10001);
    expected.SetBalanceDelay(2, 0);
    // List counts are copied from what was read for every instance of every group, so they are
    // left out of the comparison.
    for (int g = 0; g < kGroupCount; ++g)
        for (int j = 0; j < read.Count(g); ++j)
            expected.Instance(g, j).SetListCount(read.Instance(g, j).GetListCount());
    // LineDifferences names each differing line in the failure text; operator== below compares the
    // whole objects as well.
    EXPECT_EQ(LineDifferences(read, expected), "");
    EXPECT_TRUE(read == expected);

    // A second pass changes nothing.
    T_Command_DEVICE again;
    // Writing and reading what was read must give identical lines, so the losses above happen in
    // the first pass only.
    ReadConfigText(again, TextBoxForm(ConfigFileBytes(read)), "");
    EXPECT_EQ(LineDifferences(again, read), "");
}

} // namespace
