// k2mx report: the configuration report as a PDF, through the installed tool; where the tool was built
// without the report library, its help says that the command is missing.
#include "CliApp.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int code;
    std::string out; // standard output and error together
};

ToolRun RunShell(const std::string& command) {
    ToolRun run{-1, {}};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string Tool(const std::string& args) { return std::string(K2MX_CLI) + " " + args; }

} // namespace

#ifdef K2MX_REPORT_COMMAND

TEST(CliReport, WritesAMultiPagePdfWithTheHeaderOnThePage) {
    TempFolder folder;
    const fs::path pdf = folder.Path() / "report.pdf";
    const ToolRun run = RunShell(Tool("report " K2MX_TEST_DATA "/filled.ini -o " + Quoted(pdf)));
    ASSERT_EQ(run.code, ExitOk) << run.out;
    EXPECT_EQ(run.out, ""); // a quiet tool: nothing said on success

    const ToolRun info = RunShell("pdfinfo " + Quoted(pdf));
    ASSERT_EQ(info.code, 0) << info.out;
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info.out, pages, std::regex("Pages:\\s+(\\d+)")));
    EXPECT_GE(std::stoi(pages[1]), 2);
    EXPECT_NE(info.out.find("A4"), std::string::npos) << info.out;

    const ToolRun text = RunShell("pdftotext " + Quoted(pdf) + " -");
    EXPECT_NE(text.out.find("Склад5"), std::string::npos);
    EXPECT_NE(text.out.find("0123-ABCD-4567"), std::string::npos);
    EXPECT_NE(text.out.find("250"), std::string::npos);

    // The header's box lies on the first page, within the printable area a printer with the PDF's margin of
    // 5 mm (14.2 pt) would have: the header stands above the report's origin, inside the doubled margin.
    const ToolRun boxes = RunShell("pdftotext -bbox -f 1 -l 1 " + Quoted(pdf) + " -");
    std::smatch word;
    ASSERT_TRUE(std::regex_search(boxes.out, word,
                                  std::regex("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"[-0-9.]+\" "
                                             "yMax=\"([-0-9.]+)\">Конфигурация")))
        << boxes.out.substr(0, 2000);
    EXPECT_GE(std::stod(word[1]), 27.0); // the report's origin: twice the margin
    EXPECT_GE(std::stod(word[2]), 14.0);
    EXPECT_LT(std::stod(word[3]), 842.0);
}

// Every value at its longest legal length: every word of every page lies on its A4 page, and the print
// date is written the Russian way although the tool runs under the C locale.
TEST(CliReport, LongestValuesStayOnTheirPagesAndTheDateIsRussian) {
    TempFolder folder;
    const fs::path pdf = folder.Path() / "longest.pdf";
    const ToolRun run = RunShell("LC_ALL=C LANG=C " + Tool("report " K2MX_TEST_DATA "/longest.ini -o " + Quoted(pdf)));
    ASSERT_EQ(run.code, ExitOk) << run.out;

    const ToolRun boxes = RunShell("pdftotext -bbox " + Quoted(pdf) + " -");
    ASSERT_EQ(boxes.code, 0) << boxes.out;
    const std::regex pageTag("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">");
    const std::regex wordTag("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                             "yMax=\"([-0-9.]+)\">([^<]*)</word>");
    double width = 0, height = 0;
    int pages = 0, words = 0;
    std::istringstream lines(boxes.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch tag;
        if (std::regex_search(line, tag, pageTag)) {
            width = std::stod(tag[1]);
            height = std::stod(tag[2]);
            ++pages;
        } else if (std::regex_search(line, tag, wordTag)) {
            ++words;
            EXPECT_GE(std::stod(tag[1]), 0.0) << line;
            EXPECT_GE(std::stod(tag[2]), 0.0) << line;
            EXPECT_LE(std::stod(tag[3]), width) << line;
            EXPECT_LE(std::stod(tag[4]), height) << line;
        }
    }
    EXPECT_GE(pages, 6);
    EXPECT_GT(words, 1000);

    const ToolRun text = RunShell("pdftotext " + Quoted(pdf) + " -");
    EXPECT_TRUE(std::regex_search(text.out, std::regex("Дата печати: ?[0-3][0-9]\\.[01][0-9]\\.20[0-9][0-9]")))
        << text.out.substr(text.out.size() > 400 ? text.out.size() - 400 : 0);
}

TEST(CliReport, FileErrorsAndUsage) {
    TempFolder folder;
    // An -o that cannot be written: exit code 3 and the reason, no file.
    const fs::path unwritable = folder.Path() / "missing-folder" / "report.pdf";
    const ToolRun blocked = RunShell(Tool("report " K2MX_TEST_DATA "/filled.ini -o " + Quoted(unwritable)));
    EXPECT_EQ(blocked.code, ExitFile);
    EXPECT_NE(blocked.out.find("k2mx report: cannot write"), std::string::npos) << blocked.out;
    EXPECT_FALSE(fs::exists(unwritable));
    // An unreadable configuration: exit code 3 before any PDF is begun.
    const ToolRun missing =
        RunShell(Tool("report " + Quoted(folder.Path() / "none.ini") + " -o " + Quoted(folder.Path() / "r.pdf")));
    EXPECT_EQ(missing.code, ExitFile);
    EXPECT_FALSE(fs::exists(folder.Path() / "r.pdf"));
    EXPECT_EQ(RunShell(Tool("report " K2MX_TEST_DATA "/filled.ini")).code, ExitUsage);
    EXPECT_EQ(
        RunShell(Tool("report " + Quoted(folder.Path() / "x.cry") + " -o " + Quoted(folder.Path() / "r.pdf"))).code,
        ExitUsage); // an encrypted file needs its key
    EXPECT_NE(RunShell(Tool("--help")).out.find("report FILE [--key KEY] -o OUT.pdf"), std::string::npos);
}

#else

TEST(CliReport, HelpSaysTheCommandIsMissing) {
    const ToolRun help = RunShell(Tool("--help"));
    EXPECT_NE(help.out.find("report                            not available"), std::string::npos) << help.out;
    EXPECT_EQ(RunShell(Tool("report x.ini -o x.pdf")).code, ExitUsage);
}

#endif
