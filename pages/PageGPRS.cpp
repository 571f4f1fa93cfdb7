#include "PageGPRS.h"

TPageGPRS::TPageGPRS(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_GPRS"), QStringLiteral("GPRS"), 1200, 10, parent) {}

void TPageGPRS::Create_GPRS() {}

void TPageGPRS::Redraw_GPRS() {}

void TPageGPRS::UnLoad_GPRS() {}

bool TPageGPRS::Check_GPRS(bool flag) {
    (void)flag;
    return true;
}
