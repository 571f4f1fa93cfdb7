#include "PageRele.h"

TPageRele::TPageRele(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Rele"), QStringLiteral("Реле"), 600, 4, parent) {}

void TPageRele::Create_Rele() {}

void TPageRele::Redraw_Rele() {}

void TPageRele::UnLoad_Rele() {}

bool TPageRele::Check_Rele(bool flag) {
    (void)flag;
    return true;
}
