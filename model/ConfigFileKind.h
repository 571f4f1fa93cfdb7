#pragma once
// Which form a configuration file has, told by its name alone: ".cry" (any letter case) is the encrypted
// form, every other name (".ini", ".gsm", anything) the plain text form.
#include <cstddef>
#include <string_view>

enum class TConfigFileKind { Plain, Encrypted };

// Plain-text configurations are never larger than this; a bigger file is refused rather than read.
constexpr size_t kPlainConfigSizeLimit = 4 * 1024 * 1024;

[[nodiscard]] TConfigFileKind ConfigFileKindOf(std::string_view fileName);
// True when the name ends in `extension` (".ini"), compared without regard to ASCII letter case.
[[nodiscard]] bool HasExtension(std::string_view fileName, std::string_view extension);
