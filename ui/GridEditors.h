#pragma once
// The in-cell editors of the string grids: a single-line edit (text, digits, hexadecimal digits, phone
// numbers), a drop-down list with fixed choices and a list of check boxes. Each belongs to one grid and one
// column, is created hidden and shown only while open (GridEdit.h opens them).
//
// Closing: Enter and Esc give the focus back to the grid and hide the editor; Esc does not cancel. Whenever
// the editor loses the focus to anything but its own pop-ups, it emits Exit(), the column's commit: the page
// stores the editor's value then. A mouse click outside an open edit or check list closes it the same way.
// The drop-down list drops down as soon as it takes the focus; closing its list closes the editor, except
// the close-up that the release of an opening double click causes.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include <functional>
#include <vector>

class TStringGrid;

// The editors' own background.
inline const QColor kEditorColour{255, 255, 0};
// The closed box of the drop-down list.
inline const QColor kListBoxColour{255, 255, 150};

enum class TSGEditKind { None, Edit, ComboBox, CheckListBox };

// What every in-cell editor keeps, whatever widget it is: its kind, its grid and column, and the row it was
// last opened on. A mouse press outside an open edit or check list sends it Esc (close and commit).
class TSGEditorBase {
public:
    TSGEditorBase(QWidget* self, TStringGrid* grid, int column, TSGEditKind kind);
    virtual ~TSGEditorBase() = default;
    TSGEditorBase(const TSGEditorBase&) = delete;
    TSGEditorBase& operator=(const TSGEditorBase&) = delete;

    TSGEditKind Kind() const { return kind_; }
    TStringGrid* Grid() const { return grid_; }
    int Column() const { return column_; }
    int EditRow() const { return row_; }
    void SetEditRow(int row) { row_ = row; }

protected:
    // Editors that close on a click outside them arm the watch while shown.
    void WatchClicksOutside();
    void ArmClickOutside(bool on);

private:
    QWidget* self_;
    TStringGrid* grid_;
    int column_;
    TSGEditKind kind_;
    int row_ = 0;
    QObject* clickOutside_ = nullptr;
};

// The editor base of a grid editor (nullptr for other widgets).
TSGEditorBase* SG_Editor(QWidget* editor);
const TSGEditorBase* SG_Editor(const QWidget* editor);

// Kind, grid, column and the row last opened of any grid editor (None / nullptr / 0 for other widgets).
TSGEditKind SG_EditKind(const QWidget* editor);
TStringGrid* SG_EditGrid(const QWidget* editor);
int SG_EditColumn(const QWidget* editor);
int SG_EditRow(const QWidget* editor);

// Closes an open editor: the focus goes back to its grid (which makes the editor emit Exit()) and the editor
// is hidden.
void SG_CloseEdit(QWidget* editor);
// Runs `commit` whenever the editor emits Exit() (the column's commit), for any kind of editor.
void SG_OnExit(QWidget* editor, QObject* context, std::function<void()> commit);

class TSGEdit : public QLineEdit, public TSGEditorBase {
    Q_OBJECT
public:
    TSGEdit(TStringGrid* grid, int column);

    // The text the editor showed when it was last opened: left with this text, the cell was not changed.
    const QString& OpenedText() const { return openedText_; }
    void SetOpenedText(const QString& text) { openedText_ = text; }

signals:
    void Exit();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString openedText_;
};

class TSGComboBox : public QComboBox, public TSGEditorBase {
    Q_OBJECT
public:
    TSGComboBox(TStringGrid* grid, int column);

    // Starts a new opening of the editor: what an earlier opening left pending becomes void, and the one-shot
    // reopen counter is set to 1.
    void BeginOpening() {
        ++opening_;
        reopen_ = 1;
    }
    // Closes the list for good (another cell is being selected): nothing pending, no reopening.
    void CloseList();

    // Drops the list down once the event that opened the editor has been handled.
    void DropDownSoon();
    void showPopup() override;
    void hidePopup() override;

signals:
    void Exit();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowDescription(int item);
    void HideDescription();

    int opening_ = 0;
    // One-shot reopen counter: the list that drops down on opening survives its first close-up when the
    // release of the double click that opened the editor is what closes it. The user's first press or key
    // in the list spends it.
    int reopen_ = 0;
    bool mouseReleasing_ = false; // a mouse button is being released over the dropped-down list
};

class TSGCheckListBox : public QListWidget, public TSGEditorBase {
    Q_OBJECT
public:
    TSGCheckListBox(TStringGrid* grid, int column);

    // Adds an unchecked item.
    void AddItem(const QString& text);
    int ItemHeight() const;
    // The column count the page gives (1 by default); the list shows ShownColumns() of them.
    void SetColumns(int columns);
    int Columns() const { return columns_; }
    void ShowColumns(int columns);
    int ShownColumns() const { return shownColumns_; }

    bool Checked(int item) const; // 0-based
    void SetChecked(int item, bool checked);
    // 1-based numbers of the checked items, in order.
    std::vector<int> CheckedItems() const;

signals:
    void Exit();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int columns_ = 1;
    int shownColumns_ = 1;
};
