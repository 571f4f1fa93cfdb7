#pragma once
// What a failed validation rule reports: the error dialog's two texts, the buttons it offers, and the field
// to jump to when the user chooses to fix the value. Rules are pure functions over T_Command_DEVICE; the
// pages show the dialog and act on the answer, the command-line check prints the texts.
#include <string>

enum class TCheckButtons {
    Fix,           // "Исправить" only
    FixAndDefault, // "Исправить" and the set-default button
};

struct TCheckFailure {
    std::string headline;       // Windows-1251
    std::string recommendation; // Windows-1251
    TCheckButtons buttons = TCheckButtons::Fix;
    int field = 0; // the page's own number for the offending control; a table page's column
    int index = 0; // the offending instance (1-based), e.g. the zone or the table row

    bool operator==(const TCheckFailure&) const = default;
};
