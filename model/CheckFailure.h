#pragma once
// What a failed validation rule reports: the error dialog's two texts, the buttons it offers, the field to
// jump to when the user chooses to fix the value, the page and instance it concerns, and the value that the
// set-default answer restores. Rules are pure functions over T_Command_DEVICE; the pages show the dialog and
// act on the answer, the command-line check prints the texts.
#include "PageIds.h"

#include <string>

enum class TCheckButtons {
    Fix,           // "Исправить" only
    FixAndDefault, // "Исправить" and the set-default button
};

// A number parameter of one command instance: parameter `param` (1 or 2) of instance `index` of `group`.
struct TCheckValue {
    int group = -1; // -1: none
    int param = 0;
    int index = 0;

    bool operator==(const TCheckValue&) const = default;
};

struct TCheckFailure {
    std::string headline;       // Windows-1251
    std::string recommendation; // Windows-1251
    TCheckButtons buttons = TCheckButtons::Fix;
    int field = 0; // the page's own number for the offending control; a table page's column
    int index = 0; // the offending instance (1-based: zone 2, user 17, server 4); 0 for the page as a whole
    // What the set-default answer replaces by its descriptor default (with TCheckButtons::FixAndDefault).
    TCheckValue value{};
    // How a report names the instance (Windows-1251) when the page's own word and `index` do not fit, e.g.
    // "сервер 4" on a page whose instances are of several kinds; empty: the page's word and `index`.
    std::string instance{};
    // The page whose check found it; set by the check runner (CheckRunner.h) for every rule it runs.
    TPageId page = TPageId::Common;

    bool operator==(const TCheckFailure&) const = default;
};
