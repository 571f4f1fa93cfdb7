#pragma once
// FormatGroups with fuzzed text and arguments.
#include "TextRoutines.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline int FuzzFormatGroups(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const bool hex = data[0] & 1;
    const bool regroup = data[0] & 2;
    const char separator = static_cast<char>(data[1]);
    const char fill = static_cast<char>(data[2]);
    const int group = static_cast<int8_t>(data[3]);
    const int width = static_cast<int8_t>(data[4]) * 4; // bounded, so that padding stays small
    std::string text(reinterpret_cast<const char*>(data) + 5, size - 5);
    const std::string input = text;
    FormatGroups(text, hex ? HexDigitSet() : DecimalDigitSet(), separator, fill, group, width, regroup);
    // The result never exceeds what padding and separators can add to the input.
    const size_t bound = input.size() * (group > 0 ? static_cast<size_t>(group) + 1 : 2) + 2 * 512 + 2;
    if (text.size() > bound) __builtin_trap();
    return 0;
}
