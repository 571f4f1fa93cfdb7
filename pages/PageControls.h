#pragma once
// Small builders for the controls of the parameter pages: each gets its objectName, place and size.
#include <QPoint>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// A label sized to its text, with its own background so that it can take the focus colour.
QLabel* CreatePageLabel(QWidget* parent, const QString& name, const QString& text, QPoint at);
QLineEdit* CreatePageEdit(QWidget* parent, const QString& name, int maxLength, const QRect& geometry);
QGroupBox* CreatePageGroup(QWidget* parent, const QString& name, const QString& title, const QRect& geometry);
