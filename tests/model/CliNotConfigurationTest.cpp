// k2mx on files that are no configuration of this device: every command that reads a file refuses them with
// exit code 5 and writes nothing, although the reader alone would make the defaults of them. A --key given
// with a plain file is said to be unused.
#include "CliRun.h"
#include "ConfigWriter.h"
#include "CryProducer.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;

namespace {

// A 1x1 grey PNG picture.
const std::string kPng("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
                       "\x00\x01\x08\x00\x00\x00\x00\x3a\x7e\x9b\x55\x00\x00\x00\x0a\x49\x44\x41\x54\x78\x9c\x63"
                       "\x68\x00\x00\x00\x82\x00\x81\x77\xcd\x72\xb6\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
                       67);

// A one-page PDF document with a line of text.
const std::string kPdf = "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                         "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                         "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >> endobj\n"
                         "4 0 obj << /Length 44 >> stream\nBT /F1 12 Tf 72 712 Td (Report page) Tj ET\nendstream\n"
                         "endobj\ntrailer << /Root 1 0 R /Size 5 >>\n%%EOF\n";

struct InputCase {
    const char* name;
    const char* file; // its name in the test's folder
    std::string bytes;
    std::vector<std::string> extra; // more arguments after the file
};

std::vector<InputCase> Inputs() {
    // A panel's encrypted file given a plain name: its ciphertext is read as text.
    const std::string cry = cry::Make(ConfigFileBytes(T_Command_DEVICE{}), "secret");
    return {
        {"empty file", "empty.ini", "", {}},
        {"blank lines and a comment", "blank.ini", "\r\n   \r\n; nothing here\r\n", {}},
        {"PNG picture", "picture.ini", kPng, {}},
        {"PDF document", "document.ini", kPdf, {}},
        {"encrypted file renamed", "renamed.ini", cry, {}},
        {"encrypted text without one command",
         "words.cry",
         cry::Make("Hello, world\r\nno settings\r\n", "secret"),
         {"--key", "secret"}},
    };
}

struct CommandCase {
    const char* name;
    std::vector<std::string> before; // arguments before the file
    const char* output;              // the file named by -o, or nullptr for standard output
};

const CommandCase kCommands[] = {
    {"normalize to a file", {"normalize"}, "out.ini"},
    {"normalize to standard output", {"normalize"}, nullptr},
    {"check", {"check"}, nullptr},
#ifdef K2MX_REPORT_COMMAND
    {"report", {"report"}, "out.pdf"},
#endif
};

std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(CliNotConfiguration, RefusedWithExitFiveAndNothingWritten) {
    for (const InputCase& input : Inputs()) {
        for (const CommandCase& command : kCommands) {
            SCOPED_TRACE(std::string(input.name) + " / " + command.name);
            TempFolder folder;
            const fs::path file = folder.Write(input.file, input.bytes);
            std::vector<std::string> args = command.before;
            args.push_back(file.string());
            args.insert(args.end(), input.extra.begin(), input.extra.end());
            if (command.output) args.insert(args.end(), {"-o", (folder.Path() / command.output).string()});
            const std::set<std::string> before = Listing(folder.Path());

            const CliRun run = RunTool(args);
            EXPECT_EQ(run.code, ExitSignature) << run.err;
            EXPECT_NE(run.err.find(file.string() + ": not a configuration of this device"), std::string::npos)
                << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(Listing(folder.Path()), before); // no output file, no temporary left behind
        }
    }
}

TEST(CliNotConfiguration, KeyWithAPlainFileIsWarnedAbout) {
    TempFolder folder;
    const fs::path file = folder.Write("plain.ini", "oa-Склад\r\n");
    const CliRun plain = RunTool({"normalize", file.string()});
    const CliRun keyed = RunTool({"normalize", file.string(), "--key", "secret"});
    EXPECT_EQ(keyed.code, ExitOk);
    EXPECT_EQ(keyed.out, plain.out); // the key is not used for anything
    EXPECT_EQ(plain.err, "");
    EXPECT_NE(keyed.err.find("warning: " + file.string() + " is a plain file"), std::string::npos) << keyed.err;
    EXPECT_NE(keyed.err.find("--key is not used"), std::string::npos) << keyed.err;
    EXPECT_EQ(RunTool({"check", file.string(), "--key", "secret"}).err.rfind("k2mx check: warning: ", 0), 0u);
}

} // namespace
