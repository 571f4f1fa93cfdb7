#pragma once
// The framed style the report's blocks share: a title with a thick rule, a header row, data rows with
// rules between them and silver bands behind the odd ones, column rules and a frame round the rows.
#include "PrintEngine.h"

#include <functional>
#include <vector>

// What a block renderer returns: its extent in units.
struct TBlockSize {
    double width = 0;
    double height = 0;
};

struct TFramedTable {
    QString title; // "" for a table without a title row
    TPrintStyle titleStyle = TPrintStyle::Bold;
    QString header;        // "" for a table without a header row
    double headerX = 0.25; // in character widths
    int rows = 0;
    std::vector<double> columnRules; // in character widths from the left edge
    double width = 0;                // in units; 0: the measured width of the header or the title
};

// Character widths and line heights in units.
inline double Ch(const TPrintEngine& engine, double count) { return count * engine.CharWidth(); }
inline double Ln(const TPrintEngine& engine, double count) { return count * engine.LineHeight(); }

// The width of every full-width block: 78 characters.
double FullWidth(const TPrintEngine& engine);

// Measures (and with `draw` draws) a framed table at (left, top); `drawRow(row, bottom)` draws the texts of
// data row `row` (1-based) whose bottom lies at `bottom`. The frame is the title row, if any, plus the rows.
TBlockSize FramedTable(TPrintEngine& engine, const TFramedTable& table, double left, double top, bool draw,
                       const std::function<void(int row, double bottom)>& drawRow);

// The parts of the framed style, for the blocks that lay out their own rows.
void TitleRow(TPrintEngine& engine, bool draw, double left, double top, double width, const QString& title,
              TPrintStyle style);
void SilverBand(TPrintEngine& engine, bool draw, double x1, double y1, double x2, double y2);
void RowRule(TPrintEngine& engine, bool draw, double left, double y, double width);
void ColumnRule(TPrintEngine& engine, bool draw, double x, double top, double bottom);
void Frame(TPrintEngine& engine, bool draw, double left, double top, double width, double bottom);
