#pragma once
// The base of every page of the main window's page control, and the little a page needs from the window
// that hosts it. A page owns its controls and its four operations; the window only sequences them.
#include "CheckRule.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <random>
#include <span>

class T_Command_DEVICE;
class QLabel;
class TFormErrorMessage;
class TFormOkMessage;
class TPage;

// Implemented by the main window (app/); a test may implement it to host a page on its own.
class IFrame {
public:
    virtual ~IFrame() = default;

    // The configuration being edited; the same object for the whole run.
    virtual T_Command_DEVICE& Device() = 0;

    // Makes `page` the active page (it must be a visible page), then gives `control` the focus if given.
    virtual void GotoItem(TPage* page, QWidget* control) = 0;

    // Focus memory: one slot per visible parameter or table page (0..10), holding the control of that page
    // that last received the focus, or nothing.
    virtual void RememberFocus(int slot, QWidget* control) = 0;
    virtual QWidget* RememberedFocus(int slot) const = 0;

    // True while the loaded configuration comes from an armed device (lock.txt beside the file).
    virtual bool ReadOnly() const = 0;

    // The users page's show-codes flag, kept by the window across redraws.
    virtual bool ShowKeyCodes() const = 0;
    virtual void SetShowKeyCodes(bool show) = 0;

    // The one tooltip window shared by the table pages for descriptions of drop-down items.
    virtual QLabel* ToolTipWindow() = 0;

    // The system's own message dialogs (created once, reused: fill, then exec()).
    virtual TFormErrorMessage& FormError() = 0;
    virtual TFormOkMessage& FormOk() = 0;

    // The program's single pseudo-random generator, seeded once at start-up.
    virtual std::mt19937& Random() = 0;
};

class TPage : public QWidget {
    Q_OBJECT
public:
    // `name` is the page's objectName (Tab_Common, ...); `caption` its tab text; `hint` the hint number of
    // its tab (0: none); `focusSlot` its focus memory slot (-1: none).
    TPage(IFrame& frame, const QString& name, const QString& caption, int hint, int focusSlot,
          QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    int HintNumber() const { return hint_; }
    int FocusSlot() const { return focusSlot_; }
    // False for the pages whose create step hides them (Parts, LAN) and for the text page without -debug.
    bool PageVisible() const { return pageVisible_; }
    void SetPageVisible(bool visible) { pageVisible_ = visible; }

    // The four operations. Create: build and prepare the controls (called once, in the window's order).
    // Redraw: configuration -> controls. UnLoad: controls -> configuration. Check: validate; true to go on.
    virtual void Create() = 0;
    virtual void Redraw() {}
    virtual void UnLoad() {}
    virtual bool Check(bool flag) {
        (void)flag;
        return true;
    }

    // Called by the window when the page becomes the active page: restores the remembered focus
    // (if that control can still take the focus and is visible) or empties the page's slot.
    virtual void TabShow();

protected:
    IFrame& Frame() const { return frame_; }
    T_Command_DEVICE& Device() const { return frame_.Device(); }

    // Gives `control` the focus colour while it has the focus and records it in this page's focus memory
    // slot when it receives the focus (the page's Event_Enter... handler).
    void WatchFocus(QWidget* control);
    // A click on `source` (a label, a spin button) gives the focus to `target` if it can take it.
    void LinkFocus(QWidget* source, QWidget* target);

    // What the user answers to a failed check in the error dialog.
    enum class TCheckAnswer { SetDefault, Fix, Stop };
    TCheckAnswer AskAboutFailure(const TCheckFailure& failure);

    // Runs `rules` in order on the configuration. At a failure the error dialog asks: the set-default answer
    // stores the rule's default, redraws the page and goes on; "Исправить" brings this page forward, focuses
    // the control `fieldOf` names for the failure and stops with false; closing the dialog stops with false.
    bool RunCheckRules(std::span<const TCheckRule> rules, const std::function<QWidget*(const TCheckFailure&)>& fieldOf);

private:
    IFrame& frame_;
    QString caption_;
    int hint_;
    int focusSlot_;
    bool pageVisible_ = true;
};
