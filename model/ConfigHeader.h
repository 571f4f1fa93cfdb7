#pragma once
// The alias and identifier of a configuration file, as the open list shows them without opening the file.
#include "ConfigDevice.h"
#include "FileBytes.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

constexpr size_t kCryptoHeadReadLimit = 100; // bytes of a .cry file looked at for its header

struct ConfigFileHeader {
    bool readable = false;                     // false: the file could not be opened or read
    TReadError error = TReadError::NotFound;   // why it could not be read; None when readable
    std::string alias;                         // Windows-1251, as it stands; empty when unknown
    std::string identifier = "0000-0000-0000"; // display form, zeros when unknown
    std::string text;                          // plain files: the file's text-box form, for the text page
};

// Display form of an identifier: hexadecimal digits in three groups of four joined by "-", zero-filled.
std::string IdentifierDisplay(std::string identifier);

// Header of a .cry file from its first bytes: alias and identifier raw from the plain header, nothing decrypted.
ConfigFileHeader CryptoFileHeader(std::string_view head);
// Same, reading at most the first 100 bytes of the file.
ConfigFileHeader TestCryptoFile(const std::filesystem::path& path);
// Header of a plain file from its bytes: they are read completely into `scratch` (with an empty file key).
ConfigFileHeader NormalFileHeader(std::string_view bytes, T_Command_DEVICE& scratch);
// Reads a plain configuration file completely into `scratch` (with an empty file key) and takes its device
// name ("oa") and identifier ("gi").
ConfigFileHeader TestNormalFile(const std::filesystem::path& path, T_Command_DEVICE& scratch);
