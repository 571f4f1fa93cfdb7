#include "PageControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

QLabel* CreatePageLabel(QWidget* parent, const QString& name, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    label->move(at);
    label->resize(label->sizeHint());
    return label;
}

QLineEdit* CreatePageEdit(QWidget* parent, const QString& name, int maxLength, const QRect& geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setGeometry(geometry);
    return edit;
}

QGroupBox* CreatePageGroup(QWidget* parent, const QString& name, const QString& title, const QRect& geometry) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    return group;
}
