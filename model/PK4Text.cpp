/*
 * Converts the monitoring-protocol identifier and key parts between their stored and shown forms,
 * and generates random key parts. Both conversions call FormatGroups with hexadecimal digits, "-"
 * separators and "0" fill; only the final flag differs between the display and store directions.
 */
#include "PK4Text.h"

#include "TextRoutines.h"

std::string GroupedHexForDisplay(const std::string& stored, int digits, int group) {
    std::string text = stored;
    FormatGroups(text, HexDigitSet(), '-', '0', group, -digits, true);
    return text;
}

std::string GroupedHexForStore(const std::string& shown, int digits, int group) {
    std::string text = shown;
    FormatGroups(text, HexDigitSet(), '-', '0', group, -digits, false);
    return text;
}

std::string FillBlankPositions(const std::string& value, int digits, int group) {
    std::string shown;
    for (int i = 0; i < digits; ++i) {
        // For example, value "A5 3" with 4 digits in groups of 2 shows as "A5-03": the blank
        // becomes "0", and a "-" follows position 2.
        const bool filled = size_t(i) < value.size() && value[size_t(i)] != ' ';
        shown += filled ? value[size_t(i)] : '0';
        if ((i + 1) % group == 0 && i + 1 < digits) shown += '-';
    }
    return shown;
}

std::string GenerateKeyPart(std::mt19937& random) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::uniform_int_distribution<int> digit(0, 15);
    std::string digits;
    for (int i = 0; i < kKeyDigits; ++i) digits += kHex[digit(random)];
    // The sixteen digits fill every position, so this call only inserts a "-" after each pair.
    return FillBlankPositions(digits, kKeyDigits, kKeyGroup);
}
