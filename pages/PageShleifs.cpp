#include "PageShleifs.h"

TPageShleifs::TPageShleifs(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Shleifs"), QStringLiteral("Шлейфы"), 500, 3, parent) {}

void TPageShleifs::Create_Shleifs() {}

void TPageShleifs::Redraw_Shleifs() {}

void TPageShleifs::UnLoad_Shleifs() {}

bool TPageShleifs::Check_Shleifs(bool flag) {
    (void)flag;
    return true;
}
