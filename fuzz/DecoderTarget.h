#pragma once
// Fuzzed bytes and key through the .cry decoder and the open list's header view: nothing may crash, read out
// of bounds or break what the layout promises. Input: byte 0 gives the key length (modulo 41), the key
// follows, the rest is the file.
#include "ConfigHeader.h"
#include "CryptoFile.h"
#include "CryptoLayout.h"
#include "TextRoutines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct DecoderInput {
    std::string key;
    std::string file;
};

inline DecoderInput SplitDecoderInput(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    const auto* bytes = reinterpret_cast<const char*>(data);
    const size_t keyLength = std::min<size_t>(data[0] % 41, size - 1);
    return {std::string(bytes + 1, keyLength), std::string(bytes + 1 + keyLength, size - 1 - keyLength)};
}

inline int FuzzDecoder(const uint8_t* data, size_t size) {
    const DecoderInput in = SplitDecoderInput(data, size);

    const TCryptoFileResult r = DecodeCryptoFile(in.file, in.key);
    if (r.code < TCryptoResult::Ok || r.code > TCryptoResult::BadChecksum) __builtin_trap();
    if (r.code != TCryptoResult::Ok && !r.text.empty()) __builtin_trap();
    if ((r.code == TCryptoResult::ShortKey) != Trim(in.key).empty()) __builtin_trap();
    // The text, its checksum and offset byte and the header all fit in the bytes that count.
    if (r.code == TCryptoResult::Ok && r.text.size() + 3 + kCryptoHeaderLength > std::min(in.file.size(), kCryptoReadLimit))
        __builtin_trap();

    // The body layout on the raw bytes, which the checksum would otherwise keep out of reach.
    if (const auto text = CryptoBodyText(in.file); text && text->size() + 3 > in.file.size()) __builtin_trap();

    const ConfigFileHeader h = CryptoFileHeader(std::string_view(in.file).substr(0, kCryptoHeadReadLimit));
    if (!h.alias.empty() && h.alias.size() != kCryptoAliasLength) __builtin_trap();
    if (h.identifier.size() != 14) __builtin_trap(); // always three groups of four
    return 0;
}
