#pragma once
// Operations of the table pages on their string grids: creating and registering the in-cell editors,
// linking cells to them, opening the editor of the current cell, selecting a cell, tuning an editor before it
// opens, and loading a set text into a check list.
//
// A page builds its grid, creates one editor per editable column (each registered in the column's header
// cell; the column's tooltip then shows the editor's hint), connects each editor's Exit() to the column's
// commit, and links the data cells that may be edited with SG_Edit_Enable.
#include "GridEditors.h"
#include "StringGrid.h"

#include <functional>
#include <vector>

// Editors, created hidden with a yellow background, registered in the column's header cell:
// text edit (filter EditText), digit edit (EditDigital, text cleaned on change), hexadecimal edit (EditHex,
// letters shown in upper case), phone edit (EditPhoneNumber, text cleaned on change). Text editors take the
// grid's font name and size and are bold; their maximum length is set by the page.
TSGEdit* SG_Create_TextEdit(TStringGrid* grid, int column);
TSGEdit* SG_Create_DigitEdit(TStringGrid* grid, int column);
TSGEdit* SG_Create_HexEdit(TStringGrid* grid, int column);
TSGEdit* SG_Create_PhoneEdit(TStringGrid* grid, int column);
// Drop-down list with fixed choices, at most 20 items visible; the page adds the items.
TSGComboBox* SG_Create_ComboBox(TStringGrid* grid, int column);
// List of check boxes; the page adds the items (TSGCheckListBox::AddItem).
TSGCheckListBox* SG_Create_CheckListBox(TStringGrid* grid, int column);

// Unlinks cell (column, row); then, if `kind` is not None and the column's editor is of that kind, links the
// cell to it. Only a linked cell can be opened.
void SG_Edit_Enable(TSGEditKind kind, TStringGrid* grid, int row, int column);
// The column's editor if it is of `kind`, else nullptr.
QWidget* SG_Edit_Get(TSGEditKind kind, TStringGrid* grid, int column);

// Opens the editor of the current cell, if the cell is a data cell linked to its column's editor: placed over
// the cell at (+1, +1) relative to the grid's parent, one pixel wider and higher than the cell, after the grid
// in the keyboard order. An edit opens with the tuned text or the cell's text; a list selects the item whose
// text equals the cell's (none when none does) and drops down; a check list is loaded from the cell's set
// text, cut to half the parent's height less a cell (then shown in two columns) and moved up when it would
// leave the parent. Called on Enter, space and a double click in the grid.
void SG_Open_Edit(TStringGrid* grid);

// Runs before the grid's current cell changes: the grid takes the focus (which commits an open editor) and
// every visible editor of the grid is hidden.
void SG_SelectCell(TStringGrid* grid);

// Per-grid tuning: the hook registered for a grid tag returns the text an editor opens with ("" = the cell's
// text) and may change the editor's maximum length. Grids whose tag has no hook are not tuned.
using TSGTuneHook = std::function<QString(QWidget* editor, int column, int row)>;
void SG_Set_TuneHook(int tag, TSGTuneHook hook);
QString SG_Edit_Tune(int tag, QWidget* editor, int column, int row);

// Loads a set text ("1,3-5") into a check list: clears every check mark, then checks each single number n
// (when the list has n items) and each range a-b (the items a..b that exist; nothing when b < a).
void Set_CheckListBox(const QString& text, const QString& separator, QListWidget* list, const QString& rangeMark);
// The items (1-based, ascending) a set text checks in a list of `count` items, as Set_CheckListBox checks them.
std::vector<int> SetTextItems(const QString& text, const QString& separator, int count, const QString& rangeMark);
