#include "PageCommon.h"

#include <QLabel>

TPageCommon::TPageCommon(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Common"), QStringLiteral("Общие"), 100, 0, parent) {}

void TPageCommon::Create_Common() {}

void TPageCommon::Redraw_Common() {}

void TPageCommon::UnLoad_Common() {}

bool TPageCommon::Check_Common(bool flag) {
    (void)flag;
    return true;
}
