#include "PageLAN.h"

TPageLAN::TPageLAN(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_LAN"), QStringLiteral("Ethernet"), 0, -1, parent) {}

void TPageLAN::Create_LAN() {
    SetPageVisible(false);
}
