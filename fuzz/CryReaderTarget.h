#pragma once
// The .cry path from bytes to a configuration, as a file is opened: decoded under a fixed key, then read.
// Byte 0 picks the input's form: even, the rest is the file as it stands (a mutated seed keeps its checksum
// only by chance); odd, the rest is configuration text sealed into a file under the same key, so that
// every input reaches the reader through the decoder. Bits 1..5 of byte 0 widen the filler.
#include "ConfigReader.h"
#include "CryProducer.h"
#include "CryptoFile.h"
#include "TextBox.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kFuzzCryKey = " fuzz \xEA\xEB\xFE\xF7 "; // typed with blanks and Cyrillic

inline int FuzzCryReader(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool sealed = data[0] & 1;
    std::string file;
    if (sealed) {
        if (rest.size() > kCryptoReadLimit - 300) return 0; // the sealed file must fit in the bytes that count
        cry::File f;
        f.text = std::string(rest);
        f.keyBytes = RepeatCryptoKey(kFuzzCryKey);
        file = f.Build(1 + (data[0] >> 1) % 32);
    } else {
        file = std::string(rest);
    }

    const TCryptoFileResult decoded = DecodeCryptoFile(file, kFuzzCryKey);
    if (sealed && (decoded.code != TCryptoResult::Ok || decoded.text != rest)) __builtin_trap();
    if (decoded.code != TCryptoResult::Ok) return 0;
    if (decoded.key != "fuzz \xEA\xEB\xFE\xF7") __builtin_trap(); // the key as trimmed completes the file keys

    static T_Command_DEVICE config;
    static TLexPipe lexer;
    static T_Command scratch;
    ReadConfigText(config, TextBoxForm(decoded.text), decoded.key, lexer, scratch);
    // The reader fills a missing file key from the key the file was opened with.
    if (config.GetFileKey1().empty() || config.GetFileKey2().empty()) __builtin_trap();
    return 0;
}
