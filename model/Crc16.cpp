/*
 * Computes the CRC-16/MODBUS checksum bit by bit, least significant bit first.
 */
#include "Crc16.h"

uint16_t Crc16Modbus(std::string_view bytes) {
    uint16_t crc = 0xFFFF;
    for (char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}
