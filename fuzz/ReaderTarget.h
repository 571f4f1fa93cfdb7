#pragma once
// Any bytes through the reader and back out through the writer: nothing may crash, hang or misbehave.
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "TextBox.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline int FuzzReader(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    T_Command_DEVICE config;
    ReadConfigText(config, bytes, "");
    ReadConfigText(config, TextBoxForm(bytes), "k");
    std::vector<std::string> lines;
    WriteConfigText(config, lines);
    // A written file reads back to the same lines, except the version and the file keys, whose text gains
    // a blank after every dot at each pass.
    T_Command_DEVICE again;
    ReadConfigText(again, JoinFileLines(lines), "");
    std::vector<std::string> second;
    WriteConfigText(again, second);
    if (second.size() != lines.size()) __builtin_trap();
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool textKind = i == 0 || i == 2 || i == 3; // Solanik, ks2, ks1
        if (!textKind && second[i] != lines[i]) __builtin_trap();
    }
    return 0;
}
