// k2mx check: a file read as the program opens it, the pages' unload rules applied, every page's rules run in
// the order of the window's check sequence, one line per failing instance and the exit code.
#include "CliApp.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct CheckRun {
    int code;
    std::string out;
    std::string err;
};

CheckRun Check(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

// The lines k2mx check prints for a failing zone or relay (UTF-8, tab-separated).
const std::string kControlZone = "\tЗадано больше одного управляющего шлейфа.\tИзмените тип шлейфа\n";

struct FileCase {
    const char* name;
    std::string text; // config.ini lines; everything else keeps its default
    int code;
    std::string out;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class CheckFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(CheckFileTest, LinesAndExitCode) {
    const FileCase& c = GetParam();
    TempFolder folder;
    const auto file = folder.Write("config.ini", c.text);
    const CheckRun run = Check({"check", file.string()});
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
}

// Only the control-zone rule can fail once a file is read: the reader puts delays and relay times outside
// their descriptor range back to the default, and the unload rules turn a missing delay or time into the
// default too (those rows pass, as they do when the program saves the same file).
INSTANTIATE_TEST_SUITE_P(
    ZonesAndRelays, CheckFileTest,
    ::testing::Values(FileCase{"defaults", "", ExitOk, ""},
                      FileCase{"control zones 1 and 2", "lm1-15.0\r\nlm2-15.0\r\n", ExitCheckFailed,
                               "Шлейфы\tшлейф 1" + kControlZone},
                      FileCase{"control zones 2 and 4", "lm2-15\r\nlm4-15\r\n", ExitCheckFailed,
                               "Шлейфы\tшлейф 2" + kControlZone},
                      FileCase{"three control zones: one line per failing zone", "lm1-15\r\nlm3-15\r\nlm4-15\r\n",
                               ExitCheckFailed, "Шлейфы\tшлейф 1" + kControlZone + "Шлейфы\tшлейф 3" + kControlZone},
                      FileCase{"one control zone", "lm3-15\r\n", ExitOk, ""},
                      FileCase{"delay zone without delay gets the default", "lm1-1.0\r\nlm2-16.0\r\n", ExitOk, ""},
                      FileCase{"delay out of range read as the default", "lm1-1.181\r\n", ExitOk, ""},
                      FileCase{"relay time out of range read as the default", "rm1-4.1000\r\nrm2-2.0\r\n", ExitOk, ""}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

const std::string kDoubleCode = "\tДля двух или более пользователей заданы одинаковые коды управления\tСледует удалить "
                                "дублирующиеся коды управления\n";
const std::string kNoNumber =
    "\tНе заданы номера для задействованных телефонов.\tНеобходимо задать номера для используемых телефонов\n";
const std::string kIncompleteVoice =
    "\t\tНе задан полный набор телефонов для передачи сообщений дозвоном без соединения (ГОЛОС).\tНеобходимо задать "
    "не менее одного телефона для каждого основного типа сообщений (Взятия, Снятия, Дежурные режимы, Тревоги)\n";

INSTANTIATE_TEST_SUITE_P(
    UsersAndPhones, CheckFileTest,
    ::testing::Values(
        FileCase{"three users with one code: one line per user",
                 "ua05-A.123400000000\r\nua09-B.123400000000\r\n"
                 "ua12-C.123400000000\r\nua07-D.567800000000\r\n",
                 ExitCheckFailed,
                 "Ключи\tпользователь 5" + kDoubleCode + "Ключи\tпользователь 9" + kDoubleCode +
                     "Ключи\tпользователь 12" + kDoubleCode},
        FileCase{"no code, asterisks and empty codes are never duplicates",
                 "ua01-A.000000000000\r\nua02-B.000000000000\r\nua03-C.************\r\nua04-D.************\r\n"
                 "ua05-E.\r\nua06-F.\r\n",
                 ExitOk, ""},
        FileCase{"SMS phone in use without number", "sn3-2.\r\nsn4-0.\r\nsn5-8.+7900\r\n", ExitCheckFailed,
                 "SMS\tтелефон 3" + kNoNumber},
        FileCase{"SMS-by-keys phone with users and no number", "su4-12,40.\r\nsu5-7.+7900\r\n", ExitCheckFailed,
                 "SMS-К\tтелефон 4" + kNoNumber},
        FileCase{"GSM phone with a mode and no number", "dn2-1.\r\ndn3-4.+7900\r\n", ExitCheckFailed,
                 "GSM-дозвон\tтелефон 2" + kNoNumber},
        FileCase{"voice-only calls without every class", "dn1-5.111\r\ndn2-6.222\r\n", ExitCheckFailed,
                 "GSM-дозвон" + kIncompleteVoice},
        FileCase{"voice-only calls completed by all messages", "dn1-5.111\r\ndn2-6.222\r\ndn3-4.333\r\n", ExitOk, ""}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(CheckCommand, ErrorsAndHelp) {
    TempFolder folder;
    EXPECT_EQ(Check({"check"}).code, ExitUsage);
    EXPECT_EQ(Check({"check", "a.ini", "b.ini"}).code, ExitUsage);
    const CheckRun missing = Check({"check", (folder.Path() / "none.ini").string()});
    EXPECT_EQ(missing.code, ExitFile);
    EXPECT_NE(missing.err.find("none.ini"), std::string::npos);
    EXPECT_EQ(missing.out, "");
    const auto cry = folder.Write("config.cry", "not encrypted");
    EXPECT_EQ(Check({"check", cry.string()}).code, ExitUsage); // an encrypted file needs --key
    EXPECT_EQ(Check({"check", cry.string(), "--key", "k"}).code, ExitSignature);
    const CheckRun help = Check({"check", "--help"});
    EXPECT_EQ(help.code, ExitOk);
    EXPECT_NE(help.out.find("k2mx check FILE [--key KEY]"), std::string::npos);
    EXPECT_NE(Check({"--help"}).out.find("check FILE"), std::string::npos);
}

} // namespace
