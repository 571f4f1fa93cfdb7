/*
 * Builders the parameter pages use to create a label, edit, group box or spin button with its
 * parent, objectName and geometry in one call, plus two helpers that move a number between a
 * numeric edit and its spin button. NewLabel and NewEdit build on CreatePageLabel and
 * CreatePageEdit, adding the bold setting and the edit filter.
 */
#include "PageControls.h"

#include "UpDown.h"
#include "WholeText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

QLabel* CreatePageLabel(QWidget* parent, const QString& name, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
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

// CreatePageLabel has already sized the label with the normal font, so the label is resized after
// the font change because bold text is wider. A geometry height of 0 or less keeps the text's own
// height.
QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, bool bold) {
    QLabel* label = CreatePageLabel(parent, name, text, geometry.topLeft());
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->resize(label->sizeHint().width(), geometry.height() > 0 ? geometry.height() : label->sizeHint().height());
    return label;
}

QLineEdit* NewEdit(QWidget* parent, const QString& name, const QRect& geometry, int maxLength, TEditFilter filter) {
    QLineEdit* edit = CreatePageEdit(parent, name, maxLength, geometry);
    SetEditFilter(edit, filter);
    return edit;
}

TUpDown* NewUpDown(QWidget* parent, const QString& name, QLineEdit* edit, int minimum, int maximum) {
    auto* spin = new TUpDown(parent);
    spin->setObjectName(name);
    // The spin starts one pixel past the edit's last column: for an edit at x 100 and width 86,
    // right() is 185, so the spin sits at 186, 17 wide, with the edit's height.
    spin->setGeometry(edit->geometry().right() + 1, edit->y(), 17, edit->height());
    spin->SetRange(minimum, maximum);
    spin->SetAssociate(edit);
    return spin;
}

void ShowNumber(QLineEdit* edit, TUpDown* spin, int value) {
    SetWholeText(edit, QString::number(value));
    spin->SetPosition(value);
}

// The empty case is tested explicitly; text that toInt cannot parse also gives 0.
int EditNumber(const QLineEdit* edit) { return edit->text().isEmpty() ? 0 : edit->text().toInt(); }
