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

std::string ServerDnsForDisplay(const std::string& stored) { return ReplaceChar(stored, ',', '.'); }

std::string ServerDnsForStore(const std::string& shown) {
    const std::string name = Trim(shown);
    return name.empty() ? std::string("000,000,000,000") : ReplaceChar(name, '.', ',');
}

std::string ApnForDisplay(const std::string& stored) { return ReplaceChar(stored, ',', '.'); }

std::string ApnForStore(const std::string& shown) { return ReplaceChar(shown, '.', ','); }
