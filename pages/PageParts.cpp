#include "PageParts.h"

TPageParts::TPageParts(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Parts"), QStringLiteral("Разделы"), 0, -1, parent) {}

void TPageParts::Create_Parts() {
    SetPageVisible(false);
}
