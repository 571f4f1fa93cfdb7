#include "PagePK4.h"

TPagePK4::TPagePK4(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_PK4"), QStringLiteral("IP/UDP"), 1100, 9, parent) {}

void TPagePK4::Create_PK4() {}

void TPagePK4::Redraw_PK4() {}

void TPagePK4::UnLoad_PK4() {}

bool TPagePK4::Check_PK4(bool flag) {
    (void)flag;
    return true;
}
