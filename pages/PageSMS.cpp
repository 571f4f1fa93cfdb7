#include "PageSMS.h"

TPageSMS::TPageSMS(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_SMS"), QStringLiteral("SMS"), 800, 6, parent) {}

void TPageSMS::Create_SMS() {}

void TPageSMS::Redraw_SMS() {}

void TPageSMS::UnLoad_SMS() {}

bool TPageSMS::Check_SMS(bool flag) {
    (void)flag;
    return true;
}
