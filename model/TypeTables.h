#pragma once
// Type tables of the table pages: the zone, relay, user, SMS and call modes the configuration stores as codes.
//
// Each table is an ordered list of rows {code, text}. The position of a row (1-based) is its place in the
// page's list editor; the code is what the configuration stores. A text is "name|description": the grids and
// the report show the name, the list editor shows the description as a tooltip. Texts are Windows-1251
// byte strings; a "\r" (byte 13) inside a description is a line break.
//
// Look-ups, per table:
//   ...Text(code)          the row's text, or "" when no row has the code;
//   ...Code(position)      the code of the row at that position, or the table's fallback outside the table;
//   ...Position(code)      the position of the row with that code, or 0 when none (no list item selected).
#include <string>
#include <vector>

struct TypeRow {
    int code;
    std::string text; // Windows-1251 "name|description"
};

// Name: the text before the first "|"; description: the text after it. A text without "|" is both its own
// name and its own description.
std::string TypeName(const std::string& text);
std::string TypeDescription(const std::string& text);

// Zone types (lm parameter 1): 15 rows; codes 0 and 13 do not occur. Position fallback 0.
const std::vector<TypeRow>& ZoneTypeTable();
std::string ZoneTypeText(int code);
int ZoneTypeCode(int position);
int ZoneTypePosition(int code);

// Relay types (rm parameter 1): 11 rows, codes 0..10. Position fallback 255.
const std::vector<TypeRow>& ReleTypeTable();
std::string ReleTypeText(int code);
int ReleTypeCode(int position);
int ReleTypePosition(int code);

// User types (the prefix of ua parameter 1): 3 rows, codes 0..2. Position fallback 255.
// The short name ("" for an unknown code) labels the type in the report.
const std::vector<TypeRow>& UserTypeTable();
std::string UserTypeText(int code);
int UserTypeCode(int position);
int UserTypePosition(int code);
std::string UserTypeShortName(int code);

// SMS modes (sn parameter 1): 6 rows; codes 5..7 do not occur. Position fallback 0.
const std::vector<TypeRow>& SmsModeTable();
std::string SmsModeText(int code);
int SmsModeCode(int position);
int SmsModePosition(int code);

// Call modes (ds): 3 rows, code = position - 1. Plain texts without "|". Position fallback -1.
const std::vector<TypeRow>& CallModeTable();
std::string CallModeText(int code);
int CallModeCode(int position);
int CallModePosition(int code);

// CSD protocols (dp parameter 1): 5 rows, code = position - 1. Plain texts. Position fallback -1.
const std::vector<TypeRow>& CsdProtocolTable();
std::string CsdProtocolText(int code);
int CsdProtocolCode(int position);
int CsdProtocolPosition(int code);
// The shorter item texts of the GSM page's protocol list, in code order ("Автоопр.", "v.32", ...).
const std::vector<std::string>& CsdProtocolListItems();

// Call-phone modes (dn parameter 1): 24 rows, codes 0..7 for each call mode 0..2. The meaning of a code
// depends on the call mode. Code 0 is a bare name without "|".
struct CallPhoneModeRow {
    int callMode;
    int code;
    std::string text; // Windows-1251 "name|description"
};
const std::vector<CallPhoneModeRow>& CallPhoneModeRows();
// The rows of one call mode in table order (empty for an unknown call mode).
std::vector<TypeRow> CallPhoneModeTable(int callMode);
// "" when no row of that call mode has the code.
std::string CallPhoneModeText(int callMode, int code);
// Code of the position-th row of that call mode; -1 when the call mode has fewer rows (or none).
int CallPhoneModeCode(int callMode, int position);
int CallPhoneModePosition(int callMode, int code);
