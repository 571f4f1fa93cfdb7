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

    TFramedTable table;
    if (first) {
        table.title = QStringLiteral("Ключи:").leftJustified(78);
        table.titleStyle = TPrintStyle::BoldUnderline;
    }
    // The type column holds "Принуждение" clear of its rules; "Код ключа" moves with it.
    table.header = QStringLiteral("№   Псевдоним  Тип         Код ключа                                          ");
    table.headerX = 0.75;
    table.columnRules = {3.5, 14.5, 26.5};
    table.width = FullWidth(engine);

    const auto keyRow = [&](int key) -> TRowCells {
        return {{0.25, 3.5, TPrintStyle::Regular, ReportText(PadNumber(key, 3, '0'))},
                {4, 14.5, TPrintStyle::Bold, ReportText(device.GetUserName(key))},
                {15, 26.5, TPrintStyle::Bold, ReportText(UserTypeShortName(device.GetUserType(key)))},
                {27, 0, TPrintStyle::Bold, ReportText(device.GetUserCode(key))}};
    };
    // Every part takes at least one key, so that even a page too short for the room below ends the table.
    std::vector<TRowCells> rows{keyRow(firstKey)};
    double bottom = rowsTop + RowLines(engine, table.width, rows.back()) * line;
    for (int key = firstKey + 1; key <= kLastKey; ++key) {
        TRowCells next = keyRow(key);
        const double nextBottom = bottom + RowLines(engine, table.width, next) * line;
        if (nextBottom + kRoomBelowKeys * line >= engine.UsableHeight()) break;
        rows.push_back(std::move(next));
        bottom = nextBottom;
    }
    lastKey = firstKey + int(rows.size()) - 1;
    return FramedTable(engine, table, left, top, draw, rows);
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
