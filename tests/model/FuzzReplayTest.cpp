// Replays the seed corpora of the reader, .cry reader, header and FormatGroups fuzz targets as ordinary tests.
#include "CryReaderTarget.h"
#include "FormatGroupsTarget.h"
#include "HeaderTarget.h"
#include "ReaderTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

size_t Replay(const std::string& folder, int (*target)(const uint8_t*, size_t)) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(K2MX_FUZZ_CORPUS) + "/" + folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        target(reinterpret_cast<const uint8_t*>(data.data()), data.size());
        ++count;
    }
    return count;
}

// The whole file written and read back, and the changed lines only, as the fuzz target checks.
TEST(FuzzReplay, Reader) {
    EXPECT_GT(Replay("reader", [](const uint8_t* data, size_t size) { return FuzzReader(data, size, true); }), 0u);
    EXPECT_GT(Replay("reader", [](const uint8_t* data, size_t size) { return FuzzReader(data, size, false); }), 0u);
}
TEST(FuzzReplay, CryReader) { EXPECT_GT(Replay("cry_reader", FuzzCryReader), 0u); }
TEST(FuzzReplay, Header) { EXPECT_GT(Replay("header", FuzzHeader), 0u); }
TEST(FuzzReplay, FormatGroups) { EXPECT_GT(Replay("format_groups", FuzzFormatGroups), 0u); }

} // namespace
