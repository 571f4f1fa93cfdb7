#pragma once
// The "Разделы" page. It holds no value: its create step hides it.
#include "Page.h"

class TPageParts : public TPage {
    Q_OBJECT
public:
    explicit TPageParts(IFrame& frame, QWidget* parent = nullptr);
    void Create() override { Create_Parts(); }

    void Create_Parts();
};
