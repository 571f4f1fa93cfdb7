// The report's keys table, split over pages, and its closing line.
#include "ConfigDevice.h"
#include "TextRoutines.h"
#include "TypeTables.h"
#include "Unit_PrintBlocks.h"

namespace {
constexpr int kLastKey = 250;
// Room kept below a keys part: a part never ends closer than this many lines to the page's end.
constexpr double kRoomBelowKeys = 4;
// The signature line ends this many units before the usable width.
constexpr double kSignatureInset = 150;
} // namespace

TBlockSize TReportBlocks::KeysPart(double left, double top, bool draw, int firstKey, int& lastKey) const {
    const double line = engine.LineHeight();
    const bool first = firstKey == 1;
    const double rowsTop = top + (first ? 2 : 1) * line;
    // Every part takes at least one key, so that even a page too short for the room below ends the table.
    int rows = 1;
    while (firstKey + rows <= kLastKey && rowsTop + (rows + 1) * line + kRoomBelowKeys * line < engine.UsableHeight())
        ++rows;
    lastKey = firstKey + rows - 1;

    TFramedTable table;
    if (first) {
        table.title = QStringLiteral("Ключи:").leftJustified(78);
        table.titleStyle = TPrintStyle::BoldUnderline;
    }
    table.header = QStringLiteral("№   Псевдоним  Тип        Код ключа                                           ");
    table.headerX = 0.75;
    table.rows = rows;
    table.columnRules = {3.5, 14.5, 25.5};
    table.width = FullWidth(engine);
    return FramedTable(engine, table, left, top, draw, [&](int row, double bottom) {
        const int key = firstKey + row - 1;
        Cell(draw, left, 0.25, bottom, TPrintStyle::Regular, ReportText(PadNumber(key, 3, '0')));
        Cell(draw, left, 4, bottom, TPrintStyle::Bold, ReportText(device.GetUserName(key)));
        Cell(draw, left, 15, bottom, TPrintStyle::Bold, ReportText(UserTypeShortName(device.GetUserType(key))));
        Cell(draw, left, 26, bottom, TPrintStyle::Bold, ReportText(device.GetUserCode(key)));
    });
}

TBlockSize TReportBlocks::Footer(double left, double top, bool draw, const QString& printDate) const {
    // The footer's line is the last of the room kept below the keys table.
    const double bottom = top;
    const QString label = QStringLiteral("Дата печати:");
    Cell(draw, left, 0, bottom, TPrintStyle::Regular, label);
    engine.Text(draw, left + engine.TextWidth(label), bottom, TPrintStyle::Bold, printDate);
    const QString signature = QStringLiteral("Подпись:           /                    /");
    engine.Text(draw, engine.UsableWidth() - kSignatureInset - engine.TextWidth(signature), bottom,
                TPrintStyle::Regular, signature);
    return {engine.UsableWidth() - kSignatureInset, engine.LineHeight()};
}
