#pragma once
// The "GPRS" page.
#include "Page.h"

class TPageGPRS : public TPage {
    Q_OBJECT
public:
    explicit TPageGPRS(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_GPRS(); }
    void Redraw() override { Redraw_GPRS(); }
    void UnLoad() override { UnLoad_GPRS(); }
    bool Check(bool flag) override { return Check_GPRS(flag); }

    void Create_GPRS();
    void Redraw_GPRS();
    void UnLoad_GPRS();
    bool Check_GPRS(bool flag);
};
