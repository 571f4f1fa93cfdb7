#pragma once
// The stored and shown forms of the GPRS texts: station server addresses ("gs" parameter 1) and access point
// names ("ga"). The file separates parameters with ".", so these texts are stored with "," in its place.
#include <optional>
#include <string>
#include <string_view>

// An address made only of decimal digits and "," (or an empty one) is an IP address.
bool ServerAddressIsIp(const std::string& stored);

// IP form: four groups of three digits, shown with "." (001.002.003.004) and stored with "," (an empty
// address shows 000.000.000.000); either form is accepted as input.
std::string ServerIpForDisplay(const std::string& address);
std::string ServerIpForStore(const std::string& address);

// A dotted IP address as typed or pasted ("10.0.0.1", "192,168,0,1"): one to four groups of up to three
// digits, separated by "." or ","; each group is a number, padded on the left with "0" to three digits (an
// empty or missing group is 000), and the four groups are joined by `separator`. Nothing for any other text.
std::optional<std::string> DottedIpGroups(std::string_view text, char separator);

// DNS form: shown with ".", stored trimmed with ","; an empty name stores the zero address 000,000,000,000.
std::string ServerDnsForDisplay(const std::string& stored);
std::string ServerDnsForStore(const std::string& shown);

// Access point names: "." shown, "," stored.
std::string ApnForDisplay(const std::string& stored);
std::string ApnForStore(const std::string& shown);
