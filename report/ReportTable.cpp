#include "ReportTable.h"

#include <algorithm>

namespace {
constexpr double kThinPen = 2;
constexpr double kThickPen = 4;
// Rules stop this many units short of the block's right and bottom edges.
constexpr double kInset = 2;
// A text keeps this many units from the middle of the rule that ends its cell: half the pen and air.
constexpr double kRuleClearance = kThinPen / 2 + 2;
constexpr int kFullWidthChars = 78;

// Where a line may end: after these characters, or before an opening parenthesis.
bool BreaksAfter(QChar c) { return QStringLiteral(" ,./:;-").contains(c); }

// `text` without its trailing blanks, which take no room on paper.
QString VisiblePart(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    return text.left(end);
}

// The right limit of a cell in a block `width` units wide, relative to the block's left edge.
double CellRight(const TPrintEngine& engine, double width, const TCell& cell) {
    return cell.right > 0 ? Ch(engine, cell.right) : FrameRight(0, width);
}
} // namespace

double FullWidth(const TPrintEngine& engine) { return Ch(engine, kFullWidthChars); }

double FrameRight(double left, double width) { return left + width - kInset; }

double RoomBefore(double x, double right) { return right - kRuleClearance - x; }

QStringList WrapText(const TPrintEngine& engine, const QString& text, double width) {
    QStringList lines;
    QString rest = text;
    while (rest.size() > 1 && engine.TextWidth(VisiblePart(rest)) > width) {
        qsizetype fit = 0;
        while (fit < rest.size() && engine.TextWidth(rest.left(fit + 1)) <= width) ++fit;
        // A column narrower than one character still takes one per line.
        fit = std::max<qsizetype>(fit, 1);
        qsizetype cut = fit;
        for (qsizetype end = fit; end > 0; --end)
            if (BreaksAfter(rest[end - 1]) || rest[end] == QLatin1Char('(')) {
                cut = end;
                break;
            }
        lines.append(rest.left(cut));
        rest = rest.mid(cut);
    }
    lines.append(rest);
    return lines;
}

int WrappedText(TPrintEngine& engine, bool draw, double x, double right, double bottom, TPrintStyle style,
                const QString& text) {
    const QStringList lines = WrapText(engine, text, RoomBefore(x, right));
    for (qsizetype i = 0; i < lines.size(); ++i) engine.Text(draw, x, bottom + Ln(engine, double(i)), style, lines[i]);
    return int(lines.size());
}

int RowLines(const TPrintEngine& engine, double width, const TRowCells& cells) {
    qsizetype lines = 1;
    for (const TCell& cell : cells) {
        const double x = Ch(engine, cell.x);
        lines = std::max(lines, WrapText(engine, cell.text, RoomBefore(x, CellRight(engine, width, cell))).size());
    }
    return int(lines);
}

void TitleRow(TPrintEngine& engine, bool draw, double left, double top, double width, const QString& title,
              TPrintStyle style) {
    const double bottom = top + engine.LineHeight();
    engine.Text(draw, left, bottom, style, title);
    engine.Line(draw, left + kInset, bottom, FrameRight(left, width), bottom, kThickPen);
}

void SilverBand(TPrintEngine& engine, bool draw, double x1, double y1, double x2, double y2) {
    engine.Rectangle(draw, x1, y1, x2, y2, SilverColor(), 0);
}

void RowRule(TPrintEngine& engine, bool draw, double left, double y, double width) {
    engine.Line(draw, left, y, FrameRight(left, width), y, kThinPen);
}

void ColumnRule(TPrintEngine& engine, bool draw, double x, double top, double bottom) {
    engine.Line(draw, x, top, x, bottom - kInset, kThinPen);
}

void Frame(TPrintEngine& engine, bool draw, double left, double top, double width, double bottom) {
    engine.Rectangle(draw, left, top, FrameRight(left, width), bottom - kInset, std::nullopt, kThinPen);
}

TBlockSize FramedTable(TPrintEngine& engine, const TFramedTable& table, double left, double top, bool draw,
                       const std::vector<TRowCells>& rows) {
    const double line = engine.LineHeight();
    double width = table.width;
    if (width <= 0) width = std::max(engine.TextWidth(table.header), engine.TextWidth(table.title));
    const bool hasTitle = !table.title.isEmpty();
    const bool hasHeader = !table.header.isEmpty();
    const double frameTop = top + (hasTitle ? line : 0);
    const double rowsTop = frameTop + (hasHeader ? line : 0);
    // The top of every row, and below the last the bottom of the rows.
    std::vector<double> rowTops{rowsTop};
    for (const TRowCells& cells : rows) rowTops.push_back(rowTops.back() + RowLines(engine, width, cells) * line);
    const double bottom = rowTops.back();
    if (!draw) return {width, bottom - top};

    // Bands first, so that the rules and texts stay on top of them.
    for (size_t row = 0; row < rows.size(); row += 2)
        SilverBand(engine, draw, left, rowTops[row], FrameRight(left, width), rowTops[row + 1]);
    if (hasTitle) TitleRow(engine, draw, left, top, width, table.title, table.titleStyle);
    if (hasHeader) engine.Text(draw, left + Ch(engine, table.headerX), rowsTop, TPrintStyle::Bold, table.header);
    for (size_t row = 0; row < rows.size(); ++row) {
        if (row > 0 || hasHeader) RowRule(engine, draw, left, rowTops[row], width);
        for (const TCell& cell : rows[row])
            WrappedText(engine, draw, left + Ch(engine, cell.x), left + CellRight(engine, width, cell),
                        rowTops[row] + line, cell.style, cell.text);
    }
    for (double column : table.columnRules) ColumnRule(engine, draw, left + Ch(engine, column), frameTop, bottom);
    Frame(engine, draw, left, frameTop, width, bottom);
    return {width, bottom - top};
}
