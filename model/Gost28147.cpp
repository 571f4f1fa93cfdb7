#include "Gost28147.h"

namespace {

using Tables = std::array<std::array<uint32_t, 256>, 4>;

constexpr uint32_t Rotl11(uint32_t x) {
    return (x << 11) | (x >> 21);
}

// Substitution and rotation of a round folded into four byte-indexed tables, so a round costs four look-ups.
constexpr Tables MakeTables(const GostSBox& s) {
    Tables t{};
    for (int k = 0; k < 4; ++k)
        for (uint32_t b = 0; b < 256; ++b) {
            const uint32_t low = s[2 * k][b & 15];
            const uint32_t high = s[2 * k + 1][b >> 4];
            t[k][b] = Rotl11(((high << 4) | low) << (8 * k));
        }
    return t;
}

constexpr Tables kTables = MakeTables(kCryptoSBox);

inline uint32_t F(uint32_t x) {
    return kTables[0][x & 0xFF] ^ kTables[1][(x >> 8) & 0xFF] ^ kTables[2][(x >> 16) & 0xFF] ^ kTables[3][x >> 24];
}

inline uint32_t LoadLe(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void StoreLe(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// Decrypts `Lanes` independent blocks side by side: one block's rounds form a dependency chain, so working on
// several at once keeps the processor's units busy.
template <size_t Lanes> inline void DecryptBlocks(const GostKey& k, uint8_t* data) {
    uint32_t n1[Lanes], n2[Lanes];
    for (size_t b = 0; b < Lanes; ++b) {
        n1[b] = LoadLe(data + 8 * b);
        n2[b] = LoadLe(data + 8 * b + 4);
    }
    // Two rounds per step, the halves trading roles instead of being swapped.
    auto rounds = [&](uint32_t ka, uint32_t kb) {
        for (size_t b = 0; b < Lanes; ++b)
            n2[b] ^= F(n1[b] + ka);
        for (size_t b = 0; b < Lanes; ++b)
            n1[b] ^= F(n2[b] + kb);
    };
    for (int i = 0; i < 8; i += 2)
        rounds(k[i], k[i + 1]);
    for (int r = 0; r < 3; ++r)
        for (int i = 7; i > 0; i -= 2)
            rounds(k[i], k[i - 1]);
    for (size_t b = 0; b < Lanes; ++b) {
        StoreLe(data + 8 * b, n2[b]);
        StoreLe(data + 8 * b + 4, n1[b]);
    }
}

} // namespace

void Gost28147::DecryptBlock(uint8_t* block) const {
    DecryptBlocks<1>(key_, block);
}

void Gost28147::DecryptEcb(uint8_t* data, size_t size) const {
    constexpr size_t kLanes = 8;
    size_t i = 0;
    for (; i + 8 * kLanes <= size; i += 8 * kLanes)
        DecryptBlocks<kLanes>(key_, data + i);
    for (; i + 8 <= size; i += 8)
        DecryptBlocks<1>(key_, data + i);
}
