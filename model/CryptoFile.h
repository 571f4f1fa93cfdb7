#pragma once
// Reading of encrypted configuration files (.cry). After the plain signature line and header comes the body,
// encrypted with GOST 28147-89 (ECB) under the typed key and byte-chained before that:
//   body[0 .. b-1] filler; body[b .. N-4] text; body[N-3], body[N-2] CRC-16/MODBUS of the text, high byte
//   first; body[N-1] b, the offset of the text.
// Files are only read; saving always produces plain text.
#include "Gost28147.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The decoder's result codes; the numbers are those of the file format's description.
enum class TCryptoResult {
    Ok = 0,
    BadSignature = 1, // signature line different, or the file unreadable
    BadSize = 2,      // ciphertext not a whole number of blocks, or the header cut short
    ShortKey = 3,     // no key left after trimming
    BadChecksum = 4,  // wrong key or damaged file
};

constexpr size_t kCryptoReadLimit = 64001; // bytes of a file that count; the rest is ignored
constexpr size_t kCryptoKeyLength = 32;

struct TCryptoFileResult {
    TCryptoResult code = TCryptoResult::ShortKey;
    std::string text; // the configuration text, Windows-1251; empty unless code is TCryptoResult::Ok
    std::string key;  // the key as trimmed, which the reader uses to complete the file keys
};

// The trimmed key doubled (appended to itself) until it has at least 32 bytes; empty when the trimmed key is.
std::string RepeatCryptoKey(std::string_view key);
// K0..K7, each little-endian from 4 consecutive bytes of the first 32; `key` must have at least 32 bytes.
GostKey CryptoKeyWords(std::string_view key);

// Decrypts the ciphertext (whole blocks) and undoes the byte chaining; byte 0 is chained to a zero byte.
std::string DecryptCryptoBody(std::string_view ciphertext, const GostKey& key);
// The text a decrypted body carries, or nothing when the body is empty or its checksum does not match.
// An offset beyond the text gives an empty text, checked against the checksum of nothing (FFFF).
std::optional<std::string> CryptoBodyText(std::string_view body);

// The whole decoding of a file's bytes, of which only the first 64001 count.
[[nodiscard]] TCryptoFileResult DecodeCryptoFile(std::string_view fileBytes, std::string_view key);
// Reads at most 64001 bytes of the file and decodes them; a file that cannot be read (missing, not a regular
// file) counts as empty.
[[nodiscard]] TCryptoFileResult LoadCryptoFile(const std::filesystem::path& path, std::string_view key);
