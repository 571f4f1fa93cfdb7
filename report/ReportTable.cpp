#include "ReportTable.h"

#include <algorithm>

namespace {
constexpr double kThinPen = 2;
constexpr double kThickPen = 4;
// Rules stop this many units short of the block's right and bottom edges.
constexpr double kInset = 2;
constexpr int kFullWidthChars = 78;
} // namespace

double FullWidth(const TPrintEngine& engine) { return Ch(engine, kFullWidthChars); }

void TitleRow(TPrintEngine& engine, bool draw, double left, double top, double width, const QString& title,
              TPrintStyle style) {
    const double bottom = top + engine.LineHeight();
    engine.Text(draw, left, bottom, style, title);
    engine.Line(draw, left + kInset, bottom, left + width - kInset, bottom, kThickPen);
}

void SilverBand(TPrintEngine& engine, bool draw, double x1, double y1, double x2, double y2) {
    engine.Rectangle(draw, x1, y1, x2, y2, SilverColor(), 0);
}

void RowRule(TPrintEngine& engine, bool draw, double left, double y, double width) {
    engine.Line(draw, left, y, left + width - kInset, y, kThinPen);
}

void ColumnRule(TPrintEngine& engine, bool draw, double x, double top, double bottom) {
    engine.Line(draw, x, top, x, bottom - kInset, kThinPen);
}

void Frame(TPrintEngine& engine, bool draw, double left, double top, double width, double bottom) {
    engine.Rectangle(draw, left, top, left + width - kInset, bottom - kInset, std::nullopt, kThinPen);
}

TBlockSize FramedTable(TPrintEngine& engine, const TFramedTable& table, double left, double top, bool draw,
                       const std::function<void(int row, double bottom)>& drawRow) {
    const double line = engine.LineHeight();
    double width = table.width;
    if (width <= 0) width = std::max(engine.TextWidth(table.header), engine.TextWidth(table.title));
    const bool hasTitle = !table.title.isEmpty();
    const bool hasHeader = !table.header.isEmpty();
    const double frameTop = top + (hasTitle ? line : 0);
    const double rowsTop = frameTop + (hasHeader ? line : 0);
    const double bottom = rowsTop + table.rows * line;

    // Bands first, so that the rules and texts stay on top of them.
    for (int row = 1; row <= table.rows; row += 2) {
        const double bandTop = rowsTop + (row - 1) * line;
        SilverBand(engine, draw, left, bandTop, left + width - kInset, bandTop + line);
    }
    if (hasTitle) TitleRow(engine, draw, left, top, width, table.title, table.titleStyle);
    if (hasHeader) engine.Text(draw, left + Ch(engine, table.headerX), rowsTop, TPrintStyle::Bold, table.header);
    for (int row = 1; row <= table.rows; ++row) {
        const double rowTop = rowsTop + (row - 1) * line;
        if (row > 1 || hasHeader) RowRule(engine, draw, left, rowTop, width);
        if (draw) drawRow(row, rowTop + line);
    }
    for (double column : table.columnRules) ColumnRule(engine, draw, left + Ch(engine, column), frameTop, bottom);
    Frame(engine, draw, left, frameTop, width, bottom);
    return {width, bottom - top};
}
