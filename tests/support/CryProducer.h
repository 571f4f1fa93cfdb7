#pragma once
// Test producer of encrypted configuration files: the encryption direction, which the program never needs.
// The block encryption is written straight from the round definition, without the decoder's tables.
#include "Crc16.h"
#include "CryptoFile.h"
#include "CryptoLayout.h"
#include "Gost28147.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cry {

inline uint32_t LoadLe(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void StoreLe(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

inline uint32_t Round(uint32_t n1, uint32_t k) {
    const uint32_t t = n1 + k;
    uint32_t s = 0;
    for (int j = 0; j < 8; ++j)
        s |= uint32_t(kCryptoSBox[j][(t >> (4 * j)) & 15]) << (4 * j);
    return (s << 11) | (s >> 21);
}

// K0..K7 three times, then K7..K0: the inverse of the decoder's schedule.
inline void EncryptBlock(const GostKey& k, uint8_t* block) {
    uint32_t n1 = LoadLe(block), n2 = LoadLe(block + 4);
    for (int r = 0; r < 32; ++r) {
        const uint32_t t = Round(n1, k[r < 24 ? r % 8 : 7 - r % 8]) ^ n2;
        n2 = n1;
        n1 = t;
    }
    StoreLe(block, n2);
    StoreLe(block + 4, n1);
}

// K0..K7 from the first 32 bytes of the key as the producer expanded it.
inline GostKey KeyWords(std::string_view keyBytes) {
    if (keyBytes.size() < 32) throw std::invalid_argument("producer key needs 32 bytes");
    GostKey k{};
    for (int i = 0; i < 8; ++i)
        k[i] = LoadLe(reinterpret_cast<const uint8_t*>(keyBytes.data()) + 4 * i);
    return k;
}

// Filler, text, CRC high and low, offset byte; the filler is at least `minFiller` bytes and makes the length a
// multiple of 8.
inline std::string Body(std::string_view text, size_t minFiller = 1) {
    size_t filler = minFiller;
    while ((filler + text.size() + 3) % 8 != 0)
        ++filler;
    if (filler > 255) throw std::invalid_argument("filler longer than an offset byte");
    std::string body;
    for (size_t i = 0; i < filler; ++i)
        body += static_cast<char>(0xA5 ^ (i * 37));
    body += text;
    const uint16_t crc = Crc16Modbus(text);
    body += static_cast<char>(crc >> 8);
    body += static_cast<char>(crc & 0xFF);
    body += static_cast<char>(filler);
    return body;
}

// Chains the bytes (E[i] = rotl1(P[i] ^ E[i-1]), a zero byte before the first) and encrypts whole blocks.
inline std::string Encrypt(std::string body, std::string_view keyBytes) {
    if (body.size() % 8 != 0) throw std::invalid_argument("body must be whole blocks");
    auto* b = reinterpret_cast<uint8_t*>(body.data());
    uint8_t previous = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        const uint8_t x = b[i] ^ previous;
        b[i] = previous = static_cast<uint8_t>((x << 1) | (x >> 7));
    }
    const GostKey k = KeyWords(keyBytes);
    for (size_t i = 0; i < body.size(); i += 8)
        EncryptBlock(k, b + i);
    return body;
}

struct File {
    std::string signature = CryptoSignature();
    std::string lineBreak = "\r\n";
    std::string alias = "Object 01 ";
    std::string identifier = "0123456789AB";
    std::string text;
    std::string keyBytes; // the key as the producer expanded it; its first 32 bytes count

    std::string Header() const { return signature + lineBreak + alias + identifier; }
    std::string Build(size_t minFiller = 1) const { return Header() + Encrypt(Body(text, minFiller), keyBytes); }
};

// A whole file: `text` (Windows-1251) under the key as typed (trimmed and repeated as the reader does), with
// `alias` and `identifier` cut or filled to their header widths.
inline std::string Make(std::string_view text, std::string_view typedKey, std::string alias = "ALIAS",
                        std::string identifier = "0123456789AB") {
    File f;
    f.text = std::string(text);
    f.keyBytes = RepeatCryptoKey(typedKey);
    alias.resize(kCryptoAliasLength, ' ');
    identifier.resize(kCryptoIdentifierLength, '0');
    f.alias = alias;
    f.identifier = identifier;
    return f.Build();
}

} // namespace cry
