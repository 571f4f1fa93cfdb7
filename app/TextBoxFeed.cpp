/*
 * Feeds the text box Memo1. ShowNow writes a text at once. ShowWhenSeen keeps the text in waiting_
 * until the event filter, installed on the box by the constructor, sees the box's Show event. Only
 * the latest waiting text is kept.
 */
#include "TextBoxFeed.h"

#include "QtText.h"

#include "TextBox.h"

#include <QEvent>
#include <QPlainTextEdit>

TTextBoxFeed::TTextBoxFeed(QPlainTextEdit* box) : QObject(box), box_(box) { box_->installEventFilter(this); }

void TTextBoxFeed::ShowNow(const std::string& text) {
    waiting_.reset();
    Put(text);
}

void TTextBoxFeed::ShowWhenSeen(const std::string& text) {
    if (box_->isVisible()) return ShowNow(text);
    waiting_ = text;
}

bool TTextBoxFeed::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::Show && waiting_) {
        // The text is taken out before Put, so a later Show does not lay it out again.
        const std::string text = std::move(*waiting_);
        waiting_.reset();
        Put(text);
    }
    // Returning false lets the box handle its Show event as usual.
    return false;
}

void TTextBoxFeed::Put(const std::string& text) {
    // Shown only: the configuration is read from the session's text, never back from the box.
    QStringList shown;
    for (const std::string& line : SplitTextLines(text)) shown.append(FromCp1251(line));
    box_->setPlainText(shown.join(QLatin1Char('\n')));
}
