// The open list's file tests: alias and identifier from a .cry file's plain header (first 100 bytes only) and
// from a plain configuration file read into the scratch configuration.
#include "ConfigHeader.h"
#include "Cp1251.h"
#include "CryProducer.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

std::string W(const char* utf8) {
    return Cp1251FromUtf8(utf8);
}

// The alias is kept raw with its trailing blanks, and the results below show it returned
// unchanged.
cry::File HeaderFile() {
    cry::File f;
    f.alias = W("Склад №1  "); // raw, trailing blanks included
    f.identifier = "0123456789AB";
    f.text = "ca-5\r\n";
    f.keyBytes = std::string(32, 'k');
    return f;
}

struct CryHeaderCase {
    const char* name;
    std::string bytes;
    std::string alias;
    std::string identifier;
};

void PrintTo(const CryHeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class CryptoHeaderTest : public ::testing::TestWithParam<CryHeaderCase> {};

// Every case here, the empty file included, still counts as readable; only the alias and
// identifier show whether the header was accepted.
TEST_P(CryptoHeaderTest, AliasAndIdentifier) {
    TempFolder folder;
    const ConfigFileHeader h = TestCryptoFile(folder.Write("a.cry", GetParam().bytes));
    EXPECT_TRUE(h.readable);
    EXPECT_EQ(h.alias, GetParam().alias);
    EXPECT_EQ(h.identifier, GetParam().identifier);
}

// A signature line of `lead` blanks plus the 18 signature bytes and CRLF puts the header at lead + 20.
std::string HeaderAt(size_t position, size_t totalSize) {
    cry::File f = HeaderFile();
    f.signature = std::string(position - 20, ' ') + f.signature;
    std::string bytes = f.Header();
    bytes.resize(totalSize, 'c');
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CryptoHeaderTest,
    ::testing::Values(
        CryHeaderCase{"Whole", HeaderFile().Build(), W("Склад №1  "), "0123-4567-89AB"},
        CryHeaderCase{"LowerCaseSignatureAndLineFeed",
                      [] {
                          cry::File f = HeaderFile();
                          // Leading blanks, lower case and a lone LF break are all accepted in the
                          // signature line.
                          f.signature = W("  vozud соланик-k2mx");
                          f.lineBreak = "\n";
                          return f.Build();
                      }(),
                      W("Склад №1  "), "0123-4567-89AB"},
        CryHeaderCase{"EmptyIdentifierField",
                      [] {
                          cry::File f = HeaderFile();
                          // An all-blank identifier field reads as "0000-0000-0000", the same
                          // value as a rejected header.
                          f.identifier = std::string(12, ' ');
                          return f.Build();
                      }(),
                      W("Склад №1  "), "0000-0000-0000"},
        CryHeaderCase{"OtherDevice", "VOZUD OTHER\r\n" + HeaderFile().Build().substr(20), "", "0000-0000-0000"},
        CryHeaderCase{"NothingAfterTheHeader", HeaderFile().Header(), "", "0000-0000-0000"},
        CryHeaderCase{"OneByteAfterTheHeader", HeaderFile().Header() + "c", W("Склад №1  "), "0123-4567-89AB"},
        // Only the first 100 bytes count: the header must end before byte 99.
        CryHeaderCase{"HeaderEndsAtByte98", HeaderAt(77, 200), W("Склад №1  "), "0123-4567-89AB"},
        CryHeaderCase{"HeaderEndsAtByte99", HeaderAt(78, 200), "", "0000-0000-0000"},
        CryHeaderCase{"Empty", "", "", "0000-0000-0000"}),
    [](const auto& info) { return info.param.name; });

// Unreadable paths report why through error and leave the alias empty and the identifier at zeros.
TEST(CryptoHeader, UnreadableFile) {
    TempFolder folder;
    for (const auto& [path, error] : {std::pair{folder.Path() / "vanished.cry", TReadError::NotFound},
                                      std::pair{folder.Path(), TReadError::NotRegularFile}}) {
        const ConfigFileHeader h = TestCryptoFile(path);
        EXPECT_FALSE(h.readable);
        EXPECT_EQ(h.error, error);
        EXPECT_EQ(h.alias, "");
        EXPECT_EQ(h.identifier, "0000-0000-0000");
    }
}

// The alias comes from the oa- line and the identifier from gi-, formatted in dash-separated
// groups of four.
TEST(NormalFileHeader, DeviceNameAndIdentifierOfEachFile) {
    TempFolder folder;
    T_Command_DEVICE scratch;
    const std::string text = W("Solanik-Config K2MX soft v.3.0\r\noa-Склад 1\r\ngi-0123456789AB\nca-5");
    const ConfigFileHeader full = TestNormalFile(folder.Write("a.ini", text), scratch);
    EXPECT_TRUE(full.readable);
    EXPECT_EQ(full.alias, W("Склад 1"));
    EXPECT_EQ(full.identifier, "0123-4567-89AB");
    // The returned text has its lone LF turned into CR LF and a CR LF added after the last line.
    EXPECT_EQ(full.text, W("Solanik-Config K2MX soft v.3.0\r\noa-Склад 1\r\ngi-0123456789AB\r\nca-5\r\n"));
    // The file's "ca-5" line is read into the scratch configuration.
    EXPECT_EQ(scratch.GetSendAttempts(), 5);

    // The scratch configuration keeps nothing from the previous file.
    const ConfigFileHeader bare = TestNormalFile(folder.Write("b.ini", "junk\r\n"), scratch);
    EXPECT_TRUE(bare.readable);
    EXPECT_EQ(bare.alias, "");
    EXPECT_EQ(bare.identifier, "0000-0000-0000");
    // The second file lacks the ca- line, so send attempts no longer read 5 after the scratch
    // configuration is reused.
    EXPECT_NE(scratch.GetSendAttempts(), 5);
}

TEST(NormalFileHeader, UnreadableFile) {
    TempFolder folder;
    T_Command_DEVICE scratch;
    for (const auto& [path, error] : {std::pair{folder.Path() / "vanished.ini", TReadError::NotFound},
                                      std::pair{folder.Path(), TReadError::NotRegularFile}}) {
        // The same scratch configuration is reused for both paths, and neither can be read.
        const ConfigFileHeader h = TestNormalFile(path, scratch);
        EXPECT_FALSE(h.readable);
        EXPECT_EQ(h.error, error);
        EXPECT_EQ(h.alias, "");
        EXPECT_EQ(h.identifier, "0000-0000-0000");
    }
}

} // namespace
