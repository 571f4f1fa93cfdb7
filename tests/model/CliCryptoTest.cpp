// The k2mx tool on encrypted files and folders: normalize --key and list.
#include "CliRun.h"
#include "Cp1251.h"
#include "CryProducer.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Repeats the key whole until it has at least 32 bytes, without cutting the last copy: "secret" (6
// bytes) grows 6, 12, 18, 24, 30, 36 and gives 36 bytes. MakeCry passes the result to cry::File as
// its key bytes.
std::string Key32(const std::string& key) {
    std::string k = key;
    while (k.size() < 32) k += key;
    return k;
}

// Each test works in its own folder under the system temp directory, named after the test. It is
// removed first to clear what an earlier run left, and removed again in TearDown.
class CliCryptoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              (std::string("k2mx-clicry-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Encrypts `text` with `key` through cry::File, writes the bytes as `name` in the test's
    // folder and returns the path for the command line.
    std::string MakeCry(const std::string& name, const std::string& text, const std::string& key) {
        cry::File file;
        file.text = text;
        file.keyBytes = Key32(key);
        WriteFileBytes(dir / name, file.Build());
        return (dir / name).string();
    }

    fs::path dir;
};

const std::string kText = Cp1251FromUtf8("Solanik-Config K2MX soft v.3.0\r\noa-Дача\r\ncm-2.30\r\nla1-Вход\r\n"
                                         "gi-0123456789AB\r\n");

TEST_F(CliCryptoTest, EncryptedFileNormalizesLikeItsPlainText) {
    const std::string cry = MakeCry("config.CRY", kText, "secret");
    WriteFileBytes(dir / "plain.ini", kText);
    const CliRun plain = RunTool({"normalize", (dir / "plain.ini").string()});
    // The key is passed with blanks around it and still opens a file made with "secret", so the
    // tool trims the blanks from --key.
    const CliRun opened = RunTool({"normalize", cry, "--key", "  secret "});
    ASSERT_EQ(opened.code, ExitOk) << opened.err;
    // Only the two file-key lines differ: the reader completes them with the key that opened the file.
    const size_t keyLines = 2 * 47, ks2 = 2 * 47;
    EXPECT_EQ(opened.out.substr(0, ks2), plain.out.substr(0, ks2));
    EXPECT_EQ(opened.out.substr(ks2, keyLines),
              "ks2-secret" + std::string(35, ' ') + "\r\nks1-secret" + std::string(35, ' ') + "\r\n");
    EXPECT_EQ(opened.out.substr(ks2 + keyLines), plain.out.substr(ks2 + keyLines));
}

// Each way of failing to open an encrypted file has its own exit code and, where checked, its own
// message on stderr.
TEST_F(CliCryptoTest, FailuresHaveTheirExitCodes) {
    const std::string cry = MakeCry("a.cry", kText, "secret");
    CliRun run = RunTool({"normalize", cry, "--key", "wrong"});
    EXPECT_EQ(run.code, ExitWrongKey);
    EXPECT_NE(run.err.find("(текущий ключ не верный)"), std::string::npos);

    EXPECT_EQ(RunTool({"normalize", cry}).code, ExitUsage);
    EXPECT_EQ(RunTool({"normalize", cry, "--key", "   "}).code, ExitUsage);

    // Bytes without the encrypted file's signature: a header line and 30 filler bytes.
    WriteFileBytes(dir / "sig.cry", "NOT A PANEL\r\n" + std::string(30, 'x'));
    run = RunTool({"normalize", (dir / "sig.cry").string(), "--key", "k"});
    EXPECT_EQ(run.code, ExitSignature);
    EXPECT_NE(run.err.find("Ошибка контрольной сигнатуры"), std::string::npos);

    // A missing .cry file is reported as a signature error, not as ExitFile.
    EXPECT_EQ(RunTool({"normalize", (dir / "missing.cry").string(), "--key", "k"}).code, ExitSignature);

    // One byte added to a valid encrypted file is enough to give ExitSize.
    WriteFileBytes(dir / "size.cry", ReadTestFile(cry) + "x");
    run = RunTool({"normalize", (dir / "size.cry").string(), "--key", "secret"});
    EXPECT_EQ(run.code, ExitSize);
    EXPECT_NE(run.err.find("Ошибка размера файла конфигурации"), std::string::npos);
}

// A key typed in the terminal arrives as UTF-8 and opens the file made with the same key in Windows-1251; a
// key the code page cannot hold is refused before any file is read.
TEST_F(CliCryptoTest, KeyFromTheTerminalIsConvertedToWindows1251) {
    struct Case {
        const char* typed; // UTF-8, as the terminal passes it
        int code;
    };
    const Case cases[] = {
        {"Пароль_2026", ExitOk},
        {"Ёлка №5 € ", ExitOk},  // Windows-1251 characters outside the Cyrillic block
        {"Ключ✓", ExitUsage},    // U+2713 has no Windows-1251 code
        {"ключ\xff", ExitUsage}, // not UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The file is made with the Windows-1251 form of the typed key, trimmed of trailing blanks
        // to match the trimming of --key; for "Ёлка №5 € " the final blank is dropped.
        const std::string key = Cp1251FromUtf8(c.typed);
        const std::string cry = MakeCry("k.cry", kText, key.substr(0, key.find_last_not_of(' ') + 1));
        const CliRun run = RunTool({"normalize", cry, "--key", c.typed});
        EXPECT_EQ(run.code, c.code) << run.err;
        if (c.code == ExitOk) {
            // The ks1 line of the output carries the key in Windows-1251, which shows the typed
            // UTF-8 key was converted before use.
            EXPECT_NE(run.out.find("ks1-" + key.substr(0, key.find_last_not_of(' ') + 1)), std::string::npos);
        } else {
            // A key that cannot be converted is refused on stderr with nothing on stdout.
            EXPECT_NE(run.err.find("outside Windows-1251"), std::string::npos) << run.err;
            EXPECT_TRUE(run.out.empty());
        }
    }
}

// The listing has one row per configuration: kind, object name, identifier in three groups of
// four, and file name. .ini files come before .cry files, and in each group the rows are sorted by
// name. notes.txt and the folder sub.ini are left out. b.ini's short identifier "ABC" is padded
// with zeros to "ABC0-0000-0000", and short.cry, which holds only a header line, still gets a row
// with an empty name and a zero identifier.
TEST_F(CliCryptoTest, ListShowsPlainThenEncryptedSortedByName) {
    WriteFileBytes(dir / "b.ini", Cp1251FromUtf8("oa-Склад\r\ngi-ABC\r\n"));
    WriteFileBytes(dir / "A.INI", "ca-3\r\n");
    WriteFileBytes(dir / "notes.txt", "not a configuration");
    fs::create_directories(dir / "sub.ini");
    MakeCry("z.cry", kText, "k");
    WriteFileBytes(dir / "short.cry", "VOZUD\r\n");
#ifdef _WIN32
    const std::string unreadable; // MinGW's std::filesystem cannot make symbolic links
#else
    // A symbolic link to a file that does not exist still gets a row with an empty name and a zero
    // identifier; its name is reported on stderr while the exit code stays ExitOk.
    fs::create_symlink(dir / "vanished-target", dir / "gone.ini");
    const std::string unreadable = "ini\t\t0000-0000-0000\tgone.ini\n";
#endif

    const CliRun run = RunTool({"list", dir.string()});
    EXPECT_EQ(run.code, ExitOk);
    EXPECT_EQ(run.out, "ini\t\t0000-0000-0000\tA.INI\n"
                       "ini\tСклад\tABC0-0000-0000\tb.ini\n" +
                           unreadable +
                           "cry\t\t0000-0000-0000\tshort.cry\n"
                           "cry\tObject 01 \t0123-4567-89AB\tz.cry\n");
    if (!unreadable.empty()) {
        EXPECT_NE(run.err.find("gone.ini"), std::string::npos);
    }
    // Listing a folder that does not exist gives ExitFile.
    EXPECT_EQ(RunTool({"list", (dir / "none").string()}).code, ExitFile);
}

} // namespace
