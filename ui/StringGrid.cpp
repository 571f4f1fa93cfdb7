/*
 * Builds the table grid as a QTableView over a model that stores every cell, fixed row and column
 * included, but shows the view only the data cells. The headers, the item delegate and the corner
 * button all paint through DrawCell, so one set of rules (row colour, selection, alignment,
 * drawing hook) covers every cell. A replacement selection model calls SG_SelectCell before the
 * current cell moves, and Enter, space or a double click call SG_Open_Edit. Grid coordinates (col,
 * row) map to model index (row - 1, col - 1) throughout.
 */
#include "StringGrid.h"

#include "GridEdit.h"

#include "Cp1251.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

// Only the first "|" splits the text: for "a|b|c" the name is "a" and CellDescription gives "b|c";
// a text without a bar is returned whole by both.
QString CellName(const QString& text) {
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? text : text.left(bar);
}

QString CellDescription(const QString& text) {
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? text : text.mid(bar + 1);
}

QString CellText(const std::string& cp1251) { return QString::fromStdU16String(Utf16FromCp1251(cp1251)); }

// The QString's UTF-16 buffer is viewed in place as a u16string_view for the conversion; the view
// is used only for the duration of the call.
std::string CellBytes(const QString& text) {
    return Cp1251FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
}

// Every cell's text, fixed ones included; the view sees the data cells only.
class TStringGridModel : public QAbstractTableModel {
public:
    // cells_ is indexed [row][col] and covers every row and column, the header row and the number
    // column included.
    TStringGridModel(int cols, int rows, QObject* parent)
        : QAbstractTableModel(parent), cols_(cols), rows_(rows),
          cells_(size_t(rows), std::vector<QString>(size_t(cols))) {}

    // Both counts leave out the fixed row and column: a grid of 5 columns and 10 rows shows 4 x 9
    // data cells to the view.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : rows_ - 1;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : cols_ - 1;
    }
    // Only DisplayRole is answered; model index (r, c) reads stored cell (c + 1, r + 1), so the
    // view's (0, 0) is grid cell (1, 1).
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) return {};
        return Get(index.column() + 1, index.row() + 1);
    }
    // The flags leave out ItemIsEditable, so the view never opens an editor of its own.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    bool Contains(int col, int row) const { return col >= 0 && col < cols_ && row >= 0 && row < rows_; }
    // A read out of range gives an empty string, and Set ignores a write out of range.
    QString Get(int col, int row) const { return Contains(col, row) ? cells_[size_t(row)][size_t(col)] : QString(); }
    void Set(int col, int row, const QString& text) {
        if (!Contains(col, row)) return;
        cells_[size_t(row)][size_t(col)] = text;
        // Cells of the fixed row or column have no model index, so no dataChanged is emitted for
        // them; SetCells repaints the headers instead.
        if (col >= 1 && row >= 1) {
            const QModelIndex i = index(row - 1, col - 1);
            emit dataChanged(i, i);
        }
    }

private:
    int cols_;
    int rows_;
    std::vector<std::vector<QString>> cells_;
};

// Runs SG_SelectCell before the current cell changes, so that an open editor commits to its own row.
class TGridSelectionModel : public QItemSelectionModel {
public:
    TGridSelectionModel(TStringGrid* grid, QAbstractItemModel* model) : QItemSelectionModel(model, grid), grid_(grid) {}
    // The hook runs only when the current index really changes, and before the base class moves
    // it, so Row() and Col() still name the old cell while SG_SelectCell runs.
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override {
        if (index != currentIndex()) grid_->CellAboutToChange();
        QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    TStringGrid* grid_;
};

namespace {

// The style's table grid-line colour, so the lines drawn by the headers and the corner match those
// the view draws between data cells.
QColor GridLineColour(const QWidget* w) {
    QStyleOption opt;
    opt.initFrom(w);
    return QColor(QRgb(w->style()->styleHint(QStyle::SH_Table_GridLineColor, &opt, w)));
}

// The header row and the number column, drawn as grid cells.
class TGridHeader : public QHeaderView {
public:
    TGridHeader(Qt::Orientation o, TStringGrid* grid) : QHeaderView(o, grid), grid_(grid) {}

protected:
    // Horizontal section `logical` is grid cell (logical + 1, 0), vertical section `logical` is
    // (0, logical + 1). The cell is drawn one pixel short on the right and bottom, and those edges
    // become grid lines, using the extra pixel that SetColWidth and SetRowHeight add.
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override {
        const bool row0 = orientation() == Qt::Horizontal;
        painter->save();
        grid_->DrawCell(painter, rect.adjusted(0, 0, -1, -1), row0 ? logical + 1 : 0, row0 ? 0 : logical + 1, false);
        painter->setPen(GridLineColour(grid_));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }

private:
    TStringGrid* grid_;
};

class TGridDelegate : public QStyledItemDelegate {
public:
    explicit TGridDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    // The style's own item painting is not used; the selected state is passed on, and DrawCell
    // narrows it further to the focused grid's current row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        grid_->DrawCell(painter, option.rect, index.column() + 1, index.row() + 1,
                        option.state.testFlag(QStyle::State_Selected));
    }

private:
    TStringGrid* grid_;
};

} // namespace

