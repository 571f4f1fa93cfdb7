// Decoding of encrypted configuration files: key preparation, result codes, signature and line breaks, the
// body layout and the read limit. Fixtures come from the test producer.
#include "CryptoFile.h"
#include "Cp1251.h"
#include "CryProducer.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string W(const char* utf8) {
    return Cp1251FromUtf8(utf8);
}

// Three lines ending in CR LF, the first being the plain header line, with Cyrillic already in the
// byte form W produces.
const std::string kText = W("Solanik-Config K2MX soft v.3.0\r\noa-Склад 1\r\nca-5\r\n");
const std::string kKey = "abcdeabcdeabcdeabcdeabcdeabcdeab"; // "abcde" as the producer expands it

// The producer file every case starts from: kText encrypted with kKey, all other fields left at
// the producer's values; each case changes one field.
cry::File BaseFile() {
    cry::File f;
    f.text = kText;
    f.keyBytes = kKey;
    return f;
}

// --- key preparation ---

struct KeyCase {
    const char* name;
    // The key as the user types it, blanks and all.
    std::string typed;
    std::string expanded; // the first 32 bytes the producer encrypts with
    // The key the decoder hands back in the result, after trimming.
    std::string trimmed;
    // Length RepeatCryptoKey returns; for "abcde" it is 40, while only the first 32 bytes
    // ("expanded") reach the cipher.
    size_t repeatedLength;
};

// gtest prints the case by this overload, so failures show the name instead of raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class CryptoKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CryptoKeyTest, OpensWithTheExpandedKeyAndHandsOnTheTrimmedOne) {
    const KeyCase& c = GetParam();
    // A key of 32 bytes or more is not repeated: 32 stays 32 and 36 stays 36, with only the first
    // 32 bytes used as the cipher key.
    EXPECT_EQ(RepeatCryptoKey(c.typed).size(), c.repeatedLength);
    cry::File f = BaseFile();
    f.keyBytes = c.expanded;
    const TCryptoFileResult r = DecodeCryptoFile(f.Build(), c.typed);
    EXPECT_EQ(r.code, TCryptoResult::Ok);
    EXPECT_EQ(r.text, kText);
    EXPECT_EQ(r.key, c.trimmed);
}

// Trimming removes surrounding blanks and line breaks but keeps inner blanks ("my key"), and the
// trimmed key is what gets repeated, so " \t secret \r\n" encrypts with "secretsecret...".
INSTANTIATE_TEST_SUITE_P(
    Keys, CryptoKeyTest,
    ::testing::Values(KeyCase{"FiveCharacters", "abcde", kKey, "abcde", 40},
                      KeyCase{"OneCharacter", "x", std::string(32, 'x'), "x", 32},
                      KeyCase{"Exactly32", "0123456789abcdefFEDCBA9876543210", "0123456789abcdefFEDCBA9876543210",
                              "0123456789abcdefFEDCBA9876543210", 32},
                      KeyCase{"LongerThan32", "0123456789abcdefFEDCBA9876543210tail",
                              "0123456789abcdefFEDCBA9876543210", "0123456789abcdefFEDCBA9876543210tail", 36},
                      KeyCase{"SurroundingBlanks", " \t secret \r\n", "secretsecretsecretsecretsecretse", "secret", 48},
                      KeyCase{"InnerBlankKept", "my key", "my keymy keymy keymy keymy keymy", "my key", 48},
                      KeyCase{"Cyrillic", W("ключ"), W("ключключключключключключключключ"), W("ключ"), 32}),
    [](const auto& info) { return info.param.name; });

TEST(CryptoKey, NothingLeftAfterTrimming) {
    EXPECT_EQ(RepeatCryptoKey(""), "");
    // Control characters such as \x01 are trimmed too, so this key is empty, the state that gives
    // ShortKey below.
    EXPECT_EQ(RepeatCryptoKey(" \t\r\n\x01"), "");
}

// --- result codes ---

struct CodeCase {
    const char* name;
    // Built when the case runs, not when the suite is instantiated.
    std::function<std::string()> file;
    std::string key;
    TCryptoResult code;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name;
}

class CryptoResultTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CryptoResultTest, Code) {
    const TCryptoFileResult r = DecodeCryptoFile(GetParam().file(), GetParam().key);
    EXPECT_EQ(r.code, GetParam().code);
    // On any failure the decoder must hand back no text at all.
    if (r.code != TCryptoResult::Ok) {
        EXPECT_EQ(r.text, "");
    }
}

std::string WithSignature(const std::string& signature) {
    cry::File f = BaseFile();
    f.signature = signature;
    return f.Build();
}

// Flips bit 0x10 of the byte fromEnd bytes from the end: 1 hits the last byte, 20 lands inside the
// encrypted text.
std::string Damaged(size_t fromEnd) {
    std::string bytes = BaseFile().Build();
    bytes[bytes.size() - fromEnd] ^= 0x10;
    return bytes;
}

// Cutting one byte leaves the ciphertext off the block size (BadSize), while cutting 8 drops a
// whole block and is only caught by the checksum.
std::string Cut(size_t bytesOff) {
    const std::string bytes = BaseFile().Build();
    return bytes.substr(0, bytes.size() - bytesOff);
}

// Shortens the plain header alone, with no ciphertext after it; cutting 22 leaves just the
// signature line and its break.
std::string HeaderCut(size_t bytesOff) {
    const std::string header = BaseFile().Header();
    return header.substr(0, header.size() - bytesOff);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CryptoResultTest,
    ::testing::Values(
        CodeCase{"Opens", [] { return BaseFile().Build(); }, "abcde", TCryptoResult::Ok},
        CodeCase{"WrongKey", [] { return BaseFile().Build(); }, "abcdf", TCryptoResult::BadChecksum},
        CodeCase{"EmptyKey", [] { return BaseFile().Build(); }, "", TCryptoResult::ShortKey},
        CodeCase{"BlankKey", [] { return BaseFile().Build(); }, " \t ", TCryptoResult::ShortKey},
        CodeCase{"KeyCheckedBeforeTheFile", [] { return std::string(); }, "", TCryptoResult::ShortKey},
        CodeCase{"EmptyFile", [] { return std::string(); }, "abcde", TCryptoResult::BadSignature},
        CodeCase{"OtherDevice", [] { return WithSignature(W("VOZUD СОЛАНИК-K2M")); }, "abcde", TCryptoResult::BadSignature},
        CodeCase{"LatinLookalikes", [] { return WithSignature(W("VOZUD COЛAHИK-K2MX")); }, "abcde", TCryptoResult::BadSignature},
        CodeCase{"InnerBlanksCount", [] { return WithSignature(W("VOZUD  СОЛАНИК-K2MX")); }, "abcde",
                 TCryptoResult::BadSignature},
        CodeCase{"SignatureNotOnFirstLine", [] { return "\r\n" + BaseFile().Build(); }, "abcde", TCryptoResult::BadSignature},
        CodeCase{"CiphertextOneByteShort", [] { return Cut(1); }, "abcde", TCryptoResult::BadSize},
        CodeCase{"CiphertextOneByteLong", [] { return BaseFile().Build() + "x"; }, "abcde", TCryptoResult::BadSize},
        CodeCase{"SignatureWithoutLineBreak", [] { return BaseFile().signature; }, "abcde", TCryptoResult::BadSize},
        CodeCase{"EndsAfterLineBreak", [] { return HeaderCut(22); }, "abcde", TCryptoResult::BadSize},
        CodeCase{"HeaderShortByABlock", [] { return HeaderCut(8); }, "abcde", TCryptoResult::BadSize},
        CodeCase{"HeaderShortByOneByte", [] { return HeaderCut(1); }, "abcde", TCryptoResult::BadSize},
        CodeCase{"NoCiphertext", [] { return BaseFile().Header(); }, "abcde", TCryptoResult::BadChecksum},
        CodeCase{"TruncatedAtABlock", [] { return Cut(8); }, "abcde", TCryptoResult::BadChecksum},
        CodeCase{"DamagedOffsetByte", [] { return Damaged(1); }, "abcde", TCryptoResult::BadChecksum},
        CodeCase{"DamagedText", [] { return Damaged(20); }, "abcde", TCryptoResult::BadChecksum},
        CodeCase{"DamagedAlias",
                 [] {
                     std::string bytes = BaseFile().Build();
                     // signature.size() + 2 is the first byte after the CR LF; changing it still
                     // decodes Ok, so that header byte lies outside what the checksum covers.
                     bytes[BaseFile().signature.size() + 2] = 'Z';
                     return bytes;
                 },
                 "abcde", TCryptoResult::Ok}),
    [](const auto& info) { return info.param.name; });

