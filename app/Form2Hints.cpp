// The main window's hints: tooltips on or off, the hint numbers of its buttons and of the open list, and the
// hint of every page's tab.
#include "Form2.h"

#include "Help.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

void TForm2::AttachWindowHints() {
    SetHintsEnabled(!settings_.HideHint);
    AttachHint(B_Open, 10);
    AttachHint(B_Save, 13);
    AttachHint(B_SaveToDevice, 12);
    AttachHint(B_Print, 11);
    AttachHint(B_Default, 14);
    AttachHint(B_Config, 15);
    for (TPage* page : pages_)
        if (page->HintNumber() != 0) AttachTabHint(PagesParam, PagesParam->indexOf(page), page->HintNumber());
}
