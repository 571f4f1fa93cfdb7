#pragma once
// The framed style the report's blocks share: a title with a thick rule, a header row, data rows with
// rules between them and silver bands behind the odd ones, column rules and a frame round the rows. A value
// too long for its column wraps onto further lines of its row, so that it stays whole and inside its cell.
#include "PrintEngine.h"

#include <QStringList>

#include <vector>

// What a block renderer returns: its extent in units.
struct TBlockSize {
    double width = 0;
    double height = 0;
};

// A text of a row: `x` character widths right of the block's left edge, kept left of `right` character widths
// (the next column rule), or of the block's right edge when `right` is 0.
struct TCell {
    double x = 0;
    double right = 0;
    TPrintStyle style = TPrintStyle::Bold;
    QString text;
};
using TRowCells = std::vector<TCell>;

struct TFramedTable {
    QString title; // "" for a table without a title row
    TPrintStyle titleStyle = TPrintStyle::Bold;
    QString header;        // "" for a table without a header row
    double headerX = 0.25; // in character widths
    std::vector<double> columnRules; // in character widths from the left edge
    double width = 0;                // in units; 0: the measured width of the header or the title
};

// Character widths and line heights in units.
inline double Ch(const TPrintEngine& engine, double count) { return count * engine.CharWidth(); }
inline double Ln(const TPrintEngine& engine, double count) { return count * engine.LineHeight(); }

// The width of every full-width block: 78 characters.
double FullWidth(const TPrintEngine& engine);

// `text` cut into lines no wider than `width` units: after a blank, ",", ".", "/", ":", ";" or "-", or before
// "(", where one falls inside the line, else after the last character that fits. Always at least one line.
QStringList WrapText(const TPrintEngine& engine, const QString& text, double width);

// The room a text placed at `x` has up to the limit `right` (both in units from the same origin): the limit
// less the half of a rule's pen and a unit of air.
double RoomBefore(double x, double right);

// Draws the lines of `text` wrapped to the room between `x` and `right` (units), the first standing on
// `bottom`, each further one a line lower; returns the number of lines.
int WrappedText(TPrintEngine& engine, bool draw, double x, double right, double bottom, TPrintStyle style,
                const QString& text);

// The lines a row of `cells` takes in a block of `width` units.
int RowLines(const TPrintEngine& engine, double width, const TRowCells& cells);

// Measures (and with `draw` draws) a framed table of `rows` at (left, top). The frame is the title row, if
// any, plus the header row and the rows.
TBlockSize FramedTable(TPrintEngine& engine, const TFramedTable& table, double left, double top, bool draw,
                       const std::vector<TRowCells>& rows);

// The parts of the framed style, for the blocks that lay out their own rows.
void TitleRow(TPrintEngine& engine, bool draw, double left, double top, double width, const QString& title,
              TPrintStyle style);
void SilverBand(TPrintEngine& engine, bool draw, double x1, double y1, double x2, double y2);
void RowRule(TPrintEngine& engine, bool draw, double left, double y, double width);
void ColumnRule(TPrintEngine& engine, bool draw, double x, double top, double bottom);
void Frame(TPrintEngine& engine, bool draw, double left, double top, double width, double bottom);
// The right edge of a block `width` units wide at `left`, as its frame draws it.
double FrameRight(double left, double width);
