// The reader: accepted and dropped lines, normalisation, the header and the file keys.
#include "ConfigReader.h"
#include "ConfigDiff.h"
#include "ConfigWriter.h"
#include "Cp1251.h"
#include "TextBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

// The text passes through TextBoxForm before it is read. The key, when given, completes missing
// file keys.
T_Command_DEVICE Read(const std::string& text, const std::string& key = {}) {
    T_Command_DEVICE config;
    ReadConfigText(config, TextBoxForm(text), key);
    return config;
}

T_Command_DEVICE Defaults(const std::function<void(T_Command_DEVICE&)>& change = {}) {
    T_Command_DEVICE config;
    config.LoadDefaults();
    config.SetVersion("??????");
    if (change) change(config);
    return config;
}

struct ReadCase {
    const char* name;
    std::string text;
    // An empty function means that reading the text must give the defaults unchanged.
    std::function<void(T_Command_DEVICE&)> expected; // applied to the defaults
};

class ConfigReaderTest : public ::testing::TestWithParam<ReadCase> {};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

TEST_P(ConfigReaderTest, Reads) {
    // An empty string from LineDifferences means that no written line and no list item differ.
    EXPECT_EQ(LineDifferences(Read(W(GetParam().text.c_str())), Defaults(GetParam().expected)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigReaderTest,
    ::testing::Values(
        ReadCase{"Empty", "", {}}, ReadCase{"OutOfRangeTakesDefaults", "cm-3.200", {}},
        ReadCase{"MissingSecondNumber", "cm-2", [](auto& c) { c.SetSimMode(2); }},
        ReadCase{"IndexOfSingleGroupIgnored", "cm5-2.30", [](auto& c) { c.SetSimMode(2), c.SetSimDelay(30); }},
        ReadCase{"CodesAreCaseBlind", "LA1-Name", [](auto& c) { c.SetZoneName(1, "Name"); }},
        ReadCase{"IndexBeyondRange", "la7-Name", {}},
        ReadCase{"IndexWithLeadingZeros", "la004-Name", [](auto& c) { c.SetZoneName(4, "Name"); }},
        ReadCase{"IndexTooLargeForANumber", "la99999999999999999999999-Name", {}},
        ReadCase{"IndexMissing", "la-Name", {}}, ReadCase{"CodeFollowedByLetters", "ca-3\nlax1-Name", {}},
        ReadCase{"WordIsTrimmedAndKeepsBlanks", "la2-  Вход 1, тамбур-2  ",
                 [](auto& c) { c.SetZoneName(2, W("Вход 1, тамбур-2")); }},
        ReadCase{"ReleTypeOutsideRange", "rm1-11.60", [](auto& c) { c.SetReleType(1, 0), c.SetReleTime(1, 60); }},
        ReadCase{"CallTypeZeroEmptiesPhone", "dn3-0.89000000003", {}},
        ReadCase{"CallPhoneKept", "dn3-2.89000000003",
                 [](auto& c) { c.SetCallType(3, 2), c.SetCallPhone(3, "89000000003"); }},
        ReadCase{"SmsLine", "sn1-2.+79000000001",
                 [](auto& c) { c.SetSmsType(1, 2), c.SetSmsPhone(1, "+79000000001"); }},
        ReadCase{"ListWithoutPhoneRejected", "su2-5,7", {}},
        ReadCase{"ListWithEmptyPhone", "su2-5,7.",
                 [](auto& c) {
                     // The dot after the list makes the empty phone explicit. Without it, as in
                     // "su2-5,7", the whole line is rejected.
                     c.SetKeySmsKeys(2, {5, 7});
                 }},
        ReadCase{"ListOfSixRejected", "su2-1,2,3,4,5,6.x", {}},
        ReadCase{"ListWithPhone", "su4-3,17,40.89000000002",
                 [](auto& c) {
                     // Both the keys and the phone after the dot are taken.
                     c.SetKeySmsKeys(4, {3, 17, 40}), c.SetKeySmsPhone(4, "89000000002");
                 }},
        ReadCase{"ListPositionRejectedDropsLine", "su1-3,x,5.1", {}},
        ReadCase{"ServerLine", "gs1-192,168,000,001.10001",
                 [](auto& c) { c.SetServerAddress(1, 1, "192,168,000,001"); }},
        ReadCase{"PortOutOfRange", "gs2-a.70000", [](auto& c) { c.SetServerAddress(1, 2, "a"); }},
        ReadCase{"MissingDashRejects", "ca 5", {}}, ReadCase{"NumberMissingGivesZeroThenDefault", "ca-", {}},
        ReadCase{"LastLineWins", "ca-5\nca-6", [](auto& c) { c.SetSendAttempts(6); }},
        ReadCase{"TwoCommandsOnALine", "ca-5 xo-30", [](auto& c) { c.SetSendAttempts(5), c.SetExitDelay(30); }},
        ReadCase{"CommentsAndJunkAreDropped", "ca-5 ; five\n  junk words 12 ,.-\n\x01\xFF",
                 [](auto& c) { c.SetSendAttempts(5); }},
        ReadCase{"BareCodeOfParameterlessGroup", "fe", {}},
        ReadCase{"BalanceLine", "cb2-12.+79001112233",
                 [](auto& c) { c.SetBalanceDelay(2, 12), c.SetBalancePhone(2, "+79001112233"); }},
        ReadCase{"PasswordWord", "!!-1234", [](auto& c) { c.SetSmsPassword("1234"); }}),
    [](const auto& info) { return info.param.name; });

// A text value keeps the line's own characters between its dots, and its outer blanks go: what the writer
// puts out reads back the same, and a value drifted by older readings stays as it is.
TEST(ConfigReader, TextKindKeepsTheLineBetweenDots) {
    const struct {
        const char* line;
        const char* version;
    } cases[] = {
        {"Solanik-Config K2MX soft v.3.0", "Config K2MX soft v.3.0"},
        {"Solanik-Config K2MX soft v. 3. 0", "Config K2MX soft v. 3. 0"},
        {"Solanik-Config K2MX soft v.  3.  0", "Config K2MX soft v.  3.  0"},
        {"Solanik-  a.b , c-d..e.  ", "a.b , c-d..e."},
        {"Solanik-.x.", ".x."},
        {"Solanik-a$b;c", "ab"},
        {"Solanik x.y", "x.y"},
        {"Solanik 12 ab", "12 ab"},
    };
    // A CRLF is appended to each line because a text value at the very end of the text, without a
    // line end, is read as empty.
    for (const auto& c : cases) EXPECT_EQ(Read(std::string(c.line) + "\r\n").GetVersion(), c.version) << c.line;
    // Dots inside a key, even doubled ones, belong to the value.
    EXPECT_EQ(Read("ks1-Key. one\r\nks2-Old..key\r\n").GetFileKey1(), "Key. one");
    EXPECT_EQ(Read("ks1-Key. one\r\nks2-Old..key\r\n").GetFileKey2(), "Old..key");
}

TEST(ConfigReader, HeaderBecomesTheVersion) {
    // A first line that is not a command becomes the version in lower case, and its numbers lose
    // their leading zeros ("007" becomes "7"). Leading blank lines leave no header.
    EXPECT_EQ(Read(W("Конфигурация GSM\nca-5")).GetVersion(), W("Конфигурация gsm"));
    EXPECT_EQ(Read("My Panel-007.X\nca-5").GetVersion(), "my panel-7.x");
    EXPECT_EQ(Read("Header ca-5").GetVersion(), "header"); // trimmed as the version line reads
    EXPECT_EQ(Read("\tHeader\x01 ca-5").GetVersion(), "header");
    EXPECT_EQ(Read("\n\nca-5").GetVersion(), "??????");
    // A version line wins over the header.
    EXPECT_EQ(Read("Header\nSolanik-V1\n").GetVersion(), "V1");
}

// A text-kind code alone on its line has an empty value and leaves the next line to be read.
TEST(ConfigReader, BareTextCodeKeepsTheNextLine) {
    const auto config = Read("Solanik\nca-5\nks1\nxo-30\n");
    EXPECT_EQ(config.GetSendAttempts(), 5);
    EXPECT_EQ(config.GetExitDelay(), 30);
    EXPECT_EQ(config.GetFileKey1(), "");
    EXPECT_EQ(config.GetVersion(), "??????");
    EXPECT_EQ(Read("Solanik Config v1\nca-5\n").GetVersion(), "Config v1"); // without "-" the word starts it
}

TEST(ConfigReader, TextAtTheVeryEndIsAcceptedEmpty) {
    T_Command_DEVICE config;
    // ReadConfigText is called directly here, without TextBoxForm, so the missing line end stays
    // missing.
    ReadConfigText(config, "ks1-abc", "");
    EXPECT_EQ(config.GetFileKey1(), "");
    ReadConfigText(config, "ks1-abc\r\n", "");
    EXPECT_EQ(config.GetFileKey1(), "abc");
}

TEST(ConfigReader, UserCodesAreStoredReversed) {
    // The '*' mark in the name gives type 2. Codes come back reversed and upper-case:
    // "0123456789ab" becomes "BA9876543210", and the short "1234" becomes "000000004321" with
    // zeros in front.
    const auto config = Read(W("ua10-*Иванов.0123456789ab\nua11-Пётр.1234\nua12-x.12*4"));
    EXPECT_EQ(config.Instance(G_ua, 9).GetStr(1), W("*Иванов"));
    EXPECT_EQ(config.GetUserCode(10), "BA9876543210");
    EXPECT_EQ(config.GetUserType(10), 2);
    EXPECT_EQ(config.GetUserCode(11), "000000004321");
    EXPECT_EQ(config.GetUserCode(12), "************");
}

// The given key fills only the keys the text lacks. A lone ks2 is copied into ks1, a lone ks1
// leaves ks2 to the key, and an empty key fills nothing.
TEST(ConfigReader, FileKeysAreCompleted) {
    EXPECT_EQ(Read("", "key").GetFileKey1(), "key");
    EXPECT_EQ(Read("", "key").GetFileKey2(), "key");
    const auto second = Read("ks2-old\n", "key");
    EXPECT_EQ(second.GetFileKey1(), "old");
    EXPECT_EQ(second.GetFileKey2(), "old");
    const auto own = Read("ks1-mine\n", "key");
    EXPECT_EQ(own.GetFileKey1(), "mine");
    EXPECT_EQ(own.GetFileKey2(), "key");
    EXPECT_EQ(Read("", "").GetFileKey1(), "");
}

TEST(ConfigReader, ReadingResetsThePreviousConfiguration) {
    T_Command_DEVICE config;
    ReadConfigText(config, "ca-5\r\nla1-x\r\n", "");
    // Each reading starts over from the defaults: ca returns to its default of 3, and zone 1's
    // name from the first text is gone.
    ReadConfigText(config, "xo-30\r\n", "");
    EXPECT_EQ(config.GetSendAttempts(), 3);
    EXPECT_EQ(config.GetZoneName(1), "");
    EXPECT_EQ(config.GetExitDelay(), 30);
}

TEST(ConfigReader, HostileInputNeverFails) {
    std::string junk;
    // The bytes are i*7919 mod 256, so every byte value from 0 to 255 occurs, including NUL.
    for (int i = 0; i < 200000; ++i) junk += static_cast<char>((i * 7919) % 256);
    T_Command_DEVICE config;
    ReadConfigText(config, junk, "");
    ReadConfigText(config, std::string(3'000'000, 'a') + "\r\nca-5\r\n", "");
    EXPECT_EQ(config.GetSendAttempts(), 5);
    // Neither the oversized index nor the oversized number is taken, so ca returns to its default
    // of 3.
    ReadConfigText(config, "la" + std::string(100000, '1') + "-x\r\nca-" + std::string(100000, '7') + "\r\n", "");
    EXPECT_EQ(config.GetSendAttempts(), 3);
    ReadConfigText(config, std::string("ca-5 \0xo-30\r\n", 13), "");
    EXPECT_EQ(config.GetSendAttempts(), 5);
    EXPECT_EQ(config.GetExitDelay(), 90); // the NUL ended the text
}

} // namespace
