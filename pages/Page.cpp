#include "Page.h"

#include "FocusHooks.h"

TPage::TPage(IFrame& frame, const QString& name, const QString& caption, int hint, int focusSlot, QWidget* parent)
    : QWidget(parent), frame_(frame), caption_(caption), hint_(hint), focusSlot_(focusSlot) {
    setObjectName(name);
}

void TPage::TabShow() {
    if (focusSlot_ < 0) return;
    QWidget* remembered = frame_.RememberedFocus(focusSlot_);
    if (remembered && isAncestorOf(remembered) && CanTakeFocus(remembered))
        remembered->setFocus(Qt::OtherFocusReason);
    else
        frame_.RememberFocus(focusSlot_, nullptr);
}

void TPage::WatchFocus(QWidget* control) {
    WatchControlFocus(control, [this](QWidget* c) {
        if (focusSlot_ >= 0) frame_.RememberFocus(focusSlot_, c);
    });
}

void TPage::LinkFocus(QWidget* source, QWidget* target) {
    ::LinkFocus(source, target);
}
