// An encrypted configuration reads into the same configuration as its plain text, except the file keys, which
// the reader completes with the key that opened the file.
#include "ConfigDiff.h"
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "Cp1251.h"
#include "CryProducer.h"
#include "CryptoFile.h"
#include "TempFolder.h"
#include "TextBox.h"

#include <gtest/gtest.h>

namespace {

std::string W(const char* utf8) {
    return Cp1251FromUtf8(utf8);
}

// A configuration far from the defaults, without file keys, as the writer puts it into config.ini.
std::string ConfigText() {
    T_Command_DEVICE config;
    config.SetDeviceName(W("Склад №1"));
    config.SetIdentifier("0123456789AB");
    config.SetSimMode(2);
    config.SetZoneName(1, W("Вход, тамбур"));
    config.SetZoneType(2, 3);
    config.SetUserName(7, W("Иванов"));
    config.SetSmsPhone(1, "+79000000001");
    config.SetServerAddress(1, 1, "192,168,000,001");
    std::vector<std::string> lines;
    WriteConfigText(config, lines);
    return JoinFileLines(lines);
}

TEST(CryptoReader, EncryptedReadsLikePlainWithTheKeyAdded) {
    TempFolder folder;
    const std::string text = ConfigText();
    ASSERT_LT(text.size(), 64000u);
    cry::File f;
    f.text = text;
    f.keyBytes = "secretsecretsecretsecretsecretse";

    const TCryptoFileResult loaded = LoadCryptoFile(folder.Write("config.cry", f.Build()), "  secret ");
    ASSERT_EQ(loaded.code, TCryptoResult::Ok);
    T_Command_DEVICE fromCry;
    ReadConfigText(fromCry, TextBoxForm(loaded.text), loaded.key);

    T_Command_DEVICE fromPlain;
    ReadConfigText(fromPlain, TextBoxForm(text), "");
    ASSERT_EQ(fromPlain.GetFileKey1(), "");
    ASSERT_EQ(fromPlain.GetDeviceName(), W("Склад №1")); // the text really carries the changes

    EXPECT_EQ(fromCry.GetFileKey1(), "secret");
    EXPECT_EQ(fromCry.GetFileKey2(), "secret");
    fromPlain.SetFileKey1("secret");
    fromPlain.SetFileKey2("secret");
    EXPECT_EQ(LineDifferences(fromCry, fromPlain), "");
}

} // namespace
