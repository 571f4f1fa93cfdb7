/*
 * Builds the proposed configuration file name from a mask rule, and replaces characters that must
 * not appear in a file name.
 */
#include "MaskFileName.h"

std::string BuildMaskFileName(const TMaskRule& rule, std::string_view alias, std::string_view identifier) {
    std::string result;
    std::string_view pending;
    // For example, with the default rule, an empty alias, identifier "7" and an empty suffix:
    // "K2MX" sets the pending delimiter to slot 0's "_". The empty alias is skipped. "7" is then
    // appended after that "_", so the result is "K2MX_7.ini".
    for (size_t k = 0; k < rule.elements.size(); ++k) {
        std::string_view element;
        switch (rule.elements[k]) {
        case mePrefix:
            element = rule.prefix;
            break;
        case meAlias:
            element = alias;
            break;
        case meIdent:
            element = identifier;
            break;
        case meSuffix:
            element = rule.suffix;
            break;
        default:
            break;
        }
        if (element.empty()) continue;
        result.append(pending).append(element);
        // Slot 3 has no delimiter; a pending delimiter is written only in front of a later
        // non-empty element, never at the end.
        if (k < rule.delimiters.size()) pending = rule.delimiters[k];
    }
    return result + ".ini";
}

bool IsRefusedNameCharacter(char32_t ch) {
    return std::u32string_view(U"\"*/:<>?\\|").find(ch) != std::u32string_view::npos;
}

std::string FileNameSafeText(std::string_view utf8, bool windowsRules) {
    // Every refused character is ASCII, so a byte-wise pass leaves multi-byte UTF-8 sequences whole.
    std::string result(utf8);
    for (char& c : result) {
        const auto byte = static_cast<unsigned char>(c);
        // "/" is replaced whatever windowsRules says; the other refused characters are replaced
        // only when it is set.
        if (byte == '/' || (windowsRules && byte < 0x80 && IsRefusedNameCharacter(byte))) c = '_';
    }
    return result;
}
