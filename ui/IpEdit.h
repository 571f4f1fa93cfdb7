#pragma once
// The edit of an IP address in four groups of three digits, 192.168.000.001. A group typed short is a
// number: "." (or ",", as the keypad gives it under some layouts) ends the group where the caret stands and
// selects the next one, so that what is typed there replaces it; three digits move on by themselves, and a
// "." typed after them selects the group they moved to. Places
// not typed stay blank while the address is edited, and leaving the edit shows every group padded on the
// left with "0". A dotted address pasted or dropped (Ctrl+V, Shift+Insert, the context menu, the middle
// button, a drop) replaces the whole address; digits alone are placed from the caret as if typed; any other
// text is refused.
#include <QLineEdit>

class TIpEdit : public QLineEdit {
public:
    explicit TIpEdit(QWidget* parent = nullptr);

    // The address as it is stored and shown after leaving the edit: four groups of three digits joined by ".".
    QString Address() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void EndGroup();
    void SelectGroupAt(int position);
    void Paste(const QString& text);

    bool enteredByDigits_ = false; // the caret came into its group after three digits filled the one before
};
