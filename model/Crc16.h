#pragma once
// CRC-16/MODBUS: initial value FFFF, reflected polynomial A001, no final XOR.
#include <cstdint>
#include <string_view>

uint16_t Crc16Modbus(std::string_view bytes);
