// Replays the decoder's fuzz corpus as an ordinary test; the seeds named valid-* must also open.
#include "DecoderTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Every corpus file must make FuzzDecoder return 0. Files whose names start with "valid-" must
// also decode with the result Ok.
TEST(FuzzReplayDecoder, Corpus) {
    size_t files = 0, valid = 0;
    // K2MX_FUZZ_CORPUS is joined to "/decoder" by adjacent string literal concatenation, so the
    // macro must expand to a string literal.
    for (const auto& entry : std::filesystem::directory_iterator(K2MX_FUZZ_CORPUS "/decoder")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        const auto* raw = reinterpret_cast<const uint8_t*>(data.data());
        EXPECT_EQ(FuzzDecoder(raw, data.size()), 0);
        ++files;
        if (entry.path().filename().string().starts_with("valid-")) {
            // The same bytes given to the fuzz target are split into the encrypted file and its
            // key, and those two are decoded directly.
            const DecoderInput input = SplitDecoderInput(raw, data.size());
            EXPECT_EQ(DecodeCryptoFile(input.file, input.key).code, TCryptoResult::Ok) << entry.path();
            ++valid;
        }
    }
    // The corpus must hold at least one seed that is not valid-* and at least one that is.
    EXPECT_GT(files, valid);
    EXPECT_GT(valid, 0u);
}

} // namespace
