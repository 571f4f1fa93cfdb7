#pragma once
// The file-name mask: the rule by which the name of a saved configuration is proposed. Texts are UTF-8 here;
// a Windows-1251 alias or identifier is converted by the caller.
#include <array>
#include <string>
#include <string_view>

// Element codes of the four mask slots.
enum TMaskElement { meEmpty = 0, mePrefix = 1, meAlias = 2, meIdent = 3, meSuffix = 4 };

struct TMaskRule {
    std::array<int, 4> elements{mePrefix, meAlias, meIdent, meSuffix};
    std::string prefix = "K2MX";
    std::array<std::string, 3> delimiters{"_", "_", "_"};
    std::string suffix;
};

// The elements of the four slots joined, then ".ini". A delimiter stands only between two non-empty
// elements, and it is the one numbered by the slot of the earlier element; an empty element (or a code
// outside 0..4) adds nothing and keeps the pending delimiter. Nothing in the result is checked or replaced.
std::string BuildMaskFileName(const TMaskRule& rule, std::string_view alias, std::string_view identifier);

// The characters the mask's edits refuse, which no file name on Windows may hold: " * / : < > ? \ |
bool IsRefusedNameCharacter(char32_t ch);

// `text` fit to stand in a proposed file name: "/" (and, with `windowsRules`, every refused character) is
// replaced by "_", so that the alias cannot lead the name into another folder.
std::string FileNameSafeText(std::string_view utf8, bool windowsRules);
