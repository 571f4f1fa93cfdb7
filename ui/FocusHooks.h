#pragma once
// Event hooks of the shared focus mechanisms: focus colour on enter and exit, and controls (labels, spin
// buttons) whose click gives the focus to another control.
#include <QObject>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

// Calls `onEnter` when `control` receives the focus (after giving it the focus colour) and restores its
// normal colour when it loses the focus. The hook is a child of `control`.
void WatchControlFocus(QWidget* control, std::function<void(QWidget*)> onEnter = {});

// A mouse press on `source` gives the focus to `target` if `target` can take it and is visible
// (Event_LabelClick, Event_UpDownMouseDown). The hook is a child of `source`.
void LinkFocus(QWidget* source, QWidget* target);

// The captions take the focus colour while `control` has the focus and their normal colour when it loses it
// (a list's caption, a check box's labels). The hook is a child of `control`.
void HighlightWithControl(QWidget* control, std::initializer_list<QWidget*> captions);

// Calls `onExit` each time `control` loses the focus (an ..._Exit handler that must also run when the user
// clicks elsewhere, not only on Enter). The hook is a child of `control`.
void WatchFocusOut(QWidget* control, std::function<void()> onExit);

// True when `control` can take the focus now: enabled, visible and accepting the focus.
bool CanTakeFocus(const QWidget* control);

// A mouse press on `source` runs `action` (labels that toggle or focus a control chosen at the moment of the
// click). The hook is a child of `source`.
void OnMousePress(QWidget* source, std::function<void()> action);
