#include "WindowKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The window a key belongs to: the control's own window, or for a pop-up (a drop-down's list) the window of
// the control that opened it.
QWidget* OwnerWindow(QWidget* target, QWidget** popup) {
    QWidget* top = target->window();
    *popup = nullptr;
    if (top->windowType() == Qt::Popup && top->parentWidget()) {
        *popup = top;
        top = top->parentWidget()->window();
    }
    return top;
}

void ClosePopup(QWidget* popup) {
    // A drop-down closes its own list, so that it can tidy up what belongs to the list.
    if (auto* list = qobject_cast<QComboBox*>(popup->parentWidget()))
        list->hidePopup();
    else
        popup->close();
}

} // namespace

TWindowKeys::TWindowKeys(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

TWindowKeys::~TWindowKeys() { qApp->removeEventFilter(this); }

void TWindowKeys::Add(Qt::Key key, Qt::KeyboardModifiers modifiers, std::function<void()> action) {
    bindings_.push_back({key, modifiers, std::move(action)});
}

const TWindowKeys::TBinding* TWindowKeys::Find(const QKeyEvent* event) const {
    Qt::Key key = Qt::Key(event->key());
    Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    for (const TBinding& binding : bindings_)
        if (binding.key == key && binding.modifiers == modifiers) return &binding;
    return nullptr;
}

bool TWindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target) return false;
    const TBinding* binding = Find(static_cast<QKeyEvent*>(event));
    if (!binding) return false;
    QWidget* popup = nullptr;
    if (OwnerWindow(target, &popup) != window_) return false;
    // A modal dialog of the window's own keeps its keys, also when one of its pop-ups is open.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_) return false;
    if (popup) ClosePopup(popup);
    const std::function<void()> action = binding->action; // the action may add bindings
    action();
    return true;
}
