#pragma once
// The "SMS-К" page.
#include "Page.h"

class TPageSMSK : public TPage {
    Q_OBJECT
public:
    explicit TPageSMSK(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_SMSK(); }
    void Redraw() override { Redraw_SMSK(); }
    void UnLoad() override { UnLoad_SMSK(); }
    bool Check(bool flag) override { return Check_SMSK(flag); }

    void Create_SMSK();
    void Redraw_SMSK();
    void UnLoad_SMSK();
    bool Check_SMSK(bool flag);
};
