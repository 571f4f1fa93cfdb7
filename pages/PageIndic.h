#pragma once
// The "Индикация" page.
#include "Page.h"

class TPageIndic : public TPage {
    Q_OBJECT
public:
    explicit TPageIndic(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Indic(); }
    void Redraw() override { Redraw_Indic(); }
    void UnLoad() override { UnLoad_Indic(); }
    bool Check(bool flag) override { return Check_Indic(flag); }

    void Create_Indic();
    void Redraw_Indic();
    void UnLoad_Indic();
    bool Check_Indic(bool flag);
};
