#pragma once
// The "Реле" page.
#include "Page.h"

class TPageRele : public TPage {
    Q_OBJECT
public:
    explicit TPageRele(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Rele(); }
    void Redraw() override { Redraw_Rele(); }
    void UnLoad() override { UnLoad_Rele(); }
    bool Check(bool flag) override { return Check_Rele(flag); }

    void Create_Rele();
    void Redraw_Rele();
    void UnLoad_Rele();
    bool Check_Rele(bool flag);
};