// --- signature line and line break ---

struct SignatureCase {
    const char* name;
    std::string signature;
    std::string lineBreak;
};

void PrintTo(const SignatureCase& c, std::ostream* os) {
    *os << c.name;
}

class CryptoSignatureTest : public ::testing::TestWithParam<SignatureCase> {};

// Only these variations of the signature line are accepted; the result-code cases show that an
// extra inner blank or Latin look-alike letters are rejected.
TEST_P(CryptoSignatureTest, Accepted) {
    cry::File f = BaseFile();
    f.signature = GetParam().signature;
    f.lineBreak = GetParam().lineBreak;
    const TCryptoFileResult r = DecodeCryptoFile(f.Build(), "abcde");
    EXPECT_EQ(r.code, TCryptoResult::Ok);
    EXPECT_EQ(r.text, kText);
}

INSTANTIATE_TEST_SUITE_P(Lines, CryptoSignatureTest,
                         ::testing::Values(SignatureCase{"LowerCase", W("vozud соланик-k2mx"), "\r\n"},
                                           SignatureCase{"MixedCase", W("VoZuD сОлАнИк-K2mX"), "\r\n"},
                                           SignatureCase{"SurroundingBlanks", W(" \t VOZUD СОЛАНИК-K2MX \t "), "\r\n"},
                                           SignatureCase{"SurroundingControls", W("\x01VOZUD СОЛАНИК-K2MX\x1f"),
                                                         "\r\n"},
                                           SignatureCase{"OneCarriageReturn", W("VOZUD СОЛАНИК-K2MX"), "\r"},
                                           SignatureCase{"OneLineFeed", W("VOZUD СОЛАНИК-K2MX"), "\n"},
                                           SignatureCase{"SeveralBreaks", W("VOZUD СОЛАНИК-K2MX"), "\r\n\n\r\r\n"}),
                         [](const auto& info) { return info.param.name; });

// --- body layout ---

std::string BodyOf(const std::string& filler, const std::string& text, uint16_t crc, uint8_t offset) {
    // Body layout: filler, text, CRC high byte then low byte, then one offset byte; the
    // swapped-CRC case shows the byte order is checked.
    return filler + text + static_cast<char>(crc >> 8) + static_cast<char>(crc & 0xFF) + static_cast<char>(offset);
}

struct BodyCase {
    const char* name;
    std::string body;
    // std::nullopt means the body is rejected.
    std::optional<std::string> text;
};

void PrintTo(const BodyCase& c, std::ostream* os) {
    *os << c.name;
}

class CryptoBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(CryptoBodyTest, Text) {
    EXPECT_EQ(CryptoBodyText(GetParam().body), GetParam().text);
}

