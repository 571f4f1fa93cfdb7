/*
 * Turns a TTableLayout into a grid: column 0 numbers the rows and row 0 holds the captions. Each
 * layout column gets an editor and callbacks that read the device (text, number, types, hasValue)
 * or store into it (saveText, saveNumber, saveChecked). CreateTable wires each editor's exit to
 * CommitEditor, which hands the edited value to the page's save callback. The pages' callbacks
 * store the value and call RedrawRow, which rebuilds the cells from the read callbacks.
 * UnLoadTable runs the page's rules on the device, and ShowFailure moves to the cell that a check
 * reports.
 */
#include "TablePage.h"

#include "GridEdit.h"
#include "Help.h"

#include "CheckRunner.h"

namespace {

// Every line-edit kind (Text, Digit, Hex, Phone) maps to Edit.
TSGEditKind KindOf(TColumnEditor editor) {
    switch (editor) {
    case TColumnEditor::None: return TSGEditKind::None;
    case TColumnEditor::List: return TSGEditKind::ComboBox;
    case TColumnEditor::CheckList: return TSGEditKind::CheckListBox;
    default: return TSGEditKind::Edit;
    }
}

QWidget* CreateEditor(TStringGrid* grid, int col, const TTableColumn& column) {
    TSGEdit* edit = nullptr;
    switch (column.editor) {
    case TColumnEditor::None: return nullptr;
    // List and check-list editors return at once, so maxLength and keyFilter apply only to line
    // edits.
    case TColumnEditor::List: return SG_Create_ComboBox(grid, col);
    case TColumnEditor::CheckList: return SG_Create_CheckListBox(grid, col);
    case TColumnEditor::Text: edit = SG_Create_TextEdit(grid, col); break;
    case TColumnEditor::Digit: edit = SG_Create_DigitEdit(grid, col); break;
    case TColumnEditor::Hex: edit = SG_Create_HexEdit(grid, col); break;
    case TColumnEditor::Phone: edit = SG_Create_PhoneEdit(grid, col); break;
    }
    if (column.maxLength > 0) edit->setMaxLength(column.maxLength);
    if (column.keyFilter) SetKeyFilter(edit, *column.keyFilter);
    return edit;
}

} // namespace

TTablePage::TTablePage(IFrame& frame, TPageId page, int hint, int focusSlot, QWidget* parent)
    : TPage(frame, page, hint, focusSlot, parent) {}

TStringGrid* TTablePage::CreateTable(TTableLayout layout) {
    layout_ = std::move(layout);
    // One extra column holds the row numbers and one extra row the captions, so three layout
    // columns and four rows give a 4 by 5 grid.
    const int cols = int(layout_.columns.size()) + 1;
    grid_ = new TStringGrid(cols, layout_.rows + 1, this);
    grid_->setObjectName(layout_.gridName);
    grid_->setGeometry(layout_.geometry);
    grid_->SetToolTipWindow(Frame().ToolTipWindow());
    grid_->SetTag(layout_.tag);
    if (layout_.rowHeight != grid_->RowHeight()) grid_->SetRowHeight(layout_.rowHeight);
    grid_->SetColWidth(0, 37);
    AttachHint(grid_, layout_.gridHint);
    for (int col = 1; col < cols; ++col) {
        const TTableColumn& column = Column(col);
        grid_->SetColWidth(col, column.width);
        grid_->SetCells(col, 0, column.caption);
        grid_->SetLeftAligned(col, column.leftAligned);
        QWidget* editor = CreateEditor(grid_, col, column);
        if (!editor) continue;
        editor->setObjectName(column.editorName);
        AttachHint(editor, column.hint);
        // col is captured by value, so each editor commits its own column.
        SG_OnExit(editor, this, [this, col] { CommitEditor(col); });
        // The list is filled once here, and CommitEditor relies on item i standing for types()[i].
        if (column.editor == TColumnEditor::List) RebuildListItems(col);
    }
    return grid_;
}

QWidget* TTablePage::Editor(int col) const { return grid_ ? grid_->ColumnEditor(col) : nullptr; }

void TTablePage::RebuildListItems(int col) {
    auto* list = qobject_cast<QComboBox*>(Editor(col));
    if (!list || !Column(col).types) return;
    // The blocker keeps clear and addItem from emitting the combo's change signals.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const TypeRow& row : Column(col).types())
        list->addItem(CellText(row.text));
}

