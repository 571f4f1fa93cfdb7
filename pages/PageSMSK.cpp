#include "PageSMSK.h"

TPageSMSK::TPageSMSK(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_SMSK"), QStringLiteral("SMS-К"), 900, 7, parent) {}

void TPageSMSK::Create_SMSK() {}

void TPageSMSK::Redraw_SMSK() {}

void TPageSMSK::UnLoad_SMSK() {}

bool TPageSMSK::Check_SMSK(bool flag) {
    (void)flag;
    return true;
}
