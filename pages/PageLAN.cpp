#include "PageLAN.h"

TPageLAN::TPageLAN(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_LAN"), QStringLiteral("Ethernet"), 0, -1, parent) {
    // Its one step only hides the page: run at once, so that the window knows before it builds any page.
    Create_LAN();
}

void TPageLAN::Create_LAN() {
    SetPageVisible(false);
}
