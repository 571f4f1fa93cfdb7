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
    // A written file reads back to the same bytes.
    const std::string written = ConfigFileBytes(config);
    T_Command_DEVICE again;
    ReadConfigText(again, TextBoxForm(written), "");
    if (ConfigFileBytes(again) != written) __builtin_trap();
    return 0;
}
