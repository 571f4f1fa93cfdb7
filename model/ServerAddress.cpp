/*
 * Converts GPRS server addresses and access point names between the stored form, with commas, and
 * the shown form, with dots. IP addresses go through FormatGroups into four three-digit groups;
 * names only swap the separator character.
 */
#include "ServerAddress.h"

#include "TextRoutines.h"

namespace {

std::string IpGroups(const std::string& address, char separator) {
    std::string text = address;
    FormatGroups(text, DecimalDigitSet(), separator, '0', 3, -12, true);
    return text;
}

} // namespace

bool ServerAddressIsIp(const std::string& stored) { return IsDigitsAndCommas(stored); }

std::string ServerIpForDisplay(const std::string& address) { return IpGroups(address, '.'); }

std::string ServerIpForStore(const std::string& address) { return IpGroups(address, ','); }

std::optional<std::string> DottedIpGroups(std::string_view text, char separator) {
    constexpr size_t kGroups = 4;
    constexpr size_t kDigits = 3;
    std::string groups[kGroups];
    size_t group = 0;
    for (char c : text) {
        if (c == '.' || c == ',') {
            // A fourth separator would open a fifth group and is rejected; a group's fourth digit
            // fails the size test, falls to the else branch and is rejected too.
            if (++group == kGroups) return std::nullopt;
        } else if (IsDigit(c) && groups[group].size() < kDigits) {
            groups[group] += c;
        } else {
            return std::nullopt;
        }
    }
    std::string address;
    for (size_t i = 0; i < kGroups; ++i) {
        if (i > 0) address += separator;
        address.append(kDigits - groups[i].size(), '0');
        address += groups[i];
    }
    return address;
}

std::string ServerDnsForDisplay(const std::string& stored) { return ReplaceChar(stored, ',', '.'); }

std::string ServerDnsForStore(const std::string& shown) {
    const std::string name = Trim(shown);
    return name.empty() ? std::string("000,000,000,000") : ReplaceChar(name, '.', ',');
}

std::string ApnForDisplay(const std::string& stored) { return ReplaceChar(stored, ',', '.'); }

std::string ApnForStore(const std::string& shown) { return ReplaceChar(shown, '.', ','); }
