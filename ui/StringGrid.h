#pragma once
// The string grid of the table pages: one fixed header row (row 0, the column captions, "№" in its first
// cell) and one fixed number column (column 0, row i holds "i"), data cells (col >= 1, row >= 1) that are
// never typed into directly: each editable column has one in-cell editor (GridEditors.h), opened over the
// current cell by Enter, space or a double click (GridEdit.h).
//
// Cells are addressed as (column, row) with the fixed row and column counted, as the pages count them. The
// fixed row and column are the view's headers, so they stay in place when a long table scrolls; the model
// index of data cell (c, r) is (r - 1, c - 1).
//
// A cell holds display text; a text "name|description" is drawn up to the "|". The background of a data
// row is given by the page's colour function; the selected cell of the focused grid in the current row is
// light yellow; text is drawn 2 pixels below the cell's top, centred, or left-aligned with an indent of half
// the width of "8" in the columns the page names. A page's drawing hook may draw a cell its own way.
#include <QColor>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class TStringGridModel;

// Row colours of the table pages.
inline const QColor kRowGreen{113, 255, 113};
inline const QColor kRowRed{255, 170, 170};
inline const QColor kRowBlue{170, 170, 255};
// The selected cell of the focused grid.
inline const QColor kSelectedCellColour{255, 255, 150};

// A cell as the grid is about to draw it: what the framework's rules chose, for a page's drawing hook to keep
// or change.
struct TGridCell {
    int col = 0;
    int row = 0;
    // The framework's selected-cell rule: the cell is selected, the grid has the focus and the cell lies in
    // the current row (the cell is then drawn light yellow).
    bool selected = false;
    QColor background; // the selected colour, the row's type colour, the header colour or the window colour
    QString text;      // the cell's text up to the first "|"
    bool leftAligned = false;
};

// The name of a type-table text: the text before the first "|" (the whole text when there is none).
QString CellName(const QString& text);
// Its description: the text after the first "|" (the whole text when there is none).
QString CellDescription(const QString& text);

// A configuration text (Windows-1251) as a cell shows it, and back.
QString CellText(const std::string& cp1251);
std::string CellBytes(const QString& text);

class TStringGrid : public QTableView {
    Q_OBJECT
public:
    // `colCount` and `rowCount` count the fixed column and row. Font Arial bold 17 px, rows 22 px high.
    TStringGrid(int colCount, int rowCount, QWidget* parent = nullptr);
    ~TStringGrid() override;

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }

    QString Cells(int col, int row) const;
    // Sets a cell's text and repaints the cell (also when the text is the same).
    void SetCells(int col, int row, const QString& text);

    // Width of column `col` and height of every row, without the grid line (as the pages give them).
    void SetColWidth(int col, int width);
    int ColWidth(int col) const;
    void SetRowHeight(int height);
    int RowHeight() const { return rowHeight_; }

    // The current cell (col >= 1, row >= 1). Changing it runs SG_SelectCell first.
    int Col() const;
    int Row() const;
    void SetCurrentCell(int col, int row);

    // Model index of data cell (col, row); invalid for a fixed or missing cell.
    QModelIndex CellIndex(int col, int row) const;
    // The cell's rectangle without its grid line, in the grid's own coordinates.
    QRect CellRect(int col, int row) const;

    // The integer tag that selects the grid's editor tuning hook (SG_Edit_Tune); 0 by default.
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // The page's colour function: the background of data row `row`; an invalid colour means the window colour.
    using TRowColour = std::function<QColor(int row)>;
    void SetRowColour(TRowColour colour);
    // Columns drawn left-aligned with an indent of half the width of "8" (caption included).
    void SetLeftAligned(int col, bool left = true);

    // The page's drawing hook, asked for every cell (header row and number column included) before it is
    // drawn. It may change the cell's background, text and alignment and return false to let the grid draw
    // it, or draw the whole cell into `rect` itself (FillCell, DrawCellText) and return true.
    using TDrawCellHook = std::function<bool(QPainter& painter, const QRect& rect, TGridCell& cell)>;
    void SetDrawCellHook(TDrawCellHook hook);
    // The two halves of drawing a cell, for hooks that draw their own: fill `rect` with the background, and
    // draw `text` in `font` at the grid's place for it (2 pixels below the top; centred, or indented by half
    // the width of "8" when left-aligned, or from `left` pixels when it is given) in `colour`.
    void FillCell(QPainter& painter, const QRect& rect, const QColor& background) const;
    void DrawCellText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                      const QColor& colour, bool leftAligned = false, int left = -1) const;
    // The system window-text colour cells are written in.
    QColor TextColour() const;

    // Editors: one per editable column, registered in the column's header cell; a data cell can be opened
    // only while it is linked to its column's editor (SG_Edit_Enable).
    void RegisterEditor(int col, QWidget* editor);
    QWidget* ColumnEditor(int col) const;
    QWidget* LinkedEditor(int col, int row) const;
    void LinkCell(int col, int row, QWidget* editor);
    std::vector<QWidget*> Editors() const;

    // The tooltip window that shows descriptions of list items (a window of the grid's own until a page
    // gives the shared one).
    QLabel* ToolTipWindow();
    void SetToolTipWindow(QLabel* window);

    // Draws cell (col, row) into `rect` of `painter` (used by the cells, the headers and the corner).
    void DrawCell(QPainter* painter, const QRect& rect, int col, int row, bool selected) const;

signals:
    // Emitted by SG_Open_Edit before it opens an editor (the users page hides its notice).
    void EditorOpening();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyboardSearch(const QString& search) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TGridSelectionModel;
    void CellAboutToChange();
    void RepaintRow(int row);

    int colCount_;
    int rowCount_;
    int rowHeight_ = 22;
    int tag_ = 0;
    TStringGridModel* model_;
    std::vector<bool> leftAligned_;
    TRowColour rowColour_;
    TDrawCellHook drawCellHook_;
    std::vector<QPointer<QWidget>> columnEditors_;
    std::vector<std::vector<QWidget*>> links_; // [row][col]
    QPointer<QLabel> toolTipWindow_;
    QWidget* corner_ = nullptr;
};
