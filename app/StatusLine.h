#pragma once
// The window's status line StaticTextStatus: one line of bold italic text at the top of the first page, green,
// or red in the read-only state. It belongs to the window; the page only hosts it.
#include <QLabel>

// The kinds of status sentence.
enum class TStatusKind { Default, Saved, Device };

// The last-modification date of `fileName` as the status line shows it: 13.12.2026, whatever the system's
// language, since the sentence around it is Russian.
QString FileDateText(const QString& fileName);

// The sentence of a kind; `dateText` and `versionText` count for the kinds saved and device.
QString StatusSentence(TStatusKind kind, const QString& dateText, const QString& versionText);

class TStatusLine : public QLabel {
public:
    // Placed at the top of `host`.
    explicit TStatusLine(QWidget* host);
    // Shows `sentence` on one line (a long one takes a smaller font), red when `readOnly`.
    void ShowSentence(const QString& sentence, bool readOnly);

private:
    qreal pointSize_;
};
