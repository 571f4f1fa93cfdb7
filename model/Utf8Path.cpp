#include "Utf8Path.h"

#include <type_traits>

namespace fs = std::filesystem;

fs::path PathFromUtf8(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8FromPath(const fs::path& path) {
    try {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    } catch (const std::exception&) {
        // Only a Windows name can fail to convert; its ASCII part is still worth showing.
        std::string text;
        for (const auto unit : path.native()) {
            const auto code = static_cast<std::make_unsigned_t<fs::path::value_type>>(unit);
            text += code < 0x80 ? static_cast<char>(code) : '?';
        }
        return text;
    }
}