void TTablePage::RedrawRow(int row) {
    // Data rows run from 1 to RowCount-1, so the header row and out-of-range rows are ignored.
    if (!grid_ || row < 1 || row >= grid_->RowCount()) return;
    for (int col = 1; col < grid_->ColCount(); ++col) {
        const TTableColumn& column = Column(col);
        // Without a hasValue callback, a cell always holds a value.
        const bool holds = !column.hasValue || column.hasValue(row);
        QString text;
        // A List cell shows the text of the table entry whose code matches, and an unknown code
        // leaves it empty. In other columns text wins over number, so a number-only column shows
        // 30 as "30".
        if (holds && column.editor == TColumnEditor::List && column.number && column.types) {
            const int code = column.number(row);
            for (const TypeRow& type : column.types())
                if (type.code == code) {
                    text = CellText(type.text);
                    break;
                }
        } else if (holds && column.text) {
            text = column.text(row);
        } else if (holds && column.number) {
            text = QString::number(column.number(row));
        }
        grid_->SetCells(col, row, text);
        // A cell without a value is left empty, and its editor is enabled with kind None for that
        // row.
        SG_Edit_Enable(holds ? KindOf(column.editor) : TSGEditKind::None, grid_, row, col);
    }
    // The number column is rewritten too, so that the whole row repaints in its colour.
    grid_->SetCells(0, row, grid_->Cells(0, row));
}

void TTablePage::RedrawTable() {
    if (!grid_) return;
    for (int row = 1; row < grid_->RowCount(); ++row)
        RedrawRow(row);
}

void TTablePage::UnLoadTable() {
    for (const TPageRules& rules : PageRulesTable())
        if (rules.page == PageId() && rules.unload) rules.unload(Device());
    RedrawTable();
}

void TTablePage::CommitEditor(int col) {
    QWidget* editor = Editor(col);
    const TTableColumn& column = Column(col);
    const int row = SG_EditRow(editor);
    // An editor that is not placed on a data row stores nothing.
    if (row < 1) return;
    if (auto* edit = qobject_cast<TSGEdit*>(editor)) {
        const QString value = edit->text();
        // Left as it opened, the cell keeps its value exactly as loaded or stored: nothing is stored again.
        if (value == edit->OpenedText()) {
            edit->hide();
            RedrawRow(row);
            return;
        }
        // An empty Digit field stores 0, and QString::toInt also gives 0 for text it cannot read.
        // A Digit column without saveNumber falls through to saveText.
        if (column.editor == TColumnEditor::Digit && column.saveNumber)
            column.saveNumber(row, value.isEmpty() ? 0 : value.toInt());
        else if (column.saveText)
            column.saveText(row, value);
        edit->hide();
    } else if (auto* list = qobject_cast<TSGComboBox*>(editor)) {
        // A list opened on a code the table does not know has no selection: the stored code stays.
        const int position = list->currentIndex() + 1;
        const std::vector<TypeRow> types = column.types ? column.types() : std::vector<TypeRow>{};
        if (position >= 1 && position <= int(types.size()) && column.saveNumber)
            column.saveNumber(row, types[size_t(position - 1)].code);
    } else if (auto* checks = qobject_cast<TSGCheckListBox*>(editor)) {
        // Marks as the cell's set text put them store nothing: members the list has no item for (a key number
        // beyond the users) are kept until the user changes the set.
        const std::vector<int> opened =
            SetTextItems(grid_->Cells(col, row), QStringLiteral(","), checks->count(), QStringLiteral("-"));
        // The set is stored only when the checked items differ from those parsed out of the cell.
        if (column.saveChecked && checks->CheckedItems() != opened) column.saveChecked(row, checks->CheckedItems());
    }
    RedrawRow(row);
    // A check list stays open: its marks show what was stored.
    if (auto* checks = qobject_cast<TSGCheckListBox*>(editor); checks && checks->isVisible())
        Set_CheckListBox(grid_->Cells(col, row), QStringLiteral(","), checks, QStringLiteral("-"));
}

void TTablePage::ShowFailure(const TCheckFailure& failure) {
    Frame().GotoItem(this, grid_);
    // failure.field is used as the column and failure.index as the row.
    grid_->SetCurrentCell(failure.field, failure.index);
}
