#pragma once
// The "Ключи" page.
#include "Page.h"

class TPageKeys : public TPage {
    Q_OBJECT
public:
    explicit TPageKeys(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Keys(); }
    void Redraw() override { Redraw_Keys(); }
    void UnLoad() override { UnLoad_Keys(); }
    bool Check(bool flag) override { return Check_Keys(flag); }

    void Create_Keys();
    void Redraw_Keys();
    void UnLoad_Keys();
    bool Check_Keys(bool flag);
};