// Counts below 2 are raised to 2, so there is at least one data row and column: (1, 1) gives a
// grid with one data cell.
TStringGrid::TStringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableView(parent), colCount_(std::max(colCount, 2)), rowCount_(std::max(rowCount, 2)) {
    model_ = new TStringGridModel(colCount_, rowCount_, this);
    setHorizontalHeader(new TGridHeader(Qt::Horizontal, this));
    setVerticalHeader(new TGridHeader(Qt::Vertical, this));
    setModel(model_);
    // setModel made a default selection model; it is replaced by one that calls SG_SelectCell, and
    // the old one is deleted here because setSelectionModel does not delete it.
    QItemSelectionModel* initial = selectionModel();
    setSelectionModel(new TGridSelectionModel(this, model_));
    delete initial;
    setItemDelegate(new TGridDelegate(this));

    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(17);
    f.setBold(true);
    setFont(f);
    // With no edit triggers, clicks and typing never open the view's editor; keyPressEvent and
    // mouseDoubleClickEvent go to SG_Open_Edit instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Fixed sections take their sizes only from SetColWidth and SetRowHeight; clicking a header
    // neither selects nor highlights anything.
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setMinimumSectionSize(1);
        // Beyond the last row or column the grid shows its window colour, as the empty part of the cells.
        QPalette pal = h->palette();
        pal.setColor(QPalette::Button, palette().color(QPalette::Base));
        pal.setColor(QPalette::Window, palette().color(QPalette::Base));
        h->setPalette(pal);
    }
    horizontalHeader()->setStretchLastSection(false);

    // The number column holds "r" in row r for r from 1 to rowCount - 1; a grid of 4 rows numbers
    // rows 1 to 3.
    model_->Set(0, 0, QStringLiteral("№"));
    for (int row = 1; row < rowCount_; ++row)
        model_->Set(0, row, QString::number(row));
    // These tables are sized with the fixed row and column counted, so they are indexed directly
    // by grid coordinates.
    leftAligned_.assign(size_t(colCount_), false);
    columnEditors_.resize(size_t(colCount_));
    links_.assign(size_t(rowCount_), std::vector<QWidget*>(size_t(colCount_), nullptr));
    // Each width gets one pixel for the grid line: 64 becomes a 65-pixel section.
    for (int col = 0; col < colCount_; ++col)
        SetColWidth(col, 64);
    SetRowHeight(22);

    // The corner cell ("№") is the view's corner button, drawn as a header cell.
    if (auto* corner = findChild<QAbstractButton*>()) {
        // The filter lets eventFilter paint the corner as cell (0, 0); without such a button
        // corner_ stays null and CellRect gives no rectangle for that cell.
        corner_ = corner;
        corner->installEventFilter(this);
    }
    // Nothing was current before, so this already passes through TGridSelectionModel and runs
    // SG_SelectCell once during construction.
    selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::ClearAndSelect);
}

TStringGrid::~TStringGrid() = default;

QString TStringGrid::Cells(int col, int row) const { return model_->Get(col, row); }

// The fixed cells are not part of the view's data: a change in row 0 repaints the horizontal
// header and the corner, one in column 0 the vertical header, and (0, 0) repaints both.
void TStringGrid::SetCells(int col, int row, const QString& text) {
    model_->Set(col, row, text);
    if (row == 0) {
        horizontalHeader()->viewport()->update();
        if (corner_) corner_->update();
    }
    if (col == 0) verticalHeader()->viewport()->update();
}

