#pragma once
// The "Ethernet" page. It holds no value: its create step hides it.
#include "Page.h"

class TPageLAN : public TPage {
    Q_OBJECT
public:
    explicit TPageLAN(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_LAN(); }

    void Create_LAN();
};
