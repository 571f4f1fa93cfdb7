#pragma once
// The base of every page of the main window's page control, and the little a page needs from the window
// that hosts it. A page owns its controls and its four operations; the window only sequences them.
#include "CheckList.h"
#include "CheckRule.h"
#include "PageIds.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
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

    // The pages the frame hosts, in tab order.
    virtual const QList<TPage*>& Pages() const = 0;

    // The route from page to page: the hosted page of class T (nullptr when the frame hosts none), e.g.
    // Frame().PageOf<TPageSMSK>()->SMSK_Redraw_KeyName(n). The page is built first: the change it is told of
    // may not be in the configuration yet, so a page built later from the configuration would miss it.
    template <class T> T* PageOf() const;
};

class TPage : public QWidget {
    Q_OBJECT
public:
    // `name` is the page's objectName (Tab_Common, ...); `caption` its tab text; `hint` the hint number of
    // its tab (0: none); `focusSlot` its focus memory slot (-1: none).
    TPage(IFrame& frame, const QString& name, const QString& caption, int hint, int focusSlot,
          QWidget* parent = nullptr);
    // A page of the check sequence: objectName and caption as the rules and `k2mx check` name it.
    TPage(IFrame& frame, TPageId page, int hint, int focusSlot, QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    int HintNumber() const { return hint_; }
    int FocusSlot() const { return focusSlot_; }
    // False for the pages whose create step hides them (Parts, LAN) and for the text page without -debug.
    bool PageVisible() const { return pageVisible_; }
    void SetPageVisible(bool visible) { pageVisible_ = visible; }

    // The window builds a page's controls when the page is first shown or first needed, not at start-up;
    // the page itself needs nothing for it. The window calls these instead of the four operations:
    // BuildPage runs Create once (then Redraw when one was asked for before); RedrawPage redraws a built page
    // and leaves an unbuilt one to be drawn when it is built; UnLoadPage and CheckPage build the page first,
    // so an unvisited page's unload and check work on controls drawn from the configuration, as always.
    bool IsBuilt() const { return built_; }
    void BuildPage();
    void RedrawPage();
    void UnLoadPage();
    [[nodiscard]] bool CheckPage(bool flag);

    // The four operations. Create: build and prepare the controls (called once, in the window's order).
    // Redraw: configuration -> controls. UnLoad: controls -> configuration. Check: validate; true to go on.
    virtual void Create() = 0;
    virtual void Redraw() {}
    virtual void UnLoad() {}
    // A page of the check sequence runs its registered rules (CheckRunner.h) through RunChecks.
    virtual bool Check(bool flag);

    // The page's place in the check sequence, for a page constructed with one.
    std::optional<TPageId> PageId() const { return pageId_; }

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
    [[nodiscard]] TCheckAnswer AskAboutFailure(const TCheckFailure& failure);

    // The check loop of every page: runs `steps` in order; on a failure shows the error dialog. The
    // set-default answer stores the failing value's default (SetDefault), redraws the page and goes on;
    // "Исправить" brings the page forward, focuses the offending field (ShowFailure) and stops with false;
    // closing the dialog stops with false. True when every step passes.
    [[nodiscard]] bool RunChecks(const TCheckList& steps);
    // The set-default answer; by default the failure's value becomes its descriptor default.
    virtual void SetDefault(const TCheckFailure& failure);
    // "Исправить": bring this page forward and give the offending field the focus (GotoItem). By default
    // the page itself; a page names its control for the failure's field.
    virtual void ShowFailure(const TCheckFailure& failure);

    // Runs `rules` in order on the configuration. At a failure the error dialog asks: the set-default answer
    // stores the rule's default, redraws the page and goes on; "Исправить" brings this page forward, focuses
    // the control `fieldOf` names for the failure and stops with false; closing the dialog stops with false.
    bool RunCheckRules(std::span<const TCheckRule> rules, const std::function<QWidget*(const TCheckFailure&)>& fieldOf);

private:
    // The one loop behind RunChecks and RunCheckRules: `setDefault` gets the step's position and its failure.
    bool CheckLoop(const TCheckList& steps, const std::function<void(size_t, const TCheckFailure&)>& setDefault,
                   const std::function<void(const TCheckFailure&)>& fix);

    IFrame& frame_;
    QString caption_;
    int hint_;
    int focusSlot_;
    bool pageVisible_ = true;
    bool built_ = false;
    bool redrawDue_ = false;
    std::optional<TPageId> pageId_;
};

template <class T> T* IFrame::PageOf() const {
    for (TPage* page : Pages())
        if (auto* found = qobject_cast<T*>(page)) {
            found->BuildPage();
            return found;
        }
    return nullptr;
}
