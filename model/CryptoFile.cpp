/*
 * Decrypts .cry configuration files. The trimmed key is repeated to the key length and packed into
 * GOST words. The body after the header is decrypted in ECB mode and then unchained byte by byte.
 * The trailing offset and checksum select the text and confirm it. LoadCryptoFile reads the file
 * only when the key is long enough.
 */
#include "CryptoFile.h"

#include "Crc16.h"
#include "CryptoLayout.h"
#include "FileBytes.h"
#include "TextRoutines.h"

namespace {

uint8_t Rotr1(uint8_t b) {
    // Rotates a byte right by one: 0x03 becomes 0x81.
    return static_cast<uint8_t>((b >> 1) | (b << 7));
}

} // namespace

std::string RepeatCryptoKey(std::string_view key) {
    std::string repeated = Trim(key);
    // The key doubles until it reaches the key length and may end longer; an empty key stays
    // empty.
    while (!repeated.empty() && repeated.size() < kCryptoKeyLength)
        repeated += repeated; // 5, 10, 20, 40
    return repeated;
}

GostKey CryptoKeyWords(std::string_view key) {
    GostKey words{};
    for (size_t i = 0; i < words.size(); ++i) {
        uint32_t w = 0;
        for (size_t j = 0; j < 4; ++j)
            w |= uint32_t(static_cast<unsigned char>(key[4 * i + j])) << (8 * j);
        words[i] = w;
    }
    return words;
}

std::string DecryptCryptoBody(std::string_view ciphertext, const GostKey& key) {
    std::string body(ciphertext);
    auto* bytes = reinterpret_cast<uint8_t*>(body.data());
    // The caller passes a size that is a multiple of the 8-byte block.
    Gost28147(key).DecryptEcb(bytes, body.size());
    // Each byte was chained to its predecessor as it stood before its own unchaining.
    uint8_t previous = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        const uint8_t chained = bytes[i];
        // Chained bytes 0x03, 0x10 give 0x81 ^ 0 = 0x81, then 0x08 ^ 0x03 = 0x0B.
        bytes[i] = Rotr1(chained) ^ previous;
        previous = chained;
    }
    return body;
}

std::optional<std::string> CryptoBodyText(std::string_view body) {
    if (body.size() < 4) return std::nullopt; // no room for the checksum and the offset byte
    const size_t n = body.size();
    const size_t textEnd = n - 3;
    // The last byte gives the text's start and is clamped to the text end. The two bytes before it
    // hold the checksum, high byte first. With 20 bytes and a last byte of 2, the text is bytes 2
    // to 16.
    const size_t begin = std::min<size_t>(static_cast<unsigned char>(body[n - 1]), textEnd);
    const std::string_view text = body.substr(begin, textEnd - begin);
    const uint16_t crc = Crc16Modbus(text);
    if (static_cast<unsigned char>(body[n - 3]) != (crc >> 8) ||
        static_cast<unsigned char>(body[n - 2]) != (crc & 0xFF))
        return std::nullopt;
    return std::string(text);
}

TCryptoFileResult DecodeCryptoFile(std::string_view fileBytes, std::string_view key) {
    TCryptoFileResult result;
    result.key = Trim(key);
    const std::string repeated = RepeatCryptoKey(key);
    if (repeated.size() < kCryptoKeyLength) return result; // TCryptoResult::ShortKey

    const std::string_view bytes = fileBytes.substr(0, kCryptoReadLimit);
    const std::optional<size_t> header = CryptoHeaderStart(bytes);
    if (!header) {
        result.code = TCryptoResult::BadSignature;
        return result;
    }
    const size_t start = *header + kCryptoHeaderLength;
    // The encrypted part must be whole 8-byte blocks.
    if (start > bytes.size() || (bytes.size() - start) % 8 != 0) {
        result.code = TCryptoResult::BadSize;
        return result;
    }
    const std::string body = DecryptCryptoBody(bytes.substr(start), CryptoKeyWords(repeated));
    std::optional<std::string> text = CryptoBodyText(body);
    if (!text) {
        result.code = TCryptoResult::BadChecksum;
        return result;
    }
    result.code = TCryptoResult::Ok;
    result.text = std::move(*text);
    return result;
}

TCryptoFileResult LoadCryptoFile(const std::filesystem::path& path, std::string_view key) {
    if (RepeatCryptoKey(key).size() < kCryptoKeyLength) return DecodeCryptoFile({}, key); // the file is not opened
    return DecodeCryptoFile(ReadFileHead(path, kCryptoReadLimit).bytes, key);
}
