/*
 * Provides the machinery behind every page. BuildPage runs Create once, on demand, and then plays
 * back any redraw asked for before the build. Each page's focus memory lives in a slot that IFrame
 * keeps. CheckLoop runs check steps on the configuration and turns the shared error dialog's
 * answers into set-default, fix or stop. RunChecks and RunCheckRules both feed it, each with its
 * own set-default and fix actions.
 */
#include "Page.h"

#include "FocusHooks.h"
#include "FormError.h"
#include "ModalResult.h"
#include "QtText.h"

#include "CheckRunner.h"

TPage::TPage(IFrame& frame, const QString& name, const QString& caption, int hint, int focusSlot, QWidget* parent)
    : QWidget(parent), frame_(frame), caption_(caption), hint_(hint), focusSlot_(focusSlot) {
    setObjectName(name);
    // The page is of the button-face colour its labels and boxes return to when they lose the focus.
    setAutoFillBackground(true);
}

TPage::TPage(IFrame& frame, TPageId page, int hint, int focusSlot, QWidget* parent)
    : TPage(frame, QString::fromUtf8(PageInfo(page).objectName.data(), qsizetype(PageInfo(page).objectName.size())),
            QString::fromUtf8(PageInfo(page).caption.data(), qsizetype(PageInfo(page).caption.size())), hint,
            focusSlot, parent) {
    // Set here rather than in an initializer list, because a delegating constructor may have no
    // other initializers.
    pageId_ = page;
}

bool TPage::Check(bool) { return !pageId_ || RunChecks(PageCheckList(*pageId_)); }

void TPage::BuildPage() {
    // The flag is set before Create, so a BuildPage reached again while Create runs returns at
    // once instead of building twice.
    if (built_) return;
    built_ = true;
    const bool onScreen = isVisible();
    Create();
    // Controls made on a page already on screen show only when told to: show those not hidden on purpose.
    if (onScreen)
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide) && !child->isWindow()) child->show();
    // A RedrawPage that came before the build left this flag. Redrawing now, after Create, fills
    // the new controls from the configuration.
    if (redrawDue_) {
        redrawDue_ = false;
        Redraw();
    }
}

void TPage::RedrawPage() {
    if (built_)
        Redraw();
    else
        redrawDue_ = true;
}

void TPage::UnLoadPage() {
    BuildPage();
    UnLoad();
}

bool TPage::CheckPage(bool flag) {
    BuildPage();
    return Check(flag);
}

void TPage::TabShow() {
    if (focusSlot_ < 0) return;
    QWidget* remembered = frame_.RememberedFocus(focusSlot_);
    // The remembered control is used only while it is still inside this page and can take the
    // focus. Otherwise the slot is cleared, so the stale control is not tried again.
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

void TPage::LinkFocus(QWidget* source, QWidget* target) { ::LinkFocus(source, target); }

TPage::TCheckAnswer TPage::AskAboutFailure(const TCheckFailure& failure) {
    const bool offersDefault = failure.buttons == TCheckButtons::FixAndDefault;
    TFormErrorMessage& dialog = Frame().FormError();
    dialog.SetErrorContinue(FromCp1251(failure.headline), FromCp1251(failure.recommendation), offersDefault);
    const int result = dialog.exec();
    // OK counts as set-default only when the dialog offered that button; otherwise it falls
    // through to Stop, like any result other than Retry.
    if (result == mrOk && offersDefault) return TCheckAnswer::SetDefault;
    if (result == mrRetry) return TCheckAnswer::Fix;
    return TCheckAnswer::Stop;
}

bool TPage::CheckLoop(const TCheckList& steps, const std::function<void(size_t, const TCheckFailure&)>& setDefault,
                      const std::function<void(const TCheckFailure&)>& fix) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::optional<TCheckFailure> failure = steps[i](Device());
        if (!failure) continue;
        switch (AskAboutFailure(*failure)) {
        case TCheckAnswer::SetDefault:
            setDefault(i, *failure);
            Redraw();
            // After a set-default the loop goes on to the next step and does not run the failed
            // step again. The Redraw before it makes the controls show the stored default.
            continue;
        case TCheckAnswer::Fix: fix(*failure); return false;
        case TCheckAnswer::Stop: return false;
        }
    }
    return true;
}

bool TPage::RunChecks(const TCheckList& steps) {
    return CheckLoop(
        steps, [this](size_t, const TCheckFailure& failure) { SetDefault(failure); },
        [this](const TCheckFailure& failure) { ShowFailure(failure); });
}

bool TPage::RunCheckRules(std::span<const TCheckRule> rules,
                          const std::function<QWidget*(const TCheckFailure&)>& fieldOf) {
    TCheckList steps;
    for (const TCheckRule& rule : rules)
        steps.push_back(rule.check);
    // The steps are copied from `rules` in order, so position i in the loop matches rules[i]. A
    // rule without a setDefault stores nothing and the loop still goes on. `fieldOf` is captured
    // by reference and used only while CheckLoop runs inside this call.
    return CheckLoop(
        steps,
        [this, rules](size_t i, const TCheckFailure&) {
            if (rules[i].setDefault) rules[i].setDefault(Device());
        },
        [this, &fieldOf](const TCheckFailure& failure) { Frame().GotoItem(this, fieldOf(failure)); });
}

void TPage::SetDefault(const TCheckFailure& failure) { (void)SetFailureDefault(Device(), failure); }

// Passing no control brings the page forward without moving the focus to any field.
void TPage::ShowFailure(const TCheckFailure&) { Frame().GotoItem(this, nullptr); }
