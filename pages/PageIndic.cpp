#include "PageIndic.h"

TPageIndic::TPageIndic(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Indic"), QStringLiteral("Индикация"), 300, 2, parent) {}

void TPageIndic::Create_Indic() {}

void TPageIndic::Redraw_Indic() {}

void TPageIndic::UnLoad_Indic() {}

bool TPageIndic::Check_Indic(bool flag) {
    (void)flag;
    return true;
}