// Column 0 is the vertical header's width, column c >= 1 is header section c - 1; both get +1 for
// the grid line, which ColWidth subtracts again, so SetColWidth(c, 80) reads back as 80.
void TStringGrid::SetColWidth(int col, int width) {
    if (col < 0 || col >= colCount_) return;
    if (col == 0)
        verticalHeader()->setFixedWidth(width + 1);
    else
        horizontalHeader()->resizeSection(col - 1, width + 1);
}

int TStringGrid::ColWidth(int col) const {
    if (col == 0) return verticalHeader()->width() - 1;
    return horizontalHeader()->sectionSize(col - 1) - 1;
}

// The horizontal header's height is row 0's height, so the header row always matches the data
// rows.
void TStringGrid::SetRowHeight(int height) {
    rowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height + 1);
    for (int r = 0; r < rowCount_ - 1; ++r)
        verticalHeader()->resizeSection(r, height + 1);
    horizontalHeader()->setFixedHeight(height + 1);
}

// With no current index both Col and Row report 1, the first data cell.
int TStringGrid::Col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 1;
}

int TStringGrid::Row() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 1;
}

void TStringGrid::SetCurrentCell(int col, int row) {
    const QModelIndex i = CellIndex(col, row);
    if (i.isValid()) selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

// Invalid for row or column 0 and for anything beyond the counts, which is how callers tell data
// cells from fixed ones.
QModelIndex TStringGrid::CellIndex(int col, int row) const {
    if (col < 1 || row < 1 || col >= colCount_ || row >= rowCount_) return {};
    return model_->index(row - 1, col - 1);
}

// Data cells come from visualRect shifted by the viewport's offset, header cells from the section
// positions shifted by the header's offset, so every result is in the grid's coordinates and one
// pixel short on each axis, leaving out the grid line.
QRect TStringGrid::CellRect(int col, int row) const {
    if (const QModelIndex i = CellIndex(col, row); i.isValid())
        return visualRect(i).translated(viewport()->geometry().topLeft());
    if (row == 0 && col >= 1 && col < colCount_) {
        const QHeaderView* h = horizontalHeader();
        return QRect(h->sectionViewportPosition(col - 1), 0, h->sectionSize(col - 1) - 1, h->height() - 1)
            .translated(h->geometry().topLeft());
    }
    if (col == 0 && row >= 1 && row < rowCount_) {
        const QHeaderView* h = verticalHeader();
        return QRect(0, h->sectionViewportPosition(row - 1), h->width() - 1, h->sectionSize(row - 1) - 1)
            .translated(h->geometry().topLeft());
    }
    if (col == 0 && row == 0 && corner_) return corner_->geometry().adjusted(0, 0, -1, -1);
    return {};
}

void TStringGrid::SetRowColour(TRowColour colour) {
    // RepaintRow repaints the whole grid whatever its argument, so every row takes up the new
    // colours.
    rowColour_ = std::move(colour);
    RepaintRow(-1);
}

void TStringGrid::SetLeftAligned(int col, bool left) {
    // A column out of range is ignored, but the grid still repaints.
    if (col >= 0 && col < colCount_) leftAligned_[size_t(col)] = left;
    RepaintRow(-1);
}

void TStringGrid::RegisterEditor(int col, QWidget* editor) {
    // Held as QPointer, so a deleted editor reads back as null, and ColumnEditor and Editors skip
    // it.
    if (col >= 0 && col < colCount_) columnEditors_[size_t(col)] = editor;
}

QWidget* TStringGrid::ColumnEditor(int col) const {
    return col >= 0 && col < colCount_ ? columnEditors_[size_t(col)].data() : nullptr;
}

// A link counts only while it points at the column's current registered editor; a link to an
// earlier or deleted editor gives nullptr.
QWidget* TStringGrid::LinkedEditor(int col, int row) const {
    if (col < 1 || row < 1 || col >= colCount_ || row >= rowCount_) return nullptr;
    QWidget* linked = links_[size_t(row)][size_t(col)];
    return linked && linked == ColumnEditor(col) ? linked : nullptr;
}

void TStringGrid::LinkCell(int col, int row, QWidget* editor) {
    if (col < 1 || row < 1 || col >= colCount_ || row >= rowCount_) return;
    links_[size_t(row)][size_t(col)] = editor;
}

std::vector<QWidget*> TStringGrid::Editors() const {
    std::vector<QWidget*> editors;
    for (const QPointer<QWidget>& e : columnEditors_)
        if (e) editors.push_back(e.data());
    return editors;
}

// Created on first use as a tooltip-style label owned by the grid. A window given through
// SetToolTipWindow is returned instead, and if the held window is deleted the QPointer turns null
// and a new one is made on the next call.
QLabel* TStringGrid::ToolTipWindow() {
    if (!toolTipWindow_) {
        auto* tip = new QLabel(this, Qt::ToolTip);
        tip->setObjectName(QStringLiteral("ToolTipWindow"));
        tip->setAutoFillBackground(true);
        tip->setPalette(QToolTip::palette());
        toolTipWindow_ = tip;
    }
    return toolTipWindow_;
}

void TStringGrid::SetToolTipWindow(QLabel* window) { toolTipWindow_ = window; }

void TStringGrid::SetDrawCellHook(TDrawCellHook hook) {
    drawCellHook_ = std::move(hook);
    RepaintRow(-1);
}

void TStringGrid::FillCell(QPainter& painter, const QRect& rect, const QColor& background) const {
    painter.fillRect(rect, background);
}

// With left < 0 the offset is computed: left-aligned text starts half the width of "8" in the
// grid's font, other text is centred using `font`, so a 40-pixel text in a 64-pixel cell starts at
// 12. The baseline sits 2 pixels plus the ascent below the top.
void TStringGrid::DrawCellText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                               const QColor& colour, bool leftAligned, int left) const {
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetrics fm(font);
    int x = left;
    if (x < 0)
        x = leftAligned ? QFontMetrics(this->font()).horizontalAdvance(QLatin1Char('8')) / 2
                        : (rect.width() - fm.horizontalAdvance(text)) / 2;
    painter.drawText(QPoint(rect.left() + x, rect.top() + 2 + fm.ascent()), text);
}

