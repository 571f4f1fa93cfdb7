#pragma once
// The lines of tests/data/edges.ini that the window stores differently when it saves the file unedited, each
// with what it becomes. The window's round trip (tests/gui/tst_loadedvalues.cpp) and `k2mx normalize`
// (tests/model/CliNormalizeTest.cpp) both hold to this list; every other line comes back as it was.
#include <string>
#include <utility>
#include <vector>

inline const std::vector<std::pair<std::string, std::string>>& EdgeNormalisations() {
    static const std::vector<std::pair<std::string, std::string>> list = {
        // zone delays and relay times follow the type: a type with a delay gets the default for 0, a type
        // without one stores 0
        {"lm2-16.0", "lm2-16.90"},
        {"lm3-7.45", "lm3-7.0"},
        {"rm2-10.5", "rm2-10"},
        // a time of 0 lies outside the range of a relay time: the line ends after the type
        {"rm3-0.0", "rm3-0"},
        // IP addresses in four groups of three digits
        {"gs3-0,0,0,0.10001", "gs3-000,000,000,000.10001"},
        {"gs4-10,0,0,1.20002", "gs4-010,000,000,001.20002"},
        {"gs5-.1", "gs5-000,000,000,000.1"},
        // the identifier and the key parts as upper-case hexadecimal digits, padded on the left to their
        // length or cut to it
        {"gi-1F", "gi-00000000001F"},
        {"gk1-a5a5a5a5a5a5a5a5", "gk1-A5A5A5A5A5A5A5A5"},
        {"gk2-FFFFFFFFFFFFFFFFFF", "gk2-FFFFFFFFFFFFFFFF"},
        {"gk3-0", "gk3-0000000000000000"},
        {"gk4-1234", "gk4-0000000000001234"},
    };
    return list;
}
