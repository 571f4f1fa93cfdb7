#pragma once
// The shown and stored forms of the monitoring-protocol identity: the identifier ("gi", 12 hexadecimal
// digits shown as 0000-0000-0000) and the four packet key parts ("gk", 16 digits shown as 00-00-...-00).
#include <random>
#include <string>

inline constexpr int kIdentDigits = 12;
inline constexpr int kIdentGroup = 4;
inline constexpr int kKeyDigits = 16;
inline constexpr int kKeyGroup = 2;
inline constexpr int kKeyParts = 4;

// The station's standard key part.
inline constexpr const char* kStandardKeyPart = "A5-A5-A5-A5-A5-A5-A5-A5";

// Stored -> shown: digits right-aligned with leading "0", grouped; a longer value shows its first digits.
std::string GroupedHexForDisplay(const std::string& stored, int digits, int group);
// Shown -> stored: the digits without separators, padded on the left with "0" to `digits`.
std::string GroupedHexForStore(const std::string& shown, int digits, int group);

// What leaving an identifier or key edit shows: `value` is the edit's text without its "-" separators, in
// which unfilled positions are blanks and trailing ones may be absent. Position i shows the character there,
// or "0" where the value is shorter or holds a blank; a "-" follows every `group` positions but the last.
std::string FillBlankPositions(const std::string& value, int digits, int group);

// A random key part: 16 upper-case hexadecimal digits, each drawn uniformly from 0..15, in "-"-separated
// pairs.
std::string GenerateKeyPart(std::mt19937& random);
