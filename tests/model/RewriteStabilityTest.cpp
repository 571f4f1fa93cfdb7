// What the program writes reads back to the same bytes: reading and writing a file a second time changes
// nothing, over every file of the test data and the fuzz seeds. A file drifted by older versions settles at
// the first rewrite.
#include "CheckRunner.h"
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "TextBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The bytes `k2mx normalize` writes for a plain file.
std::string Normalize(const std::string& bytes) {
    T_Command_DEVICE config;
    ReadConfigText(config, TextBoxForm(bytes), "");
    UnloadAllPages(config);
    return ConfigFileBytes(config);
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The first line that differs, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    for (int line = 1;; ++line) {
        std::string l, r;
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return "same lines";
        if (l != r) return "line " + std::to_string(line) + ": [" + l + "] then [" + r + "]";
    }
}

TEST(RewriteStability, NormalizeTwiceEqualsOnce) {
    size_t files = 0;
    for (const char* folder : {K2MX_TEST_DATA, K2MX_FUZZ_CORPUS}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string once = Normalize(FileBytes(entry.path()));
            const std::string twice = Normalize(once);
            EXPECT_EQ(twice, once) << entry.path() << ": " << FirstDifference(once, twice);
            ++files;
        }
    }
    EXPECT_GT(files, 10u);
}

// The file the program writes for its defaults (`k2mx defaults`) is read back as written.
TEST(RewriteStability, DefaultsReadBackAsWritten) {
    T_Command_DEVICE defaults;
    defaults.LoadDefaults();
    UnloadAllPages(defaults);
    const std::string bytes = ConfigFileBytes(defaults);
    EXPECT_EQ(Normalize(bytes), bytes);
}

} // namespace
