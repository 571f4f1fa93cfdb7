/*
 * Rewrites text in the text-box form: SplitTextLines cuts it at every line break, counting CR LF
 * as one break, and JoinTextBoxLines ends each line with CR LF, so "a\nb" becomes "a\r\nb\r\n".
 */
#include "TextBox.h"

std::vector<std::string> SplitTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(bytes.substr(start, i - start));
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Text after the last break becomes a final line; a trailing break adds none, and empty input
    // gives no lines at all.
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string JoinTextBoxLines(const std::vector<std::string>& lines) {
    std::string out;
    size_t total = 0;
    for (const auto& line : lines) total += line.size() + 2;
    out.reserve(total);
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string TextBoxForm(std::string_view bytes) { return JoinTextBoxLines(SplitTextLines(bytes)); }
