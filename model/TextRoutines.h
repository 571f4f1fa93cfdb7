#pragma once
// Small text routines shared by the pages, the open list and the report. All texts are Windows-1251 bytes.
#include <bitset>
#include <set>
#include <string>
#include <string_view>

using CharSet = std::bitset<256>;

// A decimal digit "0"-"9" (a Windows-1251 code, or a char).
constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }

CharSet HexDigitSet();     // 0-9, A-F, a-f
CharSet DecimalDigitSet(); // 0-9

// Normalises `text` into fixed-width groups of `allowed` characters; returns whether the regrouped
// result differs from the padded intermediate text (always false without `regroup`).
bool FormatGroups(std::string& text, const CharSet& allowed, char separator, char fill, int group, int width,
                  bool regroup);

// Members 1..250 of a key set, ascending, joined by ",".
std::string KeyListText(const std::set<int>& keys);
// Every member of a key set from 1 up, also those beyond the users (a file may hold 251..255), ascending,
// joined by ",": the set as stored.
std::string StoredKeyListText(const std::set<int>& keys);
// Decimal text of `value`, preceded by `fill` up to `width` characters.
std::string PadNumber(long long value, int width, char fill);
std::string ReplaceChar(std::string text, char from, char to);
// A date as this program writes it in its Russian texts, whatever the system's language: 13.12.2026.
std::string DateText(int year, int month, int day);
bool IsDigitsAndCommas(std::string_view text);

// Removes bytes 0..32 at both ends; DEL and bytes from 128 up stay.
std::string Trim(std::string_view text);
