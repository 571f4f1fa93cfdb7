#pragma once
// The keys of a window as a whole: key combinations that act for the window whatever control of it has the
// focus (an edit, a spin box, a grid, an in-cell editor, a drop-down, also with its list dropped down), taken
// before that control sees them. A control never gets a key its window has taken: Ctrl+PgDn, for instance,
// cannot step a focused drop-down to its next item when the window uses it to turn the page.
//
// Keys typed into a modal dialog or another window are not the window's. Shift+Tab arrives from most
// keyboards as Backtab: a combination with Tab and Shift matches both forms.
#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

class TWindowKeys : public QObject {
    Q_OBJECT
public:
    // Watches the keys typed into `window` and into the pop-ups of its controls; a child of `window`.
    explicit TWindowKeys(QWidget* window);
    ~TWindowKeys() override;

    // `key` pressed with exactly `modifiers` (the keypad's own modifier not counted) runs `action`. An open
    // pop-up list is closed first.
    void Add(Qt::Key key, Qt::KeyboardModifiers modifiers, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TBinding {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> action;
    };
    const TBinding* Find(const QKeyEvent* event) const;

    QWidget* window_;
    std::vector<TBinding> bindings_;
};