QColor TStringGrid::TextColour() const { return palette().color(QPalette::WindowText); }

void TStringGrid::DrawCell(QPainter* painter, const QRect& rect, int col, int row, bool selected) const {
    painter->save();
    // The clip keeps long texts and a hook's drawing inside `rect`.
    painter->setClipRect(rect);
    TGridCell cell;
    cell.col = col;
    cell.row = row;
    // Yellow needs all four: the view's selected state, a data cell, the grid's focus, and the
    // current row, so an unfocused grid shows no highlight.
    cell.selected = selected && col >= 1 && row >= 1 && hasFocus() && row == Row();
    // Row 0 takes the header colour; the number column takes its row's colour like the data cells,
    // and an invalid colour from the colour function falls back to the base colour.
    if (row == 0) {
        cell.background = palette().color(QPalette::Button);
    } else if (cell.selected) {
        cell.background = kSelectedCellColour;
    } else {
        if (rowColour_) cell.background = rowColour_(row);
        if (!cell.background.isValid()) cell.background = palette().color(QPalette::Base);
    }
    cell.text = CellName(Cells(col, row));
    cell.leftAligned = col >= 0 && col < colCount_ && leftAligned_[size_t(col)];
    // A hook returning true has drawn the cell itself; otherwise the cell is drawn from its
    // fields, which the hook may have changed.
    if (!drawCellHook_ || !drawCellHook_(*painter, rect, cell)) {
        FillCell(*painter, rect, cell.background);
        DrawCellText(*painter, rect, cell.text, font(), TextColour(), cell.leftAligned);
    }
    painter->restore();
}

void TStringGrid::RepaintRow(int) {
    viewport()->update();
    verticalHeader()->viewport()->update();
    horizontalHeader()->viewport()->update();
}

void TStringGrid::CellAboutToChange() { SG_SelectCell(this); }

// Enter, Return or space without Ctrl or Alt open the editor instead of reaching the view; Shift
// does not prevent it.
void TStringGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        SG_Open_Edit(this);
        return;
    }
    QTableView::keyPressEvent(event);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handler runs first, so the clicked cell is current before SG_Open_Edit opens its
    // editor.
    QTableView::mouseDoubleClickEvent(event);
    SG_Open_Edit(this);
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Repainted because the yellow highlight depends on hasFocus.
    viewport()->update();
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void TStringGrid::keyboardSearch(const QString&) {} // typing a letter does not jump to a cell

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
    // The corner button is painted entirely here as cell (0, 0) with its right and bottom grid
    // lines; returning true keeps the button's own painting from running.
    if (watched == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        const QRect r = corner_->rect();
        DrawCell(&painter, r.adjusted(0, 0, -1, -1), 0, 0, false);
        painter.setPen(GridLineColour(this));
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}
