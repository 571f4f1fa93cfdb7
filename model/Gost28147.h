#pragma once
// GOST 28147-89 block cipher, decryption direction, simple replacement (ECB) mode. Encrypted configuration
// files are only ever read, so no encryption is offered here.
#include <array>
#include <cstddef>
#include <cstdint>

using GostKey = std::array<uint32_t, 8>;                 // K0..K7
using GostSBox = std::array<std::array<uint8_t, 16>, 8>; // row j substitutes bits 4j..4j+3

// The substitution table shared with the producers of .cry files (parameter set id-tc26-gost-28147-param-Z).
inline constexpr GostSBox kCryptoSBox = {{
    {12, 4, 6, 2, 10, 5, 11, 9, 14, 8, 13, 7, 0, 3, 15, 1},
    {6, 8, 2, 3, 9, 10, 5, 12, 1, 14, 4, 7, 11, 13, 0, 15},
    {11, 3, 5, 8, 2, 15, 10, 13, 14, 1, 7, 4, 12, 9, 6, 0},
    {12, 8, 2, 1, 13, 4, 15, 6, 7, 0, 10, 5, 3, 14, 9, 11},
    {7, 15, 5, 10, 8, 1, 6, 13, 0, 9, 3, 14, 11, 4, 2, 12},
    {5, 13, 15, 6, 9, 2, 12, 10, 11, 7, 8, 1, 4, 3, 14, 0},
    {8, 14, 2, 5, 6, 9, 1, 12, 15, 4, 11, 0, 13, 10, 3, 7},
    {1, 7, 14, 13, 0, 5, 8, 3, 4, 15, 10, 6, 9, 12, 11, 2},
}};

class Gost28147 {
public:
    explicit Gost28147(const GostKey& key) : key_(key) {}

    // Decrypts one 8-byte block in place: halves little-endian, N1 from bytes 0..3.
    void DecryptBlock(uint8_t* block) const;
    // Decrypts every whole block of `data` in place; a trailing partial block is left as it is.
    void DecryptEcb(uint8_t* data, size_t size) const;

private:
    GostKey key_;
};
