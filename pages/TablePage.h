#pragma once
// The base of the table pages (zones, relays, users, SMS, SMS-К, GSM): a string grid built from column
// descriptors, one in-cell editor per editable column, and the operations every table page shares, written
// once: redraw from the configuration, storing a cell the moment its editor is left, the unload step's
// rules, and the check loop over the page's registered rules (CheckRunner.h).
//
// A page describes each data column once: its editor (kind, filter, maximum length, hint), the accessor that
// reads the cell's value from the configuration, the commit that stores the editor's value, the type table of
// a list column and the has-a-value rule (a zone without delay has an empty delay cell that cannot be opened).
// After a commit the row is redrawn from the configuration, so every cell shows what was stored and the row
// repaints in its new type colour. What is the page's own (other controls, a drawing hook, a tuning hook, a
// save rule with a notice) it adds itself.
#include "Page.h"

#include "Filters.h"

#include "TypeTables.h"

#include <QRect>

#include <functional>
#include <optional>
#include <vector>

class TStringGrid;

enum class TColumnEditor { None, Text, Digit, Hex, Phone, List, CheckList };

struct TTableColumn {
    QString caption{};
    int width = 64;
    TColumnEditor editor = TColumnEditor::None;
    QString editorName{};                   // the editor's objectName
    int maxLength = 0;                    // text editors; 0 leaves the toolkit's
    std::optional<TEditFilter> keyFilter{}; // replaces the key filter of the editor's kind
    int hint = 0;                         // the editor's hint, also the column's tooltip
    bool leftAligned = false;             // drawn with an indent of half the width of "8", caption included

    // List columns: the rows whose texts are the list items, in order (a list item's position is its place
    // here); the cell shows the text of the row's stored code (empty when no row has it).
    std::function<std::vector<TypeRow>()> types{};
    // List and digit columns: the stored code or number of `row`, and its commit (a list left without a
    // choice stores nothing; an emptied digit editor stores 0).
    std::function<int(int row)> number{};
    std::function<void(int row, int value)> saveNumber{};
    // Text, hexadecimal, phone and check-list columns: the cell's text and its commit (a check list commits
    // the numbers of its checked items through saveChecked; its cell holds their set text).
    std::function<QString(int row)> text{};
    std::function<void(int row, const QString& text)> saveText{};
    std::function<void(int row, const std::vector<int>& checked)> saveChecked{};
    // The has-a-value rule: the cell holds a value and can be opened only while it holds (empty: always).
    std::function<bool(int row)> hasValue{};
};

struct TTableLayout {
    QString gridName{};
    QRect geometry{};
    int rows = 1;        // data rows
    int gridHint = 0;
    int rowHeight = 22;
    int tag = 0;         // the grid tag that selects an editor tuning hook (SG_Edit_Tune)
    std::vector<TTableColumn> columns{}; // columns 1.., after the number column "№" (37 wide)
};

class TTablePage : public TPage {
    Q_OBJECT
public:
    TTablePage(IFrame& frame, TPageId page, int hint, int focusSlot, QWidget* parent = nullptr);

    // Redraw: the table from the configuration. UnLoad: the page's unload rules (CheckRunner.h), then the
    // table redrawn. Check: the page's registered rules through the shared check loop.
    void Redraw() override { RedrawTable(); }
    void UnLoad() override { UnLoadTable(); }

    TStringGrid* Grid() const { return grid_; }
    // The in-cell editor of data column `col` (nullptr for a column without one).
    QWidget* Editor(int col) const;

    // Rewrites every cell of `row` from the configuration and links each to its editor while it holds a
    // value; the whole row repaints.
    void RedrawRow(int row);

protected:
    // Builds the grid, its captions and editors, and connects each editor's exit to the column's commit.
    TStringGrid* CreateTable(TTableLayout layout);
    void RedrawTable();
    void UnLoadTable();
    // Refills a list column's items from its type rows (a page whose rows depend on another value).
    void RebuildListItems(int col);
    // Stores the value of column `col`'s editor into row `row`, then redraws the row.
    void CommitEditor(int col);
    // "Исправить" on a table failure: the page and its grid forward, cell (field, index) current.
    void ShowFailure(const TCheckFailure& failure) override;

    const TTableColumn& Column(int col) const { return layout_.columns[size_t(col - 1)]; }

private:
    TStringGrid* grid_ = nullptr;
    TTableLayout layout_;
};
