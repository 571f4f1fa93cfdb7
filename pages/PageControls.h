#pragma once
// Small builders for the controls of the parameter pages: each gets its objectName, place and size; numeric
// edits get their spin button, and the number a numeric edit holds is read one way everywhere.
#include "Filters.h"

#include <QPoint>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class TUpDown;

// A label sized to its text (its background is filled once it takes the focus colour).
QLabel* CreatePageLabel(QWidget* parent, const QString& name, const QString& text, QPoint at);
QLineEdit* CreatePageEdit(QWidget* parent, const QString& name, int maxLength, const QRect& geometry);
QGroupBox* CreatePageGroup(QWidget* parent, const QString& name, const QString& title, const QRect& geometry);

// A caption at the top left of `geometry`, bold unless told otherwise, sized to its text.
QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, bool bold = true);
// An edit with its key and change filter and maximum length.
QLineEdit* NewEdit(QWidget* parent, const QString& name, const QRect& geometry, int maxLength, TEditFilter filter);
// A spin button standing right of `edit`, stepping it within minimum..maximum.
TUpDown* NewUpDown(QWidget* parent, const QString& name, QLineEdit* edit, int minimum, int maximum);

// A numeric edit and its spin button show `value` (the spin's position is held within its range).
void ShowNumber(QLineEdit* edit, TUpDown* spin, int value);
// The number in a numeric edit; an empty edit is 0.
int EditNumber(const QLineEdit* edit);
