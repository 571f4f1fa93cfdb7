/*
 * Builds an encrypted configuration file in the layout the reader expects. The text gets filler in
 * front and a CRC and filler count behind, so the body fills whole 8-byte blocks. The body is then
 * byte-chained and encrypted block by block with GOST 28147-89 in simple substitution mode. A
 * plain header with the alias and identifier goes in front. The helpers supply one cipher round,
 * little-endian word loads and stores, and a one-bit byte rotation.
 */
#include "CryFile.h"

#include "Crc16.h"
#include "CryptoFile.h"
#include "Gost28147.h"

#include <cstdint>

namespace {

// One cipher round adds the key word modulo 2^32, replaces each 4-bit nibble through its S-box
// row, then rotates left by 11 bits.
uint32_t Round(uint32_t n, uint32_t k) {
    uint32_t t = n + k;
    uint32_t s = 0;
    for (int j = 0; j < 8; ++j)
        s |= uint32_t(kCryptoSBox[size_t(j)][(t >> (4 * j)) & 0xF]) << (4 * j);
    return (s << 11) | (s >> 21);
}

uint32_t Load(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Store(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

void EncryptBlock(uint8_t* block, const GostKey& key) {
    uint32_t n1 = Load(block);
    uint32_t n2 = Load(block + 4);
    // Rounds 0–23 use key words 0–7 three times in order, and rounds 24–31 use them in reverse.
    // For example, round 24 uses word 7.
    for (int r = 0; r < 32; ++r) {
        const uint32_t k = r < 24 ? key[size_t(r % 8)] : key[size_t(7 - r % 8)];
        const uint32_t t = Round(n1, k) ^ n2;
        n2 = n1;
        n1 = t;
    }
    // The halves are stored swapped, which undoes the swap of the last round.
    Store(block, n2);
    Store(block + 4, n1);
}

uint8_t Rol1(uint8_t v) {
    return uint8_t((v << 1) | (v >> 7));
}

} // namespace

QByteArray MakeCryFile(const std::string& text, const std::string& key, const std::string& alias,
                       const std::string& identifier) {
    // Body: filler, text, CRC high, CRC low, offset; a whole number of blocks with at least one filler byte.
    size_t filler = 1;
    // For example, an empty text takes 5 filler bytes (5+0+3 = 8). A 5-byte text takes 8, because
    // a filler of 0 is never tried.
    while ((filler + text.size() + 3) % 8 != 0)
        ++filler;
    std::string body(filler, '\x5A');
    body += text;
    const uint16_t crc = Crc16Modbus(text);
    body += char(crc >> 8);
    body += char(crc & 0xFF);
    // The last byte tells the reader how many filler bytes to skip, and it is always from 1 to 8.
    body += char(filler);

    // Byte chaining, from byte 0 upwards (byte 0 is chained to a zero byte).
    std::string chained(body.size(), '\0');
    uint8_t previous = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        // XOR with the previous chained byte, then a one-bit left rotation, makes each byte depend
        // on every byte before it.
        chained[i] = char(Rol1(uint8_t(uint8_t(body[i]) ^ previous)));
        previous = uint8_t(chained[i]);
    }
    const GostKey words = CryptoKeyWords(RepeatCryptoKey(key));
    for (size_t i = 0; i < chained.size(); i += 8)
        EncryptBlock(reinterpret_cast<uint8_t*>(chained.data() + i), words);

    std::string header = "VOZUD \xD1\xCE\xCB\xC0\xCD\xC8\xCA-K2MX\r\n";
    std::string a = alias.substr(0, 10);
    // The alias is cut or space-padded to exactly 10 bytes and the identifier cut or '0'-padded to
    // 12, so the encrypted data starts at a fixed offset after the header line.
    a.resize(10, ' ');
    std::string id = identifier.substr(0, 12);
    id.resize(12, '0');
    const std::string file = header + a + id + chained;
    return QByteArray(file.data(), qsizetype(file.size()));
}
