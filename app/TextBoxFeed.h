#pragma once
// What the text box Memo1 shows. The text of the opened configuration goes in at once; the text of the last
// file the open list read goes in when the box is next shown: the list hides the text page, and laying out a
// file's lines after every timer tick would cost as much as reading the tick's files.
#include <QObject>

#include <optional>
#include <string>

class QPlainTextEdit;

class TTextBoxFeed : public QObject {
public:
    explicit TTextBoxFeed(QPlainTextEdit* box);

    // Shows `text` (Windows-1251 lines) now; a text waiting to be shown is dropped.
    void ShowNow(const std::string& text);
    // Shows `text` now if the box can be seen, otherwise when it is shown next.
    void ShowWhenSeen(const std::string& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Put(const std::string& text);

    QPlainTextEdit* box_;
    std::optional<std::string> waiting_;
};
