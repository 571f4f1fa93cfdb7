#include "PageCommon.h"

#include <QLabel>

TPageCommon::TPageCommon(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Common"), QStringLiteral("Общие"), 100, 0, parent) {}

void TPageCommon::Create_Common() {
    StaticTextStatus = new QLabel(this);
    StaticTextStatus->setObjectName(QStringLiteral("StaticTextStatus"));
    StaticTextStatus->setGeometry(8, 4, 761, 25);
    QFont f = StaticTextStatus->font();
    f.setBold(true);
    f.setItalic(true);
    f.setPointSize(11);
    StaticTextStatus->setFont(f);
}

void TPageCommon::Redraw_Common() {}

void TPageCommon::UnLoad_Common() {}

bool TPageCommon::Check_Common(bool flag) {
    (void)flag;
    return true;
}
