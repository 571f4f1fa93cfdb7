/*
 * Attaches small event filters to widgets so that focus changes and mouse presses trigger
 * callbacks. Focus changes can run Event_Enter and Event_Exit, highlight captions along with a
 * control, or react to focus loss. A mouse press can pass focus to another widget or run an
 * action. Each hook is a QObject child of the widget it watches, so it lives and dies with that
 * widget. Every filter returns false, so the widget still receives the event. Each call adds a new
 * hook and earlier ones stay.
 */
#include "FocusHooks.h"

#include "Unit_SetColor.h"

#include <QEvent>
#include <QWidget>

namespace {

class TFocusWatcher : public QObject {
public:
    // onEnter may be empty, since WatchControlFocus passes it unchecked; when set, it runs before
    // Event_Enter on each focus-in.
    TFocusWatcher(QWidget* control, std::function<void(QWidget*)> onEnter)
        : QObject(control), control_(control), onEnter_(std::move(onEnter)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_) {
            if (event->type() == QEvent::FocusIn) {
                if (onEnter_) onEnter_(control_);
                Event_Enter(control_);
            } else if (event->type() == QEvent::FocusOut) {
                Event_Exit(control_);
            }
        }
        return false;
    }

private:
    QWidget* control_;
    std::function<void(QWidget*)> onEnter_;
};

class TFocusLink : public QObject {
public:
    // The target is a QPointer: once the target is deleted it reads null, CanTakeFocus refuses it,
    // and the press no longer moves focus.
    TFocusLink(QWidget* source, QWidget* target) : QObject(source), source_(source), target_(target) {
        source->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == source_ && event->type() == QEvent::MouseButtonPress && CanTakeFocus(target_))
            target_->setFocus(Qt::MouseFocusReason);
        return false;
    }

private:
    QWidget* source_;
    QPointer<QWidget> target_;
};

class TFocusFollower : public QObject {
public:
    TFocusFollower(QWidget* control, std::function<void(bool)> onChange)
        : QObject(control), control_(control), onChange_(std::move(onChange)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::FocusIn) onChange_(true);
        if (watched == control_ && event->type() == QEvent::FocusOut) onChange_(false);
        return false;
    }

private:
    QWidget* control_;
    std::function<void(bool)> onChange_;
};

class TPressHook : public QObject {
public:
    TPressHook(QWidget* source, std::function<void()> action) : QObject(source), action_(std::move(action)) {
        source->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // parent() is the source given to the constructor, so only presses on that widget run the
        // action.
        if (watched == parent() && event->type() == QEvent::MouseButtonPress) action_();
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void HighlightWithControl(QWidget* control, std::initializer_list<QWidget*> captions) {
    if (!control) return;
    // Captions are held as QPointers, so a caption deleted later is skipped on every focus change
    // instead of being used.
    std::vector<QPointer<QWidget>> shown(captions.begin(), captions.end());
    new TFocusFollower(control, [shown](bool focused) {
        for (const QPointer<QWidget>& caption : shown)
            if (caption) focused ? Event_Enter(caption) : Event_Exit(caption);
    });
}

// Does nothing for a null control or an empty function; the callback runs on focus-out only.
void WatchFocusOut(QWidget* control, std::function<void()> onExit) {
    if (!control || !onExit) return;
    new TFocusFollower(control, [onExit = std::move(onExit)](bool focused) {
        if (!focused) onExit();
    });
}

void WatchControlFocus(QWidget* control, std::function<void(QWidget*)> onEnter) {
    if (control) new TFocusWatcher(control, std::move(onEnter));
}

void LinkFocus(QWidget* source, QWidget* target) {
    if (source && target) new TFocusLink(source, target);
}

// A null, disabled, hidden or NoFocus widget cannot take focus.
bool CanTakeFocus(const QWidget* control) {
    return control && control->isEnabled() && control->isVisible() && control->focusPolicy() != Qt::NoFocus;
}

void OnMousePress(QWidget* source, std::function<void()> action) {
    if (source && action) new TPressHook(source, std::move(action));
}
