/*
 * Recognizes the signature line that opens an encrypted configuration file and finds where the
 * header begins. The signature is built once in Windows-1251, and its trimmed upper-case form is
 * cached, so each comparison only trims and upper-cases the candidate line.
 */
#include "CryptoLayout.h"

#include "Cp1251.h"
#include "TextRoutines.h"

namespace {

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

const std::string& UpperSignature() {
    static const std::string upper = Cp1251UpperCase(Trim(CryptoSignature()));
    return upper;
}

} // namespace

const std::string& CryptoSignature() {
    static const std::string signature = Cp1251FromUtf8("VOZUD СОЛАНИК-K2MX");
    return signature;
}

bool IsCryptoSignature(std::string_view line) {
    return Cp1251UpperCase(Trim(line)) == UpperSignature();
}

std::optional<size_t> CryptoHeaderStart(std::string_view bytes) {
    size_t end = 0;
    while (end < bytes.size() && !IsLineBreak(bytes[end]))
        ++end;
    if (!IsCryptoSignature(bytes.substr(0, end))) return std::nullopt;
    // Any run of CR and LF is skipped. A first line of length L followed by "\r\n\r\n" gives
    // position L+4.
    while (end < bytes.size() && IsLineBreak(bytes[end]))
        ++end;
    return end;
}
