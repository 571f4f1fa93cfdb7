#include "PageGSM.h"

TPageGSM::TPageGSM(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_GSM"), QStringLiteral("GSM-дозвон"), 1000, 8, parent) {}

void TPageGSM::Create_GSM() {}

void TPageGSM::Redraw_GSM() {}

void TPageGSM::UnLoad_GSM() {}

bool TPageGSM::Check_GSM(bool flag) {
    (void)flag;
    return true;
}
