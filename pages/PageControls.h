#pragma once
// Building blocks of the parameter pages: captions, edits with their input filter, numeric edits with their
// spin button, and the number a numeric edit holds.
#include "Filters.h"

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
class TUpDown;

// A caption at the top left of `geometry`, bold unless told otherwise, as wide as its text (its background
// takes the focus colour with its control).
QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, bool bold = true);
// An edit with its key and change filter and maximum length.
QLineEdit* NewEdit(QWidget* parent, const QString& name, const QRect& geometry, int maxLength, TEditFilter filter);
// A spin button standing right of `edit`, stepping it within minimum..maximum.
TUpDown* NewUpDown(QWidget* parent, const QString& name, QLineEdit* edit, int minimum, int maximum);

// A numeric edit and its spin button show `value` (the spin's position is held within its range).
void ShowNumber(QLineEdit* edit, TUpDown* spin, int value);
// The number in a numeric edit; an empty edit is 0.
int EditNumber(const QLineEdit* edit);
