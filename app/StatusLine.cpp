/*
 * Builds and shows the window's status sentence. FileDateText turns a file's modification date
 * into the date text, and StatusSentence wraps that date and a version text into the sentence for
 * one of the three status kinds. TStatusLine then shows the sentence in green, or red when
 * read-only, and shrinks its font until the sentence fits on one line.
 */
#include "StatusLine.h"

#include "TextRoutines.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>

QString FileDateText(const QString& fileName) {
    const QDate date = QFileInfo(fileName).lastModified().date();
    return QString::fromStdString(DateText(date.year(), date.month(), date.day()));
}

QString StatusSentence(TStatusKind kind, const QString& dateText, const QString& versionText) {
    switch (kind) {
    case TStatusKind::Default:
        break;
    case TStatusKind::Saved:
        return QStringLiteral("Конфигурация сохраненная (") + versionText + QStringLiteral(") от ") + dateText +
               QStringLiteral(" года ");
    case TStatusKind::Device:
        return QStringLiteral("Конфигурация прибора (") + versionText + QStringLiteral(") от ") + dateText +
               QStringLiteral(" года ");
    }
    // The Default kind, and any value outside the enum, ends here and ignores both texts.
    return QStringLiteral("Конфигурация \"по-умолчанию\"");
}

TStatusLine::TStatusLine(QWidget* host) : QLabel(host) {
    setObjectName(QStringLiteral("StaticTextStatus"));
    setGeometry(8, 4, 761, 25);
    QFont f = font();
    f.setBold(true);
    f.setItalic(true);
    f.setPointSize(11);
    setFont(f);
    // This is the size each ShowSentence starts from, so a short sentence after a long one gets
    // the full 11 points back.
    pointSize_ = f.pointSizeF();
}

void TStatusLine::ShowSentence(const QString& sentence, bool readOnly) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, readOnly ? QColor(Qt::red) : QColor(0, 128, 0));
    setPalette(pal);
    setText(sentence);
    // One line: a long sentence (long version text, long date format) takes a smaller font.
    QFont f = font();
    f.setPointSizeF(pointSize_);
    // The font shrinks in 0.5-point steps while the text is wider than the label minus 2 px. From
    // 11 points that is at most 10 steps, down to 6 points; a sentence still too wide at 6 points
    // stays at 6.
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(sentence) > width() - 2)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    setFont(f);
}
