#include "PageMode.h"

TPageMode::TPageMode(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Mode"), QStringLiteral("Режимы"), 200, 1, parent) {}

void TPageMode::Create_Mode() {}

void TPageMode::Redraw_Mode() {}

void TPageMode::UnLoad_Mode() {}

bool TPageMode::Check_Mode(bool flag) {
    (void)flag;
    return true;
}
