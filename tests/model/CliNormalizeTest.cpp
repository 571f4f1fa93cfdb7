// `k2mx normalize` and `k2mx defaults` write what the window saves: the values it stores differently when
// it unloads its pages are stored so here too, and nothing else changes.
#include "CliRun.h"
#include "Cp1251.h"
#include "EdgeNormalisations.h"
#include "TempFolder.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The file's lines in UTF-8 without their line ends and trailing blanks.
std::vector<std::string> Lines(const std::string& cp1251) {
    std::vector<std::string> lines;
    const std::string text = Utf8FromCp1251(cp1251);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The line's command with its "-" ("lm2-"), or the whole line when it has none.
std::string Head(const std::string& line) {
    const size_t dash = line.find('-');
    return dash == std::string::npos ? line : line.substr(0, dash + 1);
}

// The first of `lines` beginning with `head`, or "" when none does.
std::string Picked(const std::vector<std::string>& lines, const std::string& head) {
    for (const std::string& line : lines)
        if (line.rfind(head, 0) == 0) return line;
    return {};
}

TEST(CliNormalize, EdgeValuesAreStoredAsTheWindowSavesThem) {
    const CliRun run = RunTool({"normalize", std::string(K2MX_TEST_DATA) + "/edges.ini"});
    ASSERT_EQ(run.code, ExitOk) << run.err;
    const std::vector<std::string> written = Lines(run.out);
    for (const std::string& loaded : Lines(TestData("edges.ini"))) {
        std::string expected = loaded;
        for (const auto& [before, after] : EdgeNormalisations())
            if (before == loaded) expected = after;
        EXPECT_EQ(Picked(written, Head(loaded)), expected);
    }
}

TEST(CliNormalize, SendModeIsStoredAsTheGprsBoxShowsIt) {
    struct Case {
        const char* loaded;
        const char* stored;
    };
    const Case cases[] = {
        // the GPRS box is checked for 1 only and stores 1 or 0
        {"sm-2", "sm-0"},
        {"sm-4", "sm-0"},
        {"sm-1", "sm-1"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const std::string path =
            folder.Write("case.ini", std::string("Solanik-Config K2MX soft v.3.0\r\n") + c.loaded + "\r\n").string();
        const CliRun run = RunTool({"normalize", path});
        ASSERT_EQ(run.code, ExitOk) << run.err;
        EXPECT_EQ(Picked(Lines(run.out), Head(c.loaded)), c.stored) << c.loaded;
    }
}

// The window's fresh configuration saves what `k2mx defaults` writes (tests/gui/tst_savedevice.cpp); here the
// values its pages store differently from the descriptors' defaults.
TEST(CliNormalize, DefaultsAreStoredAsTheWindowSavesThem) {
    const CliRun run = RunTool({"defaults"});
    ASSERT_EQ(run.code, ExitOk);
    const std::vector<std::string> written = Lines(run.out);
    for (const char* line :
         {"lm1-7.0", "rm3-0", "sm-0", "gs1-000,000,000,000.10001", "gi-000000000000", "gk1-0000000000000000"})
        EXPECT_EQ(Picked(written, Head(line)), line);
    EXPECT_EQ(RunTool({"normalize", std::string(K2MX_TEST_DATA) + "/defaults.ini"}).out, run.out);
}

} // namespace
