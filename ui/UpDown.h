#pragma once
// A spin button (a page's UD_... control): two arrows beside an edit that step the number shown in that edit
// within the spin's own range. The edit stays an ordinary edit: a value outside the spin's range can still be
// typed, is shown as loaded and reaches the page's check; only stepping is limited to the range. Pressing an
// arrow gives the focus to the edit; the Up and Down keys in the edit step as the arrows do.
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    // The edit whose number the arrows step (Associate in the page's terms).
    void SetAssociate(QLineEdit* edit);
    QLineEdit* Associate() const;

    void SetRange(int minimum, int maximum);
    int Min() const { return min_; }
    int Max() const { return max_; }

    // The spin's own position, held within its range; setting it leaves the edit's text alone.
    void SetPosition(int position);
    int Position() const { return position_; }

    // One step up (+1) or down (-1) from the edit's number (the position when the edit holds none), held
    // within the range; the result goes into the edit and the position.
    void Step(int direction);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    // Held as a widget: events reach the filter while the edit is being destroyed.
    QPointer<QWidget> associate_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
