/*
 * Converts between Windows-1251 bytes and Unicode. A 128-entry table maps the upper half of the
 * code page. Cp1251Code inverts it with a shortcut for one contiguous range and a linear search
 * for everything else. One UTF-8 decoder, ForEachCp1251Code, feeds both the lossy and the exact
 * converter. Case mapping uses arithmetic for Latin and the main Cyrillic block, and a pair table
 * for the remaining letters.
 */
#include "Cp1251.h"

#include <array>

namespace {

// Unicode of bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Standard UTF-8, one to four bytes. For example, U+0410 becomes 0xC0|0x10 = 0xD0 followed by
// 0x80|0x10 = 0x90.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Characters the code page lacks become `replacement`.
char ByteOf(char32_t cp, char replacement) {
    int code = Cp1251Code(cp);
    return code < 0 ? replacement : static_cast<char>(code);
}

} // namespace

// Bytes below 0x80 map to themselves.
char32_t UnicodeOfCp1251(unsigned char byte) { return byte < 0x80 ? char32_t(byte) : char32_t(kHigh[byte - 0x80]); }

int Cp1251Code(char32_t ch) {
    if (ch < 0x80) return static_cast<int>(ch);
    // A contiguous range maps by offset: U+0410 gives 0xC0 and U+044F gives 0xFF.
    if (ch >= 0x0410 && ch <= 0x044F) return static_cast<int>(ch - 0x0410 + 0xC0); // А..я
    // The rest is a linear search of the table.
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == ch) return 0x80 + i;
    return -1;
}

std::string Utf8FromCp1251(std::string_view cp1251) {
    std::string out;
    // A capacity hint only; table characters above U+07FF take three UTF-8 bytes.
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251) AppendUtf8(out, UnicodeOfCp1251(static_cast<unsigned char>(c)));
    return out;
}

std::u16string Utf16FromCp1251(std::string_view cp1251) {
    std::u16string out;
    out.reserve(cp1251.size());
    // Every mapped value fits in 16 bits, so the cast loses nothing.
    for (char c : cp1251) out += static_cast<char16_t>(UnicodeOfCp1251(static_cast<unsigned char>(c)));
    return out;
}

namespace {

// Calls `onChar(code)` for each character of `utf8`, with its Windows-1251 code, or -1 for a character the
// code page lacks and for each malformed byte.
template <typename F>
void ForEachCp1251Code(std::string_view utf8, F&& onChar) {
    size_t i = 0;
    while (i < utf8.size()) {
        auto b = static_cast<unsigned char>(utf8[i]);
        // Continuation bytes needed after the lead byte: 110xxxxx gives 1, 1110xxxx gives 2 and
        // 11110xxx gives 3. A stray continuation byte or any other lead byte gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // A sequence running past the end is reported byte by byte. For one-byte characters the
        // added 1 keeps this test from firing.
        if (extra < 0 || i + extra >= utf8.size() + (extra == 0 ? 1 : 0)) {
            onChar(-1);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only the lead byte is reported and skipped; the bytes after it are examined again.
        // "\xD0A" gives -1, then 'A'.
        if (!ok) {
            onChar(-1);
            ++i;
            continue;
        }
        onChar(Cp1251Code(cp));
        i += extra + 1;
    }
}

} // namespace

std::string Cp1251FromUtf8(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    ForEachCp1251Code(utf8, [&](int code) { out += code < 0 ? replacement : static_cast<char>(code); });
    return out;
}

std::optional<std::string> Cp1251FromUtf8Exact(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool exact = true;
    ForEachCp1251Code(utf8, [&](int code) {
        if (code < 0) exact = false;
        out += static_cast<char>(code);
    });
    // The bytes appended for -1 never leave this function, since the result is discarded.
    if (!exact) return std::nullopt;
    return out;
}

std::string Cp1251FromUtf16(std::u16string_view utf16, char replacement) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char16_t u = utf16[i];
        // Both a surrogate pair and a lone surrogate become a single replacement.
        if (u >= 0xD800 && u <= 0xDFFF) {
            // A surrogate pair is one character outside the code page.
            if (u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) ++i;
            out += replacement;
            continue;
        }
        out += ByteOf(u, replacement);
    }
    return out;
}

namespace {
// Cyrillic letters outside А..я: {upper, lower}.
constexpr unsigned char kCasePairs[][2] = {{0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
                                           {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
                                           {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
} // namespace

char Cp1251Upper(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    // The lower-case Cyrillic block sits 32 above the upper-case block: 0xE0 becomes 0xC0.
    if (b >= 0xE0) return static_cast<char>(b - 32); // а..я
    for (const auto& pair : kCasePairs)
        if (pair[1] == b) return static_cast<char>(pair[0]);
    return c;
}

char Cp1251Lower(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    if (b >= 0xC0 && b <= 0xDF) return static_cast<char>(b + 32); // А..Я
    for (const auto& pair : kCasePairs)
        if (pair[0] == b) return static_cast<char>(pair[1]);
    return c;
}

std::string Cp1251UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Cp1251Upper(c);
    return out;
}
