#pragma once
// The "Шлейфы" page.
#include "Page.h"

class TPageShleifs : public TPage {
    Q_OBJECT
public:
    explicit TPageShleifs(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Shleifs(); }
    void Redraw() override { Redraw_Shleifs(); }
    void UnLoad() override { UnLoad_Shleifs(); }
    bool Check(bool flag) override { return Check_Shleifs(flag); }

    void Create_Shleifs();
    void Redraw_Shleifs();
    void UnLoad_Shleifs();
    bool Check_Shleifs(bool flag);
};
