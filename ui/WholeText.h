#pragma once
// A line edit's maximum length limits typing, never a value given to it. QLineEdit::setText cuts its text to
// the maximum length, so a longer value read from a file would be cut on redraw and saved cut; SetWholeText
// shows it whole instead. Typing cannot make such a text longer; deleting shortens it until the maximum
// length applies again.
//
// Every field with a maximum length is filled through SetWholeText (page redraws, the settings dialog, the
// in-cell editors), and sets its maximum length with setMaxLength once, when it is built.
#include <QString>

class QLineEdit;

// Puts `text` into `edit` in full, also when it is longer than the edit's maximum length.
void SetWholeText(QLineEdit* edit, const QString& text);

// Gives back the maximum length an over-long text suspended. The text is cut to it, so call it only once
// the value is stored (or let the next SetWholeText do it).
void RestoreMaxLength(QLineEdit* edit);

// The maximum length the edit was given with setMaxLength, whatever an over-long text suspended.
int TypingLimit(const QLineEdit* edit);
