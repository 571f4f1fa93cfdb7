#pragma once
// Event hooks of the shared focus mechanisms: focus colour on enter and exit, and controls (labels, spin
// buttons) whose click gives the focus to another control.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Calls `onEnter` when `control` receives the focus (after giving it the focus colour) and restores its
// normal colour when it loses the focus. The hook is a child of `control`.
void WatchControlFocus(QWidget* control, std::function<void(QWidget*)> onEnter = {});
// Gives `caption` the focus colour while `control` has the focus. The hook is a child of `control`.
void WatchCaptionFocus(QWidget* control, QWidget* caption);

// A mouse press on `source` gives the focus to `target` if `target` can take it and is visible
// (Event_LabelClick, Event_UpDownMouseDown). The hook is a child of `source`.
void LinkFocus(QWidget* source, QWidget* target);

// True when `control` can take the focus now: enabled, visible and accepting the focus.
bool CanTakeFocus(const QWidget* control);
