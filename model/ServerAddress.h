#pragma once
// The stored and shown forms of the GPRS texts: station server addresses ("gs" parameter 1) and access point
// names ("ga"). The file separates parameters with ".", so these texts are stored with "," in its place.
#include <string>

// An address made only of decimal digits and "," (or an empty one) is an IP address.
bool ServerAddressIsIp(const std::string& stored);

// IP form: four groups of three digits, shown with "." (001.002.003.004) and stored with "," (an empty
// address shows 000.000.000.000); either form is accepted as input.
std::string ServerIpForDisplay(const std::string& address);
std::string ServerIpForStore(const std::string& address);

// DNS form: shown with ".", stored trimmed with ","; an empty name stores the zero address 000,000,000,000.
std::string ServerDnsForDisplay(const std::string& stored);
std::string ServerDnsForStore(const std::string& shown);

// Access point names: "." shown, "," stored.
std::string ApnForDisplay(const std::string& stored);
std::string ApnForStore(const std::string& shown);
