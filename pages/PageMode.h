#pragma once
// The "Режимы" page.
#include "Page.h"

class TPageMode : public TPage {
    Q_OBJECT
public:
    explicit TPageMode(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Mode(); }
    void Redraw() override { Redraw_Mode(); }
    void UnLoad() override { UnLoad_Mode(); }
    bool Check(bool flag) override { return Check_Mode(flag); }

    void Create_Mode();
    void Redraw_Mode();
    void UnLoad_Mode();
    bool Check_Mode(bool flag);
};
