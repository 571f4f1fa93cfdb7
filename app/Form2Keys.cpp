// The window's own keys and the page tabs they turn: which tabs can be reached, and turning the page from
// whatever control has the focus.
#include "Form2.h"

#include "GridEditors.h"
#include "WindowKeys.h"

#include <QApplication>
#include <QTabWidget>

namespace {

// The tab `direction` steps from `index` that is shown, wrapping round; `index` itself when no other is.
int NextShownTab(const QTabWidget* tabs, int index, int direction) {
    const int count = tabs->count();
    for (int step = 1; step < count; ++step) {
        const int candidate = ((index + direction * step) % count + count) % count;
        if (tabs->isTabVisible(candidate) && tabs->isTabEnabled(candidate)) return candidate;
    }
    return index;
}

} // namespace

void TForm2::CreateWindowKeys() {
    auto* keys = new TWindowKeys(this);
    const auto forward = [this] { SwitchPage(+1); };
    const auto back = [this] { SwitchPage(-1); };
    keys->Add(Qt::Key_Tab, Qt::ControlModifier, forward);
    keys->Add(Qt::Key_PageDown, Qt::ControlModifier, forward);
    keys->Add(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, back);
    keys->Add(Qt::Key_PageUp, Qt::ControlModifier, back);
}

void TForm2::ShowPageTab(int index, bool shown) {
    // A hidden tab is disabled as well: the tab bar's own arrow keys and wheel skip disabled tabs.
    PagesParam->setTabVisible(index, shown);
    PagesParam->setTabEnabled(index, shown);
}

void TForm2::SwitchPage(int direction) {
    if (!PagesParam->isVisible()) return; // list mode shows no page
    // An open in-cell editor stores its value and closes before its page goes.
    if (QWidget* focused = QApplication::focusWidget(); focused && SG_Editor(focused) && focused->isVisible())
        SG_CloseEdit(focused);
    PagesParam->setCurrentIndex(NextShownTab(PagesParam, PagesParam->currentIndex(), direction));
}

void TForm2::GotoItem(TPage* page, QWidget* control) {
    const int target = PagesParam->indexOf(page);
    if (target >= 0 && PagesParam->isTabVisible(target)) {
        // Forward through the visible pages, wrapping round, until the page is the active one.
        for (int steps = 0; PagesParam->currentIndex() != target && steps < PagesParam->count(); ++steps)
            PagesParam->setCurrentIndex(NextShownTab(PagesParam, PagesParam->currentIndex(), +1));
    }
    if (control) control->setFocus(Qt::OtherFocusReason);
}
