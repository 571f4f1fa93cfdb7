// File and folder names outside ASCII reach the tool as UTF-8 and must name the same files on every platform
// (on Windows a narrow string would be read in the ANSI code page instead).
#include "CliRun.h"
#include "Cp1251.h"
#include "TempFolder.h"
#include "Utf8Path.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(Utf8PathTest, CyrillicNamesKeepTheirParts) {
    const fs::path path = PathFromUtf8("Архив/Склад №3.ini");
    EXPECT_EQ(Utf8FromPath(path.filename()), "Склад №3.ini");
    EXPECT_EQ(Utf8FromPath(path.parent_path()), "Архив");
    EXPECT_EQ(Utf8FromPath(path.extension()), ".ini");
    EXPECT_EQ(PathFromUtf8("Ёлка") / PathFromUtf8("ключ.cry"), PathFromUtf8("Ёлка/ключ.cry"));
}

struct NamedFileCase {
    const char* name;
    std::vector<std::string> args; // "{}" is replaced by the test folder (UTF-8)
    int code;
    const char* out;     // expected standard output, or nullptr to skip
    const char8_t* file; // a file the run must have written (relative to the folder), or nullptr
    const char* errHas;  // a part of the message, or nullptr
};

void PrintTo(const NamedFileCase& c, std::ostream* os) { *os << c.name; }

class CliUnicodePathTest : public ::testing::TestWithParam<NamedFileCase> {};

TEST_P(CliUnicodePathTest, NamesReachTheFiles) {
    const NamedFileCase& c = GetParam();
    TempFolder folder;
    const std::string base = Utf8FromPath(folder.Path());
    const std::string plain = Cp1251FromUtf8("oa-Склад 3\r\ngi-0123456789AB\r\n");
    // The fixture's names are made without the code under test.
    ASSERT_TRUE(WriteFileBytes(folder.Path() / fs::path(u8"Архив") / fs::path(u8"Склад 3.ini"), plain));
    const CliRun reference = RunTool({"normalize", base + "/" + "Архив/Склад 3.ini"});

    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(arg.rfind("{}", 0) == 0 ? base + arg.substr(2) : arg);
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.code, c.code) << run.err;
    if (c.out) {
        EXPECT_EQ(run.out, c.out);
    }
    if (c.file) {
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(ReadTestFile(folder.Path() / fs::path(c.file)), reference.out);
    }
    if (c.errHas) {
        EXPECT_NE(run.err.find(c.errHas), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cyrillic, CliUnicodePathTest,
    ::testing::Values(
        NamedFileCase{"ListFolder",
                      {"list", "{}/Архив"},
                      ExitOk,
                      "ini\tСклад 3\t0123-4567-89AB\tСклад 3.ini\n",
                      nullptr,
                      nullptr},
        NamedFileCase{"NormalizeToFile",
                      {"normalize", "{}/Архив/Склад 3.ini", "-o", "{}/Архив/Копия.ini"},
                      ExitOk,
                      nullptr,
                      u8"Архив/Копия.ini",
                      nullptr},
        // The file carries no file key, the one rule it fails.
        NamedFileCase{"CheckFile",
                      {"check", "{}/Архив/Склад 3.ini"},
                      ExitCheckFailed,
                      "Общие\t\tНе задан ключ шифрования файла конфигурации\t"
                      "Для защиты информации в приборе следует задать ключ шифрования\n",
                      nullptr,
                      nullptr},
        NamedFileCase{"MissingFileNamed", {"normalize", "{}/Архив/Нет.ini"}, ExitFile, "", nullptr, "Архив/Нет.ini"},
        NamedFileCase{"MissingFolderNamed", {"list", "{}/Нет"}, ExitFile, "", nullptr, "Нет"}));

} // namespace
