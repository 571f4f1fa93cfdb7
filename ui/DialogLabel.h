#pragma once
// The coloured caption and message labels of the system's own dialogs, and their title.
#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

// The system's own dialogs have no title text. The platform shows the program's name in place of an empty
// title, so they carry a single blank, which shows as nothing.
inline const QString kNoTitle = QStringLiteral(" ");

struct TLabelStyle {
    QColor colour;
    int points;
    bool bold = true;
    bool italic = false;
    bool underline = false;
};

inline QLabel* MakeDialogLabel(QWidget* parent, const QString& name, const QRect& geometry, const TLabelStyle& style) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    QFont font = label->font();
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setPointSize(style.points);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.colour);
    label->setPalette(palette);
    return label;
}
