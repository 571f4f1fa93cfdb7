#pragma once
// A spin button: two small arrows beside a numeric edit (its associate). The edit stays a plain edit, so a
// value outside the spin's range can still be typed and reaches the page's check; the arrows (and the Up and
// Down keys in the edit) step the edit's number within the range and write it back into the edit.
#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum);
    int Min() const { return min_; }
    int Max() const { return max_; }
    // The position is held within the range.
    void SetPosition(int position);
    int Position() const { return position_; }

    // The edit the arrows step; pressing an arrow gives it the focus.
    void SetAssociate(QLineEdit* edit);
    QLineEdit* Associate() const { return associate_; }

    // One step up (+1) or down (-1) from the edit's number (the position when the edit holds none).
    void Step(int delta);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
