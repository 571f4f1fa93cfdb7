#pragma once
// Input filters shared by every page: which characters a field lets the user type. A character is judged by
// its Windows-1251 code; a character the code page lacks is refused. Each filter has a key part (the
// keystroke is dropped silently when its character is not in the set) and a change part (after any change of
// the text, such as a paste from the context menu, every character outside the set is deleted, and the caret
// goes after the last character).
//
// Sets (Windows-1251 codes; backspace 0x08 always passes):
//   EditTextSpace   space 0x20, "0"-"9", 0x41-0x7A, 0xC0-0xFF (Cyrillic without Ё/ё)
//   EditText        "0"-"9", every code 0x41-0xFF (no space, no punctuation below "A")
//   EditPhoneNumber "#", "*", "+", "0"-"9"
//   EditDigital     "0"-"9"
//   EditHex         "0"-"9", "A"-"F", "a"-"f"
//   EditHexAndStar  "*", "0"-"9", "A"-"F", "a"-"f"
//   EditWord        every code from the space up except "." and ";" and DEL: a word value stored as typed
//                   ("." would end the value in the file, ";" start a comment)
//   EditDottedWord  the same with "." allowed: a name the page stores with "," in place of "."
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

enum class TEditFilter {
    EditTextSpace,
    EditText,
    EditPhoneNumber,
    EditDigital,
    EditHex,
    EditHexAndStar,
    EditWord,
    EditDottedWord
};

// True when the filter's set holds the Windows-1251 code `code` (0..255).
bool FilterAcceptsCode(TEditFilter filter, int code);
// True when `ch` has a Windows-1251 code in the filter's set.
bool FilterAccepts(TEditFilter filter, char32_t ch);
// `text` without the characters the filter refuses (the change part's cleaning).
QString FilterClean(TEditFilter filter, const QString& text);

// Key part (the ..._KeyPress handler). Typed characters outside the set and control characters other than
// backspace never reach the text. Enter, Esc and Tab keep their meaning for the control (an in-cell editor
// closes on Enter and Esc). Shortcuts with Ctrl (copy, cut, select all, undo) keep theirs, except paste,
// which inserts the clipboard text as if it were typed: refused characters are left out. A second call
// replaces the control's key filter.
void SetKeyFilter(QWidget* control, TEditFilter filter);
// The key filter `control` carries, if any.
std::optional<TEditFilter> KeyFilterOf(const QWidget* control);

// Change part (the ..._Change handler): whenever the text changes, a refused character in it is deleted and
// the caret is placed after the last character (also when nothing was deleted). A second call replaces it.
void SetChangeFilter(QLineEdit* edit, TEditFilter filter);
std::optional<TEditFilter> ChangeFilterOf(const QLineEdit* edit);

// Both parts with the same set.
void SetEditFilter(QLineEdit* edit, TEditFilter filter);
