#pragma once
// The "SMS" page.
#include "Page.h"

class TPageSMS : public TPage {
    Q_OBJECT
public:
    explicit TPageSMS(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_SMS(); }
    void Redraw() override { Redraw_SMS(); }
    void UnLoad() override { UnLoad_SMS(); }
    bool Check(bool flag) override { return Check_SMS(flag); }

    void Create_SMS();
    void Redraw_SMS();
    void UnLoad_SMS();
    bool Check_SMS(bool flag);
};
