// The k2mx tool: commands, exact output bytes, help, and exit codes for usage and file errors.
#include "CliRun.h"
#include "ConfigWriter.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder under the system's temporary folder, and the shell-run test writes
// its output file there. The folder's name joins the run's random seed with the test's name, so no
// two tests of one run share a folder.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("k2mx-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Parents are created as needed, and a folder left over from an earlier run is accepted
        // without error.
        fs::create_directories(dir);
    }
    // Google Test runs TearDown after a failed assertion too, so the folder and everything written
    // into it is always removed.
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// The command table's defaults (the fixture) as the window stores them when it saves a fresh configuration.
std::string SavedDefaults() { return RunTool({"normalize", std::string(K2MX_TEST_DATA) + "/defaults.ini"}).out; }

// The tool's defaults must equal, byte for byte, the normalised fixture, both on standard output
// and in the file named by -o.
TEST_F(CliTest, DefaultsToStandardOutputAndFile) {
    const std::string fixture = SavedDefaults();
    const CliRun run = RunTool({"defaults"});
    EXPECT_EQ(run.code, ExitOk);
    EXPECT_EQ(run.out, fixture);
    EXPECT_EQ(RunTool({"defaults", "-o", (dir / "d.ini").string()}).code, ExitOk);
    EXPECT_EQ(ReadTestFile(dir / "d.ini"), fixture);
}

// A last line without a line end, and LF instead of CRLF, must give the same normalised text. Each
// command is then padded with blanks to its column, as the finds for "cm-2.30" and "la1-Door"
// check.
TEST_F(CliTest, NormalizeAcceptsAnyLineEnds) {
    WriteFileBytes(dir / "lf.ini", "cm-2.30\nla1-Door");
    WriteFileBytes(dir / "crlf.ini", "cm-2.30\r\nla1-Door\r\n");
    const CliRun lf = RunTool({"normalize", (dir / "lf.ini").string()});
    const CliRun crlf = RunTool({"normalize", (dir / "crlf.ini").string()});
    EXPECT_EQ(lf.code, ExitOk);
    EXPECT_EQ(lf.out, crlf.out);
    EXPECT_NE(lf.out.find("cm-2.30          "), std::string::npos);
    EXPECT_NE(lf.out.find("la1-Door         "), std::string::npos);
    // Normalising a normalised file changes nothing but the version line's blanks.
    WriteFileBytes(dir / "again.ini", lf.out);
    // The first 46 bytes hold the version line, whose blanks may change on a second pass, so only
    // the bytes after it must stay the same.
    EXPECT_EQ(RunTool({"normalize", (dir / "again.ini").string()}).out.substr(46), lf.out.substr(46));
}

struct UsageCase {
    std::vector<std::string> args;
    int code;
};

TEST_F(CliTest, UsageErrorsAndHelp) {
    const std::vector<UsageCase> cases = {
        {{}, ExitUsage},
        {{"bogus"}, ExitUsage},
        {{"defaults", "extra"}, ExitUsage},
        {{"defaults", "-o"}, ExitUsage},
        {{"defaults", "--frobnicate"}, ExitUsage},
        {{"normalize"}, ExitUsage},
        {{"--help"}, ExitOk},
        {{"defaults", "--help"}, ExitOk},
        {{"normalize", "--help"}, ExitOk},
    };
    for (const auto& c : cases) {
        const CliRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code) << ::testing::PrintToString(c.args);
        // A successful run (help) must print to standard output, and a usage error must print its
        // message to standard error, so neither case may be silent.
        EXPECT_FALSE((c.code == ExitOk ? run.out : run.err).empty()) << ::testing::PrintToString(c.args);
    }
}

// A file error names the path and is exactly one line long. A folder given where a file is
// expected is a file error too.
TEST_F(CliTest, FileErrorsNameTheFile) {
    const std::string missing = (dir / "missing.ini").string();
    CliRun run = RunTool({"normalize", missing});
    EXPECT_EQ(run.code, ExitFile);
    EXPECT_NE(run.err.find(missing), std::string::npos);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);

    run = RunTool({"normalize", dir.string()});
    EXPECT_EQ(run.code, ExitFile);

    const std::string unwritable = (dir / "no-such-folder" / "out.ini").string();
    run = RunTool({"defaults", "-o", unwritable});
    EXPECT_EQ(run.code, ExitFile);
    EXPECT_NE(run.err.find(unwritable), std::string::npos);
    // When -o cannot be opened, no partial file may be left behind.
    EXPECT_FALSE(fs::exists(unwritable));
}

// The installed tool writes the same bytes to its standard output.
TEST_F(CliTest, BinaryWritesExactBytes) {
#ifdef _WIN32
    GTEST_SKIP() << "runs the tool through a POSIX shell; scripts/test-windows.sh compares k2mx.exe's output";
#else
    const std::string command = std::string(K2MX_CLI) + " defaults > " + (dir / "out.ini").string();
    // std::system returns 0 only when the shell ran the command and it exited with code 0.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadTestFile(dir / "out.ini"), SavedDefaults());
    const std::string missing = std::string(K2MX_CLI) + " normalize " + (dir / "none").string() + " 2>/dev/null";
    const int status = std::system(missing.c_str());
    // WEXITSTATUS takes the tool's exit code out of the wait status. Its message was discarded by
    // the 2>/dev/null redirect.
    EXPECT_EQ(WEXITSTATUS(status), ExitFile);
#endif
}

} // namespace
