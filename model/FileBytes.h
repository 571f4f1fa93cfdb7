#pragma once
// Reading the head (or all) of a file as bytes; a file that cannot be opened or read gives no value.
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         size_t limit = std::numeric_limits<size_t>::max());
