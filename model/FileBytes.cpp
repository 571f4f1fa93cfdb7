#include "FileBytes.h"

#include <algorithm>
#include <fstream>
#include <system_error>

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, size_t limit) {
    // A folder opens as a stream on some systems but has no bytes to give: it counts as unreadable.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::string bytes;
    char chunk[16384];
    while (bytes.size() < limit && in) {
        const size_t want = std::min(sizeof chunk, limit - bytes.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}
