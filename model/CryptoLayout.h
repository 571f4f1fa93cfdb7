#pragma once
// The plain part of an encrypted configuration file: the signature line, its line break and the 22-byte
// header (alias and identifier) that precede the ciphertext.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

constexpr size_t kCryptoAliasLength = 10;
constexpr size_t kCryptoIdentifierLength = 12;
constexpr size_t kCryptoHeaderLength = kCryptoAliasLength + kCryptoIdentifierLength;

// The device type the signature line must carry, Windows-1251.
const std::string& CryptoSignature();

// Whether a signature line, trimmed and compared without letter case (Latin and Cyrillic), names the device.
bool IsCryptoSignature(std::string_view line);

// Position of the header: right after the signature line and every CR and LF that follows it; nothing when
// the first line of `bytes` is not the signature. The position may be the end of `bytes`.
std::optional<size_t> CryptoHeaderStart(std::string_view bytes);
