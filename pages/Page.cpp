#include "Page.h"

#include "FocusHooks.h"
#include "FormError.h"
#include "ModalResult.h"
#include "QtText.h"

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

void TPage::LinkFocus(QWidget* source, QWidget* target) { ::LinkFocus(source, target); }

TPage::TCheckAnswer TPage::AskAboutFailure(const TCheckFailure& failure) {
    const bool offersDefault = failure.buttons == TCheckButtons::FixAndDefault;
    TFormErrorMessage& dialog = Frame().FormError();
    dialog.SetErrorContinue(FromCp1251(failure.headline), FromCp1251(failure.recommendation), offersDefault);
    const int result = dialog.exec();
    if (result == mrOk && offersDefault) return TCheckAnswer::SetDefault;
    if (result == mrRetry) return TCheckAnswer::Fix;
    return TCheckAnswer::Stop;
}

bool TPage::RunCheckRules(std::span<const TCheckRule> rules,
                          const std::function<QWidget*(const TCheckFailure&)>& fieldOf) {
    for (const TCheckRule& rule : rules) {
        const std::optional<TCheckFailure> failure = rule.check(Device());
        if (!failure) continue;
        switch (AskAboutFailure(*failure)) {
        case TCheckAnswer::SetDefault:
            if (rule.setDefault) rule.setDefault(Device());
            Redraw();
            continue;
        case TCheckAnswer::Fix:
            Frame().GotoItem(this, fieldOf(*failure));
            return false;
        case TCheckAnswer::Stop:
            return false;
        }
    }
    return true;
}