// The offset counts from the start of the body to the text, "fil" gives 3. An offset at or past
// the text end yields an empty text, which passes only with 0xFFFF, the CRC of an empty string; a
// 3-byte body is rejected even though its bytes would fit that rule.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CryptoBodyTest,
    ::testing::Values(BodyCase{"FillerThenText", BodyOf("fil", "12", Crc16Modbus("12"), 3), "12"},
                      BodyCase{"CheckValue", BodyOf("xxxx", "123456789", 0x4B37, 4), "123456789"},
                      BodyCase{"CrcBytesSwapped", BodyOf("xxxx", "123456789", 0x374B, 4), std::nullopt},
                      BodyCase{"OffsetZero", BodyOf("", "12345", Crc16Modbus("12345"), 0), "12345"},
                      BodyCase{"OffsetAtTextEnd", BodyOf("12345", "", 0xFFFF, 5), ""},
                      BodyCase{"OffsetPastText", BodyOf("12345", "", 0xFFFF, 200), ""},
                      BodyCase{"OffsetPastTextOtherCrc", BodyOf("12345", "", 0x1234, 200), std::nullopt},
                      BodyCase{"OffsetInsideTheChecksum", BodyOf("1234", "5", 0xFFFF, 6), ""},
                      BodyCase{"TooShortForChecksum", std::string("\xff\xff\x00", 3), std::nullopt},
                      BodyCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Byte 0 is chained to a zero byte: with offset 0 it is the text's first byte.
TEST(CryptoBody, TextFromTheFirstByte) {
    const std::string text = "abcde"; // 5 + 3 = 8: no filler
    // Offset 0 with no filler: the text starts at byte 0 of the body.
    const std::string file = BaseFile().Header() + cry::Encrypt(cry::Body(text, 0), kKey);
    const TCryptoFileResult r = DecodeCryptoFile(file, "abcde");
    EXPECT_EQ(r.code, TCryptoResult::Ok);
    EXPECT_EQ(r.text, text);
}

TEST(CryptoBody, OffsetPastTheTextGivesAnEmptyText) {
    // 21 filler bytes plus the 3 trailer bytes make 24, three whole blocks, and offset 250 lies
    // far past the end of the text.
    const std::string body = BodyOf(std::string(21, 'f'), "", 0xFFFF, 250); // 24 bytes
    const TCryptoFileResult r = DecodeCryptoFile(BaseFile().Header() + cry::Encrypt(body, kKey), "abcde");
    EXPECT_EQ(r.code, TCryptoResult::Ok);
    EXPECT_EQ(r.text, "");
}

// --- files ---

// 18 signature bytes + 1 line break + 22 header bytes + 63960 ciphertext bytes = 64001.
cry::File LimitFile(const std::string& lineBreak) {
    cry::File f = BaseFile();
    f.lineBreak = lineBreak;
    const std::string line = W("la1-Вход 1\r\n");
    while (f.text.size() + line.size() <= 63956)
        f.text += line;
    f.text += std::string(63956 - f.text.size(), ';');
    return f;
}

TEST(CryptoFile, ReadsUpTo64001Bytes) {
    TempFolder folder;
    const cry::File f = LimitFile("\r");
    const std::string exact = f.Build();
    // Asserted, because the two reads below only mean something if the file is exactly at the
    // limit.
    ASSERT_EQ(exact.size(), kCryptoReadLimit);

    // Bytes after kCryptoReadLimit are never read, so appending them must not change the result.
    for (const std::string& bytes : {exact, exact + "trailing bytes are never read"}) {
        const TCryptoFileResult r = LoadCryptoFile(folder.Write("config.cry", bytes), "abcde");
        EXPECT_EQ(r.code, TCryptoResult::Ok);
        EXPECT_EQ(r.text, f.text);
    }
}

TEST(CryptoFile, LongerFileIsJudgedOnItsFirst64001Bytes) {
    TempFolder folder;
    const std::string bytes = LimitFile("\r\n").Build();
    ASSERT_EQ(bytes.size(), kCryptoReadLimit + 1);
    // Both the in-memory decode and the load judge only the first 64001 bytes: with CR LF that
    // leaves 64001 - 18 - 2 - 22 = 63959 ciphertext bytes, not a multiple of 8, hence BadSize.
    EXPECT_EQ(DecodeCryptoFile(bytes, "abcde").code, TCryptoResult::BadSize);
    EXPECT_EQ(LoadCryptoFile(folder.Write("config.cry", bytes), "abcde").code, TCryptoResult::BadSize);
}

TEST(CryptoFile, UnreadableFileFailsTheSignature) {
    TempFolder folder;
    EXPECT_EQ(LoadCryptoFile(folder.Path() / "missing.cry", "abcde").code, TCryptoResult::BadSignature);
    EXPECT_EQ(LoadCryptoFile(folder.Path(), "abcde").code, TCryptoResult::BadSignature); // a folder
    // A blank key gives ShortKey even for a missing file: the key is checked before the file is
    // read.
    EXPECT_EQ(LoadCryptoFile(folder.Path() / "missing.cry", " ").code, TCryptoResult::ShortKey);
}

} // namespace
