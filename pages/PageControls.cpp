#include "PageControls.h"

#include "UpDown.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    QRect rect = geometry;
    rect.setWidth(QFontMetrics(font).horizontalAdvance(text) + 4);
    label->setGeometry(rect);
    return label;
}

QLineEdit* NewEdit(QWidget* parent, const QString& name, const QRect& geometry, int maxLength, TEditFilter filter) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setMaxLength(maxLength);
    SetEditFilter(edit, filter);
    return edit;
}

TUpDown* NewUpDown(QWidget* parent, const QString& name, QLineEdit* edit, int minimum, int maximum) {
    auto* spin = new TUpDown(parent);
    spin->setObjectName(name);
    spin->setGeometry(edit->geometry().right() + 1, edit->y(), 17, edit->height());
    spin->SetRange(minimum, maximum);
    spin->SetAssociate(edit);
    return spin;
}

void ShowNumber(QLineEdit* edit, TUpDown* spin, int value) {
    edit->setText(QString::number(value));
    spin->SetPosition(value);
}

int EditNumber(const QLineEdit* edit) { return edit->text().isEmpty() ? 0 : edit->text().toInt(); }
