#pragma once
// The "Общие" page. Its top line hosts the window's status line StaticTextStatus.
#include "Page.h"

class QLabel;

class TPageCommon : public TPage {
    Q_OBJECT
public:
    explicit TPageCommon(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Common(); }
    void Redraw() override { Redraw_Common(); }
    void UnLoad() override { UnLoad_Common(); }
    bool Check(bool flag) override { return Check_Common(flag); }

    void Create_Common();
    void Redraw_Common();
    void UnLoad_Common();
    bool Check_Common(bool flag);
};
