#pragma once
// Input filters shared by every page: which characters a field lets the user type. A character is judged by
// its Windows-1251 code; a character the code page lacks is refused. The sets are the model's
// (InputCharacterSets.h). Each filter has a key part (the keystroke is dropped silently when its character is
// not in the set) and a change part (after any edit by the user, the characters it inserted that are outside
// the set are deleted, and the caret goes just after what remains of the insertion).
//
// Filters judge only what the user types, pastes or drops: a value given to a field (setText, SetWholeText: a
// value loaded from a file) is shown and kept as it is, refused characters included.
//
// Only characters are judged: editing keys (Delete, Backspace, Shift+Delete, the arrows, Home, End) and
// shortcuts keep their meaning in every filtered field. Whatever is inserted into a field with a key filter,
// typed, pasted (Ctrl+V, Shift+Insert, the context menu, the middle button) or dropped, is cleaned by the
// field's set before the field's maximum length cuts it.
#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

// EditWord: a word value stored as typed ("." would end the value in the file, ";" start a comment, "$" is
// dropped by the reader); EditDottedWord: the same with "." allowed and "," refused, for a name the page
// stores with "," in place of ".".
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

// Key part (the ..._KeyPress handler). Typed characters outside the set never reach the text; keys that carry
// no character (Enter, Esc, Tab, Delete, Backspace, the arrows) keep their meaning for the control (an
// in-cell editor closes on Enter and Esc). Shortcuts with Ctrl (copy, cut, select all, undo) keep theirs.
// Every paste and drop inserts its text cleaned: refused characters are left out. A second call replaces the
// control's key filter.
void SetKeyFilter(QWidget* control, TEditFilter filter);
// The key filter `control` carries, if any.
std::optional<TEditFilter> KeyFilterOf(const QWidget* control);

// Change part (the ..._Change handler): whenever the user changes the text, a refused character among those
// the change inserted is deleted and the caret is placed just after the cleaned insertion; characters that
// were there before the change stay, and an edit that needed no cleaning keeps its caret where it left it.
// A second call replaces it.
void SetChangeFilter(QLineEdit* edit, TEditFilter filter);
std::optional<TEditFilter> ChangeFilterOf(const QLineEdit* edit);

// Both parts with the same set.
void SetEditFilter(QLineEdit* edit, TEditFilter filter);
