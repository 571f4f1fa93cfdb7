#pragma once
// The "GSM-дозвон" page.
#include "Page.h"

class TPageGSM : public TPage {
    Q_OBJECT
public:
    explicit TPageGSM(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_GSM(); }
    void Redraw() override { Redraw_GSM(); }
    void UnLoad() override { UnLoad_GSM(); }
    bool Check(bool flag) override { return Check_GSM(flag); }

    void Create_GSM();
    void Redraw_GSM();
    void UnLoad_GSM();
    bool Check_GSM(bool flag);
};
