#pragma once
// The characters each input filter lets the user type, and those of the file-key field, by Windows-1251 code.
// The widgets (ui/Filters, the key dialog) and any rule that judges typed text read them from here.
#include <array>
#include <initializer_list>

// A set of Windows-1251 codes, built from inclusive ranges.
class TCodeSet {
public:
    struct TRange {
        int first;
        int last;
    };
    constexpr TCodeSet(std::initializer_list<TRange> ranges) {
        for (const TRange& range : ranges)
            for (int code = range.first; code <= range.last; ++code) codes_[code] = true;
    }
    constexpr bool Has(int code) const { return code >= 0 && code < 256 && codes_[code]; }

private:
    std::array<bool, 256> codes_{};
};

// Backspace 0x08 is in every set: deleting is never refused.
// Space, "0"-"9", "A"-"Z", "[" … "`", "a"-"z", Cyrillic "А"-"я" (no "Ё"/"ё").
inline constexpr TCodeSet kEditTextSpaceCodes{{0x08, 0x08}, {0x20, 0x20}, {0x30, 0x39}, {0x41, 0x7A}, {0xC0, 0xFF}};
// "0"-"9" and every code from "A" up: no space, no punctuation below "A".
inline constexpr TCodeSet kEditTextCodes{{0x08, 0x08}, {0x30, 0x39}, {0x41, 0xFF}};
// "#", "*", "+", "0"-"9".
inline constexpr TCodeSet kEditPhoneNumberCodes{{0x08, 0x08}, {0x23, 0x23}, {0x2A, 0x2B}, {0x30, 0x39}};
inline constexpr TCodeSet kEditDigitalCodes{{0x08, 0x08}, {0x30, 0x39}};
inline constexpr TCodeSet kEditHexCodes{{0x08, 0x08}, {0x30, 0x39}, {0x41, 0x46}, {0x61, 0x66}};
inline constexpr TCodeSet kEditHexAndStarCodes{{0x08, 0x08}, {0x2A, 0x2A}, {0x30, 0x39}, {0x41, 0x46}, {0x61, 0x66}};
// Every code from the space up but "$" (the reader takes it for a separator and drops it), "." (it would end
// the value in the file), ";" (it would start a comment) and DEL: a word value stored as typed.
inline constexpr TCodeSet kEditWordCodes{{0x08, 0x08}, {0x20, 0x23}, {0x25, 0x2D},
                                         {0x2F, 0x3A}, {0x3C, 0x7E}, {0x80, 0xFF}};
// The same with "." but without ",": a name the page stores with "," in place of "." and shows with "." in
// place of ",", so a typed "," would come back as ".".
inline constexpr TCodeSet kEditDottedWordCodes{{0x08, 0x08}, {0x20, 0x23}, {0x25, 0x2B},
                                               {0x2D, 0x3A}, {0x3C, 0x7E}, {0x80, 0xFF}};

// The key of an encrypted configuration file, as the key dialog lets it be typed: the EditTextSpace set.
inline constexpr const TCodeSet& kFileKeyCodes = kEditTextSpaceCodes;
