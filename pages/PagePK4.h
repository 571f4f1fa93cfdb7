#pragma once
// The "IP/UDP" page.
#include "Page.h"

class TPagePK4 : public TPage {
    Q_OBJECT
public:
    explicit TPagePK4(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_PK4(); }
    void Redraw() override { Redraw_PK4(); }
    void UnLoad() override { UnLoad_PK4(); }
    bool Check(bool flag) override { return Check_PK4(flag); }

    void Create_PK4();
    void Redraw_PK4();
    void UnLoad_PK4();
    bool Check_PK4(bool flag);
};
