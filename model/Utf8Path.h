#pragma once
// File names as the tool and the tests carry them, UTF-8 text, turned into std::filesystem::path and back.
// A std::string handed straight to std::filesystem::path is read in the platform's narrow encoding, which on
// Windows is the ANSI code page, not UTF-8: a Cyrillic name would name another file, or none.
#include <filesystem>
#include <string>
#include <string_view>

// The path that `utf8` names. On POSIX the bytes are taken unchanged (a file name there may be any bytes).
std::filesystem::path PathFromUtf8(std::string_view utf8);
// The path as UTF-8 text for messages and listings; characters that have no UTF-8 form (a lone UTF-16
// surrogate in a Windows file name) become '?'.
std::string Utf8FromPath(const std::filesystem::path& path);
