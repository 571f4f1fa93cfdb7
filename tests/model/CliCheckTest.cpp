// k2mx check: a file read as the program opens it, the pages' unload rules applied, every page's rules run in
// the order of the window's check sequence, one line per failing instance and the exit code.
#include "CliRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The lines k2mx check prints for a failing zone or relay (UTF-8, tab-separated).
const std::string kControlZone = "\tЗадано больше одного управляющего шлейфа.\tИзмените тип шлейфа\n";

// Tail of the line printed for each GPRS server whose address has an element over 255; the rows
// below put the page caption and the server instance in front of it, one line per failing server
// in server order.
const std::string kServerAddress =
    "\tНедопустимый IP-адрес сервера для приема сообщений.\tЭлементы IP-адреса должны находится в диапазоне 0..255\n";

// One row of the parameterised check: a name for the test and its trace, the config.ini lines
// written after the file key, the exit code expected, and the exact standard output, which is ""
// for a passing file.
struct FileCase {
    const char* name;
    std::string text; // config.ini lines; everything else keeps its default
    int code;
    std::string out;
};

// Googletest finds this printer for a parameter and uses it when a row fails, so the message names
// the row instead of dumping its long expected strings.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class CheckFileTest : public ::testing::TestWithParam<FileCase> {};

// Each row writes its own config.ini into a fresh TempFolder, runs "check" on it and compares the
// exit code and the whole standard output.
TEST_P(CheckFileTest, LinesAndExitCode) {
    const FileCase& c = GetParam();
    TempFolder folder;
    // A file key first: without one the Common page's rule fails (a case's own "ks1-" line replaces it).
    const auto file = folder.Write("config.ini", "ks1-key\r\n" + c.text);
    // RunTool gathers the exit code and both output streams, so a row can assert on stdout and
    // stderr separately.
    const CliRun run = RunTool({"check", file.string()});
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out, c.out);
    // Failures are reported on standard output with ExitCheckFailed, so stderr stays empty for
    // passing and failing rows alike.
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
                      FileCase{"relay time out of range read as the default", "rm1-4.1000\r\nrm2-2.0\r\n", ExitOk, ""},
        FileCase{"no file key", "ks1-\r\n", ExitCheckFailed,
                 "Общие\t\tНе задан ключ шифрования файла конфигурации\tДля защиты информации в приборе следует "
                 "задать ключ шифрования\n"},
        FileCase{"short password and a balance period without code", "!!-abc\r\ncb2-5.   \r\n", ExitCheckFailed,
                 "Общие\t2\tНе заданы команды для выполнения контроля баланса\tПри установленном ненулевом "
                 "периоде контроля баланса должна быть задана команды, соответсвтующая GSM-оператору, "
                 "предоставившему SIM-карту\nОбщие\t\tПароль удаленного управления должен иметь длину 5 "
                 "символов\tВведите 5 символов пароля управления\n"},
        FileCase{"mode, indication and balance ranges read as defaults",
                 "ca-0\r\ncm-2.0\r\nxo-181\r\nom-49\r\nel-0\r\ncb1-99.*100#\r\nct2-0\r\n", ExitOk, ""}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        // Googletest accepts only letters, digits and underscores in parameter names, so every
        // other byte becomes '_', for example "control zones 1 and 2" gives
        // "control_zones_1_and_2". The cast to unsigned char keeps std::isalnum defined for bytes
        // above 127.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Printed once for every user whose control code another user shares; with users 5, 9 and 12 on
// one code and user 7 on another, the expected output lists 5, 9 and 12 in user order and leaves
// out 7.
const std::string kDoubleCode = "\tДля двух или более пользователей заданы одинаковые коды управления\tСледует удалить "
                                "дублирующиеся коды управления\n";
// Printed for a phone that is in use (a mode or users are set) but has no number; the SMS, SMS-К
// and GSM-дозвон pages share this text.
const std::string kNoNumber =
    "\tНе заданы номера для задействованных телефонов.\tНеобходимо задать номера для используемых телефонов\n";
// Starts with two tabs because the instance column is empty: the rule concerns the page's phones
// together, not one phone, so it gives a single line.
const std::string kIncompleteVoice =
    "\t\tНе задан полный набор телефонов для передачи сообщений дозвоном без соединения (ГОЛОС).\tНеобходимо задать "
    "не менее одного телефона для каждого основного типа сообщений (Взятия, Снятия, Дежурные режимы, Тревоги)\n";

// A second set of rows for the same fixture, covering users, phones and GPRS servers; the names
// are made the same way as above.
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
        FileCase{"voice-only calls completed by all messages", "dn1-5.111\r\ndn2-6.222\r\ndn3-4.333\r\n", ExitOk, ""},
        FileCase{"session timing out of range read as the default", "gd-5.1000\r\ngt-1.101\r\n", ExitOk, ""},
        FileCase{"GPRS server addresses over 255", "sm-1\r\ngs2-300,1,1,1.10001\r\ngs6-10,0,0,256.1\r\n",
                 ExitCheckFailed, "GPRS\tсервер 2" + kServerAddress + "GPRS\tсервер 6" + kServerAddress},
        FileCase{"GPRS off: server addresses not checked", "sm-2\r\ngs2-300,1,1,1.10001\r\n", ExitOk, ""},
        FileCase{"GPRS port out of range read as the default", "sm-1\r\ngs1-1,2,3,4.0\r\n", ExitOk, ""}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        // Same mapping as the first suite: each non-alphanumeric byte of the row name becomes '_'.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Argument and file errors of "check", outside the parameterised rows: a missing or extra argument
// gives ExitUsage, and a missing file gives ExitFile with its name on stderr and nothing on
// stdout.
TEST(CheckCommand, ErrorsAndHelp) {
    TempFolder folder;
    EXPECT_EQ(RunTool({"check"}).code, ExitUsage);
    EXPECT_EQ(RunTool({"check", "a.ini", "b.ini"}).code, ExitUsage);
    const CliRun missing = RunTool({"check", (folder.Path() / "none.ini").string()});
    EXPECT_EQ(missing.code, ExitFile);
    EXPECT_NE(missing.err.find("none.ini"), std::string::npos);
    EXPECT_EQ(missing.out, "");
    // The .cry name alone makes --key required (ExitUsage without it); with a key, plain text that
    // lacks the encrypted file's signature gives ExitSignature.
    const auto cry = folder.Write("config.cry", "not encrypted");
    EXPECT_EQ(RunTool({"check", cry.string()}).code, ExitUsage); // an encrypted file needs --key
    EXPECT_EQ(RunTool({"check", cry.string(), "--key", "k"}).code, ExitSignature);
    const CliRun help = RunTool({"check", "--help"});
    EXPECT_EQ(help.code, ExitOk);
    // The command's own help shows its usage line, and the tool's general help lists the command.
    EXPECT_NE(help.out.find("k2mx check FILE [--key KEY]"), std::string::npos);
    EXPECT_NE(RunTool({"--help"}).out.find("check FILE"), std::string::npos);
}

} // namespace
