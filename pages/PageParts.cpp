#include "PageParts.h"

TPageParts::TPageParts(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Parts"), QStringLiteral("Разделы"), 0, -1, parent) {
    // Its one step only hides the page: run at once, so that the window knows before it builds any page.
    Create_Parts();
}

void TPageParts::Create_Parts() {
    SetPageVisible(false);
}
