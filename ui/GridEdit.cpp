/*
 * Implements the grid pages' editor operations. Factories build each kind of cell editor and
 * register it with its column; cells are linked to those editors; and SG_Open_Edit tunes, fills,
 * places and shows the linked editor over the current cell. Tuning hooks live in one map keyed by
 * grid tag. SG_SelectCell closes editors before the current cell changes, and SetTextItems parses
 * set texts such as "1,3-5" for the check lists.
 */
#include "GridEdit.h"

#include "Filters.h"
#include "Help.h"
#include "WholeText.h"

#include <QValidator>

#include <map>

namespace {

// Shows letters in upper case as they are typed or pasted.
class TUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the input in place and always returns Acceptable, so it changes case but never
    // refuses text.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

template <typename T>
T* Register(TStringGrid* grid, int column, T* editor) {
    grid->RegisterEditor(column, editor);
    // The column's tooltip (header and cells) shows whatever hint the page gives the editor.
    AttachColumnHint(grid, column - 1, editor);
    return editor;
}

// The digit and phone edits pass cleanOnChange as true and get the edit filter; the text and hex
// edits get the key filter.
TSGEdit* MakeEdit(TStringGrid* grid, int column, TEditFilter filter, bool cleanOnChange) {
    auto* edit = new TSGEdit(grid, column);
    if (cleanOnChange)
        SetEditFilter(edit, filter);
    else
        SetKeyFilter(edit, filter);
    return Register(grid, column, edit);
}

std::map<int, TSGTuneHook>& TuneHooks() {
    // A function-local static map, built on first use. It holds one hook per grid tag, and a later
    // registration replaces the earlier one.
    static std::map<int, TSGTuneHook> hooks;
    return hooks;
}

// The rectangle an editor opens in: the cell's rectangle in the grid's client area, moved by (+1, +1)
// relative to the grid's parent, one pixel wider and higher.
QRect EditorRect(const TStringGrid* grid, int col, int row) {
    // Example: for a cell at (50, 20) of size 80x18, a contents origin of (1, 1) and the grid at
    // (10, 40) in its parent, the editor gets (60, 60) with size 81x19.
    const QRect cell = grid->CellRect(col, row);
    const QPoint client = cell.topLeft() - grid->contentsRect().topLeft();
    return QRect(grid->pos() + client + QPoint(1, 1), cell.size() + QSize(1, 1));
}

void Present(TStringGrid* grid, QWidget* editor, const QRect& rect) {
    // Editors are created on the grid's parent, as siblings of the grid, so raise() lifts them
    // above it. The focus is set last, after the editor is placed and shown.
    QWidget::setTabOrder(grid, editor);
    editor->setGeometry(rect);
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

} // namespace

TSGEdit* SG_Create_TextEdit(TStringGrid* grid, int column) {
    return MakeEdit(grid, column, TEditFilter::EditText, false);
}

TSGEdit* SG_Create_DigitEdit(TStringGrid* grid, int column) {
    return MakeEdit(grid, column, TEditFilter::EditDigital, true);
}

TSGEdit* SG_Create_HexEdit(TStringGrid* grid, int column) {
    TSGEdit* edit = MakeEdit(grid, column, TEditFilter::EditHex, false);
    edit->setValidator(new TUpperCaseValidator(edit));
    return edit;
}

TSGEdit* SG_Create_PhoneEdit(TStringGrid* grid, int column) {
    return MakeEdit(grid, column, TEditFilter::EditPhoneNumber, true);
}

TSGComboBox* SG_Create_ComboBox(TStringGrid* grid, int column) {
    return Register(grid, column, new TSGComboBox(grid, column));
}

TSGCheckListBox* SG_Create_CheckListBox(TStringGrid* grid, int column) {
    return Register(grid, column, new TSGCheckListBox(grid, column));
}

void SG_Edit_Enable(TSGEditKind kind, TStringGrid* grid, int row, int column) {
    // The cell is unlinked first, so a None kind, or a column whose editor is of another kind,
    // leaves it unlinked.
    grid->LinkCell(column, row, nullptr);
    if (kind == TSGEditKind::None) return;
    QWidget* editor = grid->ColumnEditor(column);
    if (editor && SG_EditKind(editor) == kind) grid->LinkCell(column, row, editor);
}

QWidget* SG_Edit_Get(TSGEditKind kind, TStringGrid* grid, int column) {
    QWidget* editor = grid->ColumnEditor(column);
    return editor && kind != TSGEditKind::None && SG_EditKind(editor) == kind ? editor : nullptr;
}

void SG_Open_Edit(TStringGrid* grid) {
    // Listeners run before the current column and row are read.
    emit grid->EditorOpening();
    const int col = grid->Col();
    const int row = grid->Row();
    QWidget* editor = grid->LinkedEditor(col, row);
    // Row 0 holds the header cells where editors are registered, so only data rows open. The
    // parent is required because editors are placed in it and the check list is sized to its
    // height.
    if (row < 1 || !editor || !grid->parentWidget()) return;
    if (auto* edit = qobject_cast<TSGEdit*>(editor)) RestoreMaxLength(edit); // before the tuning may change it
    const QString tuned = SG_Edit_Tune(grid->Tag(), editor, col, row);
    const QString cell = grid->Cells(col, row);
    QRect rect = EditorRect(grid, col, row);
    grid->LinkCell(col, row, editor);
    if (TSGEditorBase* base = SG_Editor(editor)) base->SetEditRow(row);

    if (auto* edit = qobject_cast<TSGEdit*>(editor)) {
        // An empty tuned text means the cell's text. The opened text is read back from the edit
        // after it is set, so it is the text actually shown.
        SetWholeText(edit, tuned.isEmpty() ? cell : tuned);
        edit->SetOpenedText(edit->text());
        Present(grid, edit, rect);
        edit->selectAll();
    } else if (auto* list = qobject_cast<TSGComboBox*>(editor)) {
        list->setCurrentIndex(list->findText(cell, Qt::MatchExactly | Qt::MatchCaseSensitive));
        list->BeginOpening();
        // Read before Present: if the list already had the focus, setFocus brings no focus-in,
        // whose handler would otherwise drop the list down, so it is dropped down here instead.
        const bool hadFocus = list->hasFocus();
        Present(grid, list, rect);
        if (hadFocus) list->DropDownSoon();
    } else if (auto* checks = qobject_cast<TSGCheckListBox*>(editor)) {
        const int cellHeight = grid->CellRect(col, row).height();
        // Example: with the parent 400 high and a cell 20 high the limit is 190. Twelve items of
        // 18 make 12*18+4 = 220, so the list is cut to 190 and shown in two columns. A top at 250
        // would end at 440, past the parent, so it moves up by 170 to 80, its bottom level with
        // the cell's bottom at 270.
        const int limit = (grid->parentWidget()->height() - cellHeight) / 2;
        int height = checks->count() * checks->ItemHeight() + 4;
        int columns = checks->Columns();
        if (height > limit) {
            height = limit;
            columns = 2;
        }
        rect.setHeight(height);
        if (rect.top() + height > grid->parentWidget()->height()) rect.translate(0, -(height - cellHeight));
        // The geometry is set before ShowColumns because the two-column grid size is computed from
        // the viewport's width.
        checks->setGeometry(rect);
        checks->ShowColumns(columns);
        Set_CheckListBox(cell, QStringLiteral(","), checks, QStringLiteral("-"));
        // The first item becomes current when none is, so the keyboard has an item to act on; an
        // empty list is left as it is.
        if (checks->count() > 0 && checks->currentRow() < 0) checks->setCurrentRow(0);
        Present(grid, checks, rect);
    }
}

void SG_SelectCell(TStringGrid* grid) {
    // Taking the focus first lets the open editor's focus-out emit Exit while it is still shown. A
    // dropped-down list is closed before its box is hidden.
    if (grid->isVisible()) grid->setFocus(Qt::OtherFocusReason);
    for (QWidget* editor : grid->Editors()) {
        if (!editor->isVisible()) continue;
        if (auto* list = qobject_cast<TSGComboBox*>(editor); list && list->view()->isVisible()) list->CloseList();
        editor->hide();
    }
}

void SG_Set_TuneHook(int tag, TSGTuneHook hook) {
    // An empty hook removes the tag's entry, and that grid is no longer tuned.
    if (hook)
        TuneHooks()[tag] = std::move(hook);
    else
        TuneHooks().erase(tag);
}

QString SG_Edit_Tune(int tag, QWidget* editor, int column, int row) {
    const auto found = TuneHooks().find(tag);
    return found == TuneHooks().end() ? QString() : found->second(editor, column, row);
}

std::vector<int> SetTextItems(const QString& text, const QString& separator, int count, const QString& rangeMark) {
    std::vector<bool> marked(size_t(std::max(count, 0)), false);
    auto mark = [&](int n) {
        if (n >= 1 && n <= count) marked[size_t(n - 1)] = true;
    };
    // The separator is appended, so every piece, the last one included, ends in one, and indexOf
    // finds it until rest is empty. An empty separator parses nothing.
    QString rest = separator.isEmpty() ? QString() : text + separator;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(separator);
        const QString piece = rest.left(end);
        // An empty piece ends the parsing: in "1,,3" only item 1 is checked.
        if (piece.isEmpty()) break;
        const qsizetype at = rangeMark.isEmpty() ? -1 : piece.indexOf(rangeMark);
        // A range needs text before its mark. "-2" is read as the single number -2 and, like text
        // that is not a number (read as 0), checks nothing.
        if (at > 0) {
            const int first = piece.left(at).trimmed().toInt();
            const int last = std::min(piece.mid(at + rangeMark.size()).trimmed().toInt(), count);
            // Example: "1,3-5" in a list of 4 gives the pieces "1" and "3-5". The range is cut to
            // 3..4, so the result is 1, 3, 4.
            for (int n = std::max(first, 1); n <= last; ++n) mark(n);
        } else {
            mark(piece.trimmed().toInt());
        }
        rest = rest.mid(end + separator.size());
    }
    std::vector<int> items;
    for (int n = 1; n <= count; ++n)
        if (marked[size_t(n - 1)]) items.push_back(n);
    return items;
}

void Set_CheckListBox(const QString& text, const QString& separator, QListWidget* list, const QString& rangeMark) {
    if (!list) return;
    const int count = list->count();
    for (int i = 0; i < count; ++i) list->item(i)->setCheckState(Qt::Unchecked);
    // Every number from SetTextItems lies in 1..count, so item(n - 1) always exists.
    for (int n : SetTextItems(text, separator, count, rangeMark)) list->item(n - 1)->setCheckState(Qt::Checked);
}
