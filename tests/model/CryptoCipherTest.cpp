// The block cipher against libgcrypt's independent GOST 28147-89, the test producer's encryption against it too,
// and the checksum's known values.
//
// libgcrypt takes the same conventions as the file format: its 32 key bytes are K0..K7 little-endian (K0 from
// bytes 0..3) and a block's halves are little-endian words, N1 from bytes 0..3. So the key bytes and blocks are
// handed over unchanged; the sanity value below holds for both implementations.
#include "Crc16.h"
#include "CryProducer.h"
#include "CryptoFile.h"
#include "Gost28147.h"

#include <gcrypt.h>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace {

// "1.2.643.7.1.2.5.1.1" is id-tc26-gost-28147-param-Z, the table of kCryptoSBox.
class Gcrypt {
public:
    Gcrypt(const uint8_t* key) {
        gcry_check_version(nullptr);
        EXPECT_EQ(gcry_cipher_open(&h_, GCRY_CIPHER_GOST28147, GCRY_CIPHER_MODE_ECB, 0), 0u);
        const gcry_error_t sbox = gcry_cipher_set_sbox(h_, "1.2.643.7.1.2.5.1.1");
        EXPECT_EQ(sbox, 0u);
        EXPECT_EQ(gcry_cipher_setkey(h_, key, 32), 0u);
    }
    ~Gcrypt() { gcry_cipher_close(h_); }
    void Decrypt(uint8_t* data, size_t size) { EXPECT_EQ(gcry_cipher_decrypt(h_, data, size, nullptr, 0), 0u); }
    void Encrypt(uint8_t* data, size_t size) { EXPECT_EQ(gcry_cipher_encrypt(h_, data, size, nullptr, 0), 0u); }

private:
    gcry_cipher_hd_t h_ = nullptr;
};

GostKey WordsOf(const std::array<uint8_t, 32>& key) {
    return CryptoKeyWords(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
}

TEST(CryptoCipher, SanityValue) {
    std::array<uint8_t, 32> key;
    for (int i = 0; i < 32; ++i)
        key[i] = uint8_t(i);
    std::array<uint8_t, 8> block = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::array<uint8_t, 8> plain = {0xb7, 0xc4, 0xb7, 0x3e, 0xde, 0x0d, 0x00, 0x51};

    Gost28147(WordsOf(key)).DecryptBlock(block.data());
    EXPECT_EQ(block, plain);

    std::array<uint8_t, 8> theirs = {1, 2, 3, 4, 5, 6, 7, 8};
    Gcrypt(key.data()).Decrypt(theirs.data(), theirs.size());
    EXPECT_EQ(theirs, plain);
}

TEST(CryptoCipher, KeyWordsAreLittleEndianFromTheFirst32Bytes) {
    std::string key;
    for (int i = 0; i < 32; ++i)
        key += static_cast<char>(i);
    key[31] = '\xff';
    const GostKey k = CryptoKeyWords(key + "beyond");
    EXPECT_EQ(k[0], 0x03020100u);
    EXPECT_EQ(k[7], 0xff1e1d1cu);
}

// Random keys and data of 1 to 20 blocks.
TEST(CryptoCipher, DecryptionMatchesLibgcrypt) {
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        std::array<uint8_t, 32> key;
        for (auto& b : key)
            b = uint8_t(byte(random));
        std::vector<uint8_t> data(8 * (1 + round % 20)); // across the multi-block path and its tail
        for (auto& b : data)
            b = uint8_t(byte(random));

        std::vector<uint8_t> ours = data, theirs = data;
        Gost28147(WordsOf(key)).DecryptEcb(ours.data(), ours.size());
        Gcrypt(key.data()).Decrypt(theirs.data(), theirs.size());
        ASSERT_EQ(ours, theirs) << "round " << round;
    }
}

// The fixtures are only as good as the producer's encryption.
TEST(CryptoCipher, ProducerEncryptionMatchesLibgcrypt) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 100; ++round) {
        std::array<uint8_t, 32> key;
        for (auto& b : key)
            b = uint8_t(byte(random));
        std::array<uint8_t, 8> ours, theirs;
        for (auto& b : ours)
            b = uint8_t(byte(random));
        theirs = ours;
        cry::EncryptBlock(WordsOf(key), ours.data());
        Gcrypt(key.data()).Encrypt(theirs.data(), theirs.size());
        ASSERT_EQ(ours, theirs) << "round " << round;
    }
}

TEST(CryptoCipher, PartialTrailingBlockIsLeftAlone) {
    std::array<uint8_t, 32> key{};
    std::vector<uint8_t> data(13, 0x5A);
    Gost28147(WordsOf(key)).DecryptEcb(data.data(), data.size());
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 8, data.end()), std::vector<uint8_t>(5, 0x5A));
}

TEST(CryptoChecksum, KnownValues) {
    EXPECT_EQ(Crc16Modbus("123456789"), 0x4B37);
    EXPECT_EQ(Crc16Modbus(""), 0xFFFF);
}

} // namespace
