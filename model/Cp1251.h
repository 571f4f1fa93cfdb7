#pragma once
// The one codec between the model's Windows-1251 byte strings and the UTF-8 / UTF-16 of the edges.
#include <optional>
#include <string>
#include <string_view>

// Windows-1251 code of a Unicode character, or -1 when the code page has none.
int Cp1251Code(char32_t ch);
// Unicode character of a Windows-1251 byte (0x98, unassigned, maps to U+0098 so that nothing is lost).
char32_t UnicodeOfCp1251(unsigned char byte);

std::string Utf8FromCp1251(std::string_view cp1251);
std::u16string Utf16FromCp1251(std::string_view cp1251);
// Characters without a Windows-1251 code become `replacement`; malformed UTF-8 bytes too.
std::string Cp1251FromUtf8(std::string_view utf8, char replacement = '?');
std::string Cp1251FromUtf16(std::u16string_view utf16, char replacement = '?');
// The whole of `utf8` in Windows-1251, or nothing when it holds a character the code page lacks or a malformed
// byte.
std::optional<std::string> Cp1251FromUtf8Exact(std::string_view utf8);

// Upper/lower case of Latin and Cyrillic Windows-1251 letters (Ё/ё included); other bytes unchanged.
char Cp1251Upper(char c);
char Cp1251Lower(char c);
std::string Cp1251UpperCase(std::string_view text);
