#include "PageKeys.h"

TPageKeys::TPageKeys(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Keys"), QStringLiteral("Ключи"), 700, 5, parent) {}

void TPageKeys::Create_Keys() {}

void TPageKeys::Redraw_Keys() {}

void TPageKeys::UnLoad_Keys() {}

bool TPageKeys::Check_Keys(bool flag) {
    (void)flag;
    return true;
}
