#pragma once
// Any bytes through the open list's header reading, as a plain file and as the head of a .cry file: nothing
// may crash, and what the list shows keeps its form.
#include "ConfigHeader.h"
#include "TextBox.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

inline bool IsIdentifierDisplay(const std::string& id) {
    if (id.size() != 14 || id[4] != '-' || id[9] != '-') return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (i != 4 && i != 9 && !hex) return false;
    }
    return true;
}

inline int FuzzHeader(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    static T_Command_DEVICE scratch;
    const ConfigFileHeader plain = NormalFileHeader(bytes, scratch);
    if (!plain.readable || plain.alias != scratch.GetDeviceName()) __builtin_trap();
    if (!IsIdentifierDisplay(plain.identifier)) __builtin_trap();
    if (plain.text != TextBoxForm(bytes)) __builtin_trap();

    const ConfigFileHeader cry = CryptoFileHeader(bytes.substr(0, kCryptoHeadReadLimit));
    if (!cry.readable || !IsIdentifierDisplay(cry.identifier)) __builtin_trap();
    return 0;
}
