// The table framework on a grid of its own: opening each kind of in-cell editor by Enter, space and double
// click, where it opens, how it closes and commits, the list editor with its description tooltip, the check
// list with its set text and size rules, cell selection, per-grid tuning and cell drawing.
#include "GridEdit.h"
#include "GuiHarness.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum Column { cType = 1, cDigit, cText, cHex, cPhone, cKeys, cPlain, cColumns };

const QStringList kTypes = {u"первый|описание первого"_s, u"второй|описание второго\rв две строки"_s,
                            u"третий"_s};

// A page-like window: a grid with one editor of every kind, each commit recorded per cell.
struct TGridWindow {
    QWidget page;
    TStringGrid* grid = nullptr;
    QPushButton* button = nullptr;
    TSGComboBox* type = nullptr;
    TSGEdit* digit = nullptr;
    TSGEdit* text = nullptr;
    TSGEdit* hex = nullptr;
    TSGEdit* phone = nullptr;
    TSGCheckListBox* keys = nullptr;
    std::map<std::pair<int, int>, QString> committed; // (col, row) -> value stored by the exit handler
    int exits = 0;

    explicit TGridWindow(int keyItems = 5) {
        page.setFixedSize(785, 445);
        grid = new TStringGrid(cColumns, 5, &page);
        grid->setObjectName(u"SG_Test"_s);
        grid->setGeometry(8, 8, 761, 200);
        const int widths[] = {37, 150, 80, 100, 90, 120, 80, 60};
        for (int c = 0; c < cColumns; ++c)
            grid->SetColWidth(c, widths[c]);
        for (int c = 1; c < cColumns; ++c)
            grid->SetCells(c, 0, u"Кол. %1"_s.arg(c));
        button = new QPushButton(u"Кнопка"_s, &page);
        button->setGeometry(8, 300, 120, 30);

        type = SG_Create_ComboBox(grid, cType);
        type->addItems(kTypes);
        digit = SG_Create_DigitEdit(grid, cDigit);
        digit->setMaxLength(3);
        text = SG_Create_TextEdit(grid, cText);
        text->setMaxLength(8);
        hex = SG_Create_HexEdit(grid, cHex);
        phone = SG_Create_PhoneEdit(grid, cPhone);
        keys = SG_Create_CheckListBox(grid, cKeys);
        for (int i = 1; i <= keyItems; ++i)
            keys->AddItem(QString::number(i));

        Commit(type, [this] { return type->currentIndex() < 0 ? u"-"_s : type->currentText(); });
        for (TSGEdit* e : {digit, text, hex, phone})
            Commit(e, [e] { return e->text(); });
        Commit(keys, [this] {
            QStringList items;
            for (int n : keys->CheckedItems())
                items << QString::number(n);
            return items.join(u',');
        });

        for (int row = 1; row <= 4; ++row) {
            grid->SetCells(cType, row, kTypes[0]);
            SG_Edit_Enable(TSGEditKind::ComboBox, grid, row, cType);
            for (int c : {cDigit, cText, cHex, cPhone}) {
                grid->SetCells(c, row, QString::number(row * 10));
                SG_Edit_Enable(TSGEditKind::Edit, grid, row, c);
            }
            grid->SetCells(cKeys, row, u"1"_s);
            SG_Edit_Enable(TSGEditKind::CheckListBox, grid, row, cKeys);
            grid->SetCells(cPlain, row, u"x"_s);
        }
        page.show();
        page.activateWindow();
    }

    template <typename E, typename F>
    void Commit(E* editor, F value) {
        QObject::connect(editor, &E::Exit, editor, [this, editor, value] {
            ++exits;
            committed[{SG_EditColumn(editor), SG_EditRow(editor)}] = value();
            editor->hide();
        });
    }

    bool Ready() { return QTest::qWaitForWindowActive(&page); }

    QPoint CellCentre(int col, int row) const { return grid->visualRect(grid->CellIndex(col, row)).center(); }
    void Click(int col, int row) const { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(col, row)); }
    void DoubleClick(int col, int row) const {
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(col, row));
    }
    // Makes (col, row) current by a click, with the focus in the grid.
    void Select(int col, int row) const {
        Click(col, row);
        grid->setFocus();
    }
    QString Committed(int col, int row) const {
        const auto found = committed.find({col, row});
        return found == committed.end() ? u"<none>"_s : found->second;
    }
};

QWidget* Editor(TGridWindow& w, int col) { return w.grid->ColumnEditor(col); }

bool PopupShown(TSGComboBox* list) { return list->view()->isVisible(); }

} // namespace

class TestGrid : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void grid_fixedCellsAndGeometry() {
        TGridWindow w;
        QVERIFY(w.Ready());
        QCOMPARE(w.grid->Cells(0, 0), u"№"_s);
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(w.grid->Cells(0, row), QString::number(row));
        QCOMPARE(w.grid->font().pixelSize(), 17);
        QVERIFY(w.grid->font().bold());
        QCOMPARE(w.grid->CellRect(1, 1).height(), 22);
        QCOMPARE(w.grid->CellRect(cType, 1).width(), 150);
        QCOMPARE(w.grid->CellRect(0, 1).width(), 37);
        QCOMPARE(w.grid->CellRect(1, 0).height(), 22);
        // Rows follow one another 22 pixels plus one grid line apart.
        QCOMPARE(w.grid->CellRect(1, 2).top() - w.grid->CellRect(1, 1).top(), 23);
        QCOMPARE(w.grid->Col(), 1);
        QCOMPARE(w.grid->Row(), 1);
    }

    void open_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("how"); // 0 Enter, 1 space, 2 double click
        const char* names[] = {"Enter", "space", "double click"};
        for (int how = 0; how < 3; ++how)
            for (int col : {int(cType), int(cDigit), int(cText), int(cHex), int(cPhone), int(cKeys)})
                QTest::addRow("column %d, %s", col, names[how]) << col << how;
    }
    void open() {
        QFETCH(int, col);
        QFETCH(int, how);
        TGridWindow w;
        QVERIFY(w.Ready());
        w.Select(col, 2);
        if (how == 0)
            QTest::keyClick(w.grid, Qt::Key_Return);
        else if (how == 1)
            QTest::keyClick(w.grid, Qt::Key_Space);
        else
            w.DoubleClick(col, 2);
        QWidget* editor = Editor(w, col);
        QVERIFY(editor->isVisible());
        QTRY_VERIFY(editor->hasFocus() || (col == cType && PopupShown(w.type)));
        // Over the cell, one pixel larger (a check list keeps the width only).
        const QRect cell = w.grid->CellRect(col, 2);
        const QPoint at = w.grid->pos() + cell.topLeft() - w.grid->contentsRect().topLeft() + QPoint(1, 1);
        QCOMPARE(editor->pos(), at);
        QCOMPARE(editor->width(), cell.width() + 1);
        if (col != cKeys) QCOMPARE(editor->height(), cell.height() + 1);
        if (auto* edit = qobject_cast<TSGEdit*>(editor)) QCOMPARE(edit->text(), u"20"_s);
        if (col == cType) {
            QTRY_VERIFY(PopupShown(w.type));
            QCOMPARE(w.type->currentIndex(), 0);
        }
        QCOMPARE(w.exits, 0);
    }

    // Enter and Esc both close a text editor and store what was typed; Esc does not cancel.
    void textEditorCloseCommits_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        for (auto [key, name] : {std::pair{int(Qt::Key_Return), "Enter"}, std::pair{int(Qt::Key_Escape), "Esc"}}) {
            QTest::addRow("digits, %s", name) << int(cDigit) << key << u"1a2"_s << u"12"_s;
            QTest::addRow("text, %s", name) << int(cText) << key << u"Зона 1"_s << u"Зона1"_s;
            QTest::addRow("hex, %s", name) << int(cHex) << key << u"0aFx9"_s << u"0AF9"_s;
            QTest::addRow("phone, %s", name) << int(cPhone) << key << u"+7(900)*#"_s << u"+7900*#"_s;
        }
    }
    void textEditorCloseCommits() {
        QFETCH(int, col);
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TGridWindow w;
        QVERIFY(w.Ready());
        w.Select(col, 3);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QWidget* editor = Editor(w, col);
        QVERIFY(editor->hasFocus());
        TypeText(editor, typed); // the opening text is selected: typing replaces it
        QCOMPARE(w.exits, 0);    // nothing is stored while typing
        QTest::keyClick(editor, Qt::Key(key));
        QVERIFY(!editor->isVisible());
        QVERIFY(w.grid->hasFocus());
        QCOMPARE(w.exits, 1);
        QCOMPARE(w.Committed(col, 3), stored);
    }

    // A cell text longer than the editor's maximum length opens in full and is stored unchanged; typing cannot
    // make it longer, deleting shortens it until the maximum length applies again.
    void longerTextOpensInFull() {
        TGridWindow w;
        QVERIFY(w.Ready());
        w.grid->SetCells(cText, 2, u"ПарадныйВход"_s); // 12 characters in an editor of 8
        w.Select(cText, 2);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QCOMPARE(w.text->text(), u"ПарадныйВход"_s);
        QTest::keyClick(w.text, Qt::Key_Return);
        QCOMPARE(w.Committed(cText, 2), u"ПарадныйВход"_s);
        QCOMPARE(w.text->maxLength(), 8);

        QTest::keyClick(w.grid, Qt::Key_Return);
        QCOMPARE(w.text->text(), u"ПарадныйВход"_s);
        QTest::keyClick(w.text, Qt::Key_End);
        TypeText(w.text, u"Ы"_s);
        QCOMPARE(w.text->text(), u"ПарадныйВход"_s);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(w.text, Qt::Key_Backspace);
        TypeText(w.text, u"Ы"_s);
        QCOMPARE(w.text->text(), u"Парадный"_s);
        QTest::keyClick(w.text, Qt::Key_Backspace);
        TypeText(w.text, u"ЫЫ"_s);
        QCOMPARE(w.text->text(), u"ПарадныЫ"_s);
        QTest::keyClick(w.text, Qt::Key_Escape);
        QCOMPARE(w.Committed(cText, 2), u"ПарадныЫ"_s);
        QCOMPARE(w.text->maxLength(), 8);

        // The next opening on a short text has the page's maximum length again.
        w.Select(cText, 3);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QCOMPARE(w.text->maxLength(), 8);
        QTest::keyClick(w.text, Qt::Key_End);
        TypeText(w.text, u"АБВГДЕЖЗ"_s);
        QCOMPARE(w.text->text(), u"30АБВГДЕ"_s);
    }

    // A click outside an open edit or check list closes and commits it; a click inside keeps it open.
    void clickOutsideCommits_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("where");
        for (int col : {int(cDigit), int(cText), int(cKeys)})
            for (const char* where : {"button", "page", "other cell"})
                QTest::addRow("column %d, %s", col, where) << col << QString::fromLatin1(where);
    }
    void clickOutsideCommits() {
        QFETCH(int, col);
        QFETCH(QString, where);
        TGridWindow w;
        QVERIFY(w.Ready());
        w.Select(col, 2);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QWidget* editor = Editor(w, col);
        QVERIFY(editor->isVisible());
        if (col == cKeys)
            QTest::keyClick(editor, Qt::Key_Down), QTest::keyClick(editor, Qt::Key_Space); // check item 2
        else
            TypeText(editor, u"7"_s);
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(editor->isVisible());
        QCOMPARE(w.exits, 0);
        if (where == u"button"_s)
            QTest::mouseClick(w.button, Qt::LeftButton);
        else if (where == u"page"_s)
            QTest::mouseClick(&w.page, Qt::LeftButton, {}, QPoint(600, 420));
        else
            w.Click(cPlain, 4);
        QVERIFY(!editor->isVisible());
        QCOMPARE(w.exits, 1);
        QCOMPARE(w.Committed(col, 2), col == cKeys ? u"1,2"_s : u"7"_s);
        if (where == u"other cell"_s) {
            QCOMPARE(w.grid->Row(), 4);
            QCOMPARE(w.grid->Col(), int(cPlain));
        }
    }

    // Selecting another cell gives the grid the focus, commits the open editor to its own row and hides it.
    void selectingAnotherCellCommits() {
        TGridWindow w;
        QVERIFY(w.Ready());
        w.Select(cText, 1);
        QTest::keyClick(w.grid, Qt::Key_Space);
        TypeText(w.text, u"Abc"_s);
        w.grid->SetCurrentCell(cDigit, 3);
        QVERIFY(!w.text->isVisible());
        QVERIFY(w.grid->hasFocus());
        QCOMPARE(w.Committed(cText, 1), u"Abc"_s);
        QCOMPARE(w.Committed(cText, 3), u"<none>"_s);
        // Arrow keys move the current cell; Enter opens the editor there.
        QTest::keyClick(w.grid, Qt::Key_Down);
        QCOMPARE(w.grid->Row(), 4);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QVERIFY(w.digit->isVisible());
        QCOMPARE(w.digit->text(), u"40"_s);
    }

    // Only a data cell linked to its column's editor opens.
    void unlinkedCellsDoNotOpen() {
        TGridWindow w;
        QVERIFY(w.Ready());
        SG_Edit_Enable(TSGEditKind::None, w.grid, 2, cDigit);
        SG_Edit_Enable(TSGEditKind::ComboBox, w.grid, 3, cDigit); // not the column's kind: stays unlinked
        for (auto [col, row] : {std::pair{int(cDigit), 2}, std::pair{int(cDigit), 3}, std::pair{int(cPlain), 1}}) {
            w.Select(col, row);
            QTest::keyClick(w.grid, Qt::Key_Return);
            w.DoubleClick(col, row);
            for (QWidget* e : w.grid->Editors())
                QVERIFY2(!e->isVisible(), qPrintable(u"cell %1,%2"_s.arg(col).arg(row)));
        }
        SG_Edit_Enable(TSGEditKind::Edit, w.grid, 2, cDigit);
        w.Select(cDigit, 2);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QVERIFY(w.digit->isVisible());
    }

    void editGet() {
        TGridWindow w;
        QCOMPARE(SG_Edit_Get(TSGEditKind::Edit, w.grid, cDigit), static_cast<QWidget*>(w.digit));
        QCOMPARE(SG_Edit_Get(TSGEditKind::ComboBox, w.grid, cDigit), nullptr);
        QCOMPARE(SG_Edit_Get(TSGEditKind::ComboBox, w.grid, cType), static_cast<QWidget*>(w.type));
        QCOMPARE(SG_Edit_Get(TSGEditKind::CheckListBox, w.grid, cKeys), static_cast<QWidget*>(w.keys));
        QCOMPARE(SG_Edit_Get(TSGEditKind::Edit, w.grid, cPlain), nullptr);
        QCOMPARE(SG_Edit_Get(TSGEditKind::None, w.grid, cText), nullptr);
        for (QWidget* e : w.grid->Editors()) {
            QVERIFY(!e->isVisible());
            QCOMPARE(e->parentWidget(), &w.page);
        }
        QCOMPARE(w.hex->validator() != nullptr, true);
        QCOMPARE(w.type->maxVisibleItems(), 20);
        QVERIFY(!w.type->isEditable());
    }

    // The list opens on the item whose text equals the cell's, or on none.
    void listSelection_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("selected");
        QTest::newRow("first") << kTypes[0] << 0;
        QTest::newRow("second") << kTypes[1] << 1;
        QTest::newRow("plain text") << kTypes[2] << 2;
        QTest::newRow("name only") << u"второй"_s << -1;
        QTest::newRow("no such item") << u"нет такого|совсем"_s << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void listSelection() {
        QFETCH(QString, cell);
        QFETCH(int, selected);
        TGridWindow w;
        QVERIFY(w.Ready());
        w.grid->SetCells(cType, 2, cell);
        w.Select(cType, 2);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QTRY_VERIFY(PopupShown(w.type));
        QCOMPARE(w.type->currentIndex(), selected);
        QCOMPARE(w.type->view()->selectionModel()->hasSelection(), selected >= 0);
    }

    // The list drops down on opening and stays down, also after the double click that opened it; the user's
    // first choice closes the editor, gives the focus back to the grid and stores the selected item.
    void listClosesOnTheFirstChoice() {
        TGridWindow w;
        QVERIFY(w.Ready());
        w.Select(cType, 2);
        QTest::mouseDClick(w.grid->viewport(), Qt::LeftButton, {}, w.CellCentre(cType, 2));
        QTRY_VERIFY(PopupShown(w.type));
        // The release of the double click comes after the list has dropped down; the platform hands it to
        // the open list.
        QTest::mouseRelease(w.page.windowHandle(), Qt::LeftButton, {},
                            w.page.mapFromGlobal(w.grid->viewport()->mapToGlobal(w.CellCentre(cType, 2))));
        QTest::qWait(50);
        QVERIFY(PopupShown(w.type));
        QVERIFY(w.type->isVisible());
        QCOMPARE(w.exits, 0);
        QTest::keyClick(w.type->view(), Qt::Key_Down);
        QTest::keyClick(w.type->view(), Qt::Key_Down);
        QTest::keyClick(w.type->view(), Qt::Key_Return);
        QTRY_VERIFY(!w.type->isVisible());
        QVERIFY(!PopupShown(w.type));
        QVERIFY(w.grid->hasFocus());
        QCOMPARE(w.exits, 1);
        QCOMPARE(w.Committed(cType, 2), kTypes[2]);
        QVERIFY(!w.grid->ToolTipWindow()->isVisible());
    }

    // The description of the highlighted item stands beside the list, word-wrapped within four times the
    // editor's width; a text without "|" repeats its name.
    void listDescriptionTooltip() {
        TGridWindow w;
        QVERIFY(w.Ready());
        QLabel* tip = w.grid->ToolTipWindow();
        w.Select(cType, 1);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QTRY_VERIFY(PopupShown(w.type));
        QTRY_VERIFY(tip->isVisible());
        QCOMPARE(tip->text(), u"описание первого"_s);
        const int right = w.type->mapToGlobal(QPoint(w.type->width(), 0)).x();
        auto itemTop = [&](int item) {
            return w.type->view()->viewport()->mapToGlobal(
                w.type->view()->visualRect(w.type->model()->index(item, 0)).topLeft()).y();
        };
        QCOMPARE(tip->geometry().left(), right);
        QCOMPARE(tip->geometry().top(), itemTop(0));
        QVERIFY(tip->width() <= 4 * w.type->width() + 6);
        QTest::keyClick(w.type->view(), Qt::Key_Down);
        QTRY_COMPARE(tip->text(), u"описание второго\nв две строки"_s);
        QCOMPARE(tip->geometry().top(), itemTop(1));
        const QFontMetrics fm(tip->font());
        QVERIFY(tip->height() >= 2 * fm.height());
        QTest::keyClick(w.type->view(), Qt::Key_Down);
        QTRY_COMPARE(tip->text(), u"третий"_s);
        QCOMPARE(tip->geometry().top(), itemTop(2));
        // A long description wraps within four times the editor's width.
        w.type->setItemText(0, u"длинный|"_s + QString(u"слово "_s).repeated(200));
        QTest::keyClick(w.type->view(), Qt::Key_Up);
        QTest::keyClick(w.type->view(), Qt::Key_Up);
        QTRY_VERIFY(tip->text().startsWith(u"слово"_s));
        QVERIFY(tip->width() <= 4 * w.type->width() + 6);
        QVERIFY(tip->width() > 3 * w.type->width());
        QTest::keyClick(w.type->view(), Qt::Key_Escape);
        QTRY_VERIFY(!w.type->isVisible());
        QVERIFY(!tip->isVisible());
    }

    void setCheckListBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("checked");
        QTest::newRow("1,3-5") << u"1,3-5"_s << 5 << u"1,3,4,5"_s;
        QTest::newRow("7 in five items") << u"7"_s << 5 << QString();
        QTest::newRow("5-3") << u"5-3"_s << 5 << QString();
        QTest::newRow("range beyond the list") << u"4-9"_s << 5 << u"4,5"_s;
        QTest::newRow("single") << u"2"_s << 5 << u"2"_s;
        QTest::newRow("empty") << QString() << 5 << QString();
        QTest::newRow("stops at an empty piece") << u"1,,3"_s << 5 << u"1"_s;
        QTest::newRow("no number before the mark") << u"-3"_s << 5 << QString();
        QTest::newRow("zero") << u"0,5"_s << 5 << u"5"_s;
        QTest::newRow("many") << u"1-3,7,9-10"_s << 12 << u"1,2,3,7,9,10"_s;
    }
    void setCheckListBox() {
        QFETCH(QString, text);
        QFETCH(int, items);
        QFETCH(QString, checked);
        TGridWindow w(items);
        QVERIFY(w.Ready());
        // Loaded directly, after clearing marks left from before...
        for (int i = 0; i < items; ++i)
            w.keys->SetChecked(i, true);
        Set_CheckListBox(text, u","_s, w.keys, u"-"_s);
        QStringList got;
        for (int n : w.keys->CheckedItems())
            got << QString::number(n);
        QCOMPARE(got.join(u','), checked);
        // ...and through the cell the editor opens on; Enter stores the marks unchanged.
        w.grid->SetCells(cKeys, 3, text);
        w.Select(cKeys, 3);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QVERIFY(w.keys->isVisible());
        QTest::keyClick(w.keys, Qt::Key_Return);
        QCOMPARE(w.Committed(cKeys, 3), checked);
    }

    // A double click toggles the highlighted item; space does too; Esc stores the marks.
    void checkListToggles() {
        TGridWindow w;
        QVERIFY(w.Ready());
        w.Select(cKeys, 1); // cell "1"
        QTest::keyClick(w.grid, Qt::Key_Return);
        QVERIFY(w.keys->hasFocus());
        const QRect third = w.keys->visualItemRect(w.keys->item(2));
        QTest::mouseDClick(w.keys->viewport(), Qt::LeftButton, {}, third.center() + QPoint(third.width() / 4, 0));
        QVERIFY(w.keys->Checked(2));
        QTest::mouseDClick(w.keys->viewport(), Qt::LeftButton, {}, third.center() + QPoint(third.width() / 4, 0));
        QVERIFY(!w.keys->Checked(2));
        QTest::keyClick(w.keys, Qt::Key_Down); // to item 4
        QTest::keyClick(w.keys, Qt::Key_Space);
        QTest::keyClick(w.keys, Qt::Key_Escape);
        QVERIFY(!w.keys->isVisible());
        QCOMPARE(w.Committed(cKeys, 1), u"1,4"_s);
    }

    // A check list taller than half its parent less a cell is cut to that height and shows two columns,
    // whatever column count the page gave it; it moves up when it would leave the parent.
    void checkListSize_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("gridTop");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("movedUp");
        QTest::newRow("five items fit") << 5 << 8 << 1 << false << false;
        QTest::newRow("thirty items cut") << 30 << 8 << 1 << true << false;
        QTest::newRow("cut and moved up") << 30 << 300 << 4 << true << true;
        QTest::newRow("fits, moved up") << 8 << 330 << 4 << false << true;
    }
    void checkListSize() {
        QFETCH(int, items);
        QFETCH(int, gridTop);
        QFETCH(int, row);
        QFETCH(bool, cut);
        QFETCH(bool, movedUp);
        TGridWindow w(items);
        QVERIFY(w.Ready());
        w.keys->SetColumns(1);
        w.grid->setGeometry(8, gridTop, 761, 120);
        w.Select(cKeys, row);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QVERIFY(w.keys->isVisible());
        const QRect cell = w.grid->CellRect(cKeys, row);
        const int cellTop = w.grid->y() + cell.top() - w.grid->contentsRect().top() + 1;
        const int limit = (w.page.height() - cell.height()) / 2;
        const int full = items * w.keys->ItemHeight() + 4;
        QCOMPARE(w.keys->height(), cut ? limit : full);
        QCOMPARE(w.keys->ShownColumns(), cut ? 2 : 1);
        QCOMPARE(w.keys->width(), cell.width() + 1);
        if (movedUp) {
            QCOMPARE(w.keys->y(), cellTop - (w.keys->height() - cell.height()));
            QVERIFY(w.keys->geometry().bottom() < w.page.height());
        } else {
            QCOMPARE(w.keys->y(), cellTop);
        }
        if (cut) {
            // Two columns: item 2 below item 1, and an item of the second half beside the first.
            const QRect first = w.keys->visualItemRect(w.keys->item(0));
            QCOMPARE(w.keys->visualItemRect(w.keys->item(1)).top(), first.bottom() + 1);
            int next = 1;
            while (next < items && w.keys->visualItemRect(w.keys->item(next)).left() == first.left())
                ++next;
            QVERIFY(next < items);
            const QRect beside = w.keys->visualItemRect(w.keys->item(next));
            QCOMPARE(beside.top(), first.top());
            QCOMPARE(beside.left(), first.left() + w.keys->viewport()->width() / 2);
        }
    }

    // A grid whose tag has a tuning hook opens its editors with the hook's text and length.
    void tuning() {
        TGridWindow w;
        QVERIFY(w.Ready());
        int calls = 0;
        SG_Set_TuneHook(1, [&](QWidget* editor, int col, int row) {
            ++calls;
            if (auto* e = qobject_cast<QLineEdit*>(editor)) e->setMaxLength(2);
            return col == cDigit && row == 2 ? u"77"_s : QString();
        });
        w.Select(cDigit, 2);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QCOMPARE(w.digit->text(), u"20"_s); // tag 0: not tuned
        QCOMPARE(calls, 0);
        QTest::keyClick(w.digit, Qt::Key_Return);
        w.grid->SetTag(1);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QCOMPARE(calls, 1);
        QCOMPARE(w.digit->text(), u"77"_s);
        QCOMPARE(w.digit->maxLength(), 2);
        QTest::keyClick(w.digit, Qt::Key_Return);
        w.Select(cDigit, 3);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QCOMPARE(w.digit->text(), u"30"_s); // empty tuning text: the cell's text
        SG_Set_TuneHook(1, {});
    }

    // Cell drawing: row colours from the colour function, the selected cell of the focused grid light yellow,
    // the header in the fixed colour, names only, centred text or a left-aligned column.
    void drawing() {
        TGridWindow w;
        QVERIFY(w.Ready());
        w.grid->SetRowColour([](int row) { return row == 1 ? kRowGreen : row == 2 ? kRowRed : QColor(); });
        w.grid->SetLeftAligned(cType);
        w.grid->SetCells(cType, 2, u"ab|очень длинное описание, которое не рисуется"_s);
        w.grid->SetCells(cText, 2, u"88"_s);
        w.Select(cDigit, 1);
        QVERIFY(w.grid->hasFocus());
        const QImage image = w.grid->grab().toImage();
        auto pixel = [&](int col, int row) {
            const QRect r = w.grid->CellRect(col, row);
            return image.pixelColor(r.right() - 1, r.bottom() - 1);
        };
        QCOMPARE(pixel(cDigit, 1), kSelectedCellColour);
        QCOMPARE(pixel(cPlain, 1), kRowGreen);
        QCOMPARE(pixel(0, 1), kRowGreen);
        QCOMPARE(pixel(cPlain, 2), kRowRed);
        QCOMPARE(pixel(cPlain, 3), w.grid->palette().color(QPalette::Base));
        QCOMPARE(pixel(cPlain, 0), w.grid->palette().color(QPalette::Button));
        // Where the ink of a cell's text lies.
        auto ink = [&](int col, int row) {
            const QRect r = w.grid->CellRect(col, row);
            const QColor background = image.pixelColor(r.right() - 1, r.bottom() - 1);
            QRect box;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                            qAbs(c.blue() - background.blue()) > 200)
                        box |= QRect(x, y, 1, 1);
                }
            return box.translated(-r.topLeft());
        };
        const QFontMetrics fm(w.grid->font());
        const QRect typeInk = ink(cType, 2);
        QVERIFY2(qAbs(typeInk.left() - fm.horizontalAdvance(u'8') / 2) <= 2, qPrintable(QString::number(typeInk.left())));
        QVERIFY(typeInk.width() <= fm.horizontalAdvance(u"ab"_s) + 2); // the description is not drawn
        const QRect textInk = ink(cText, 2);
        const int cellWidth = w.grid->CellRect(cText, 2).width();
        QVERIFY2(qAbs(textInk.center().x() - cellWidth / 2) <= 2, qPrintable(QString::number(textInk.center().x())));
        QVERIFY(textInk.top() >= 2);
        QVERIFY(textInk.bottom() < w.grid->CellRect(cText, 2).height());
        // Without the focus the selected cell takes its row colour.
        w.button->setFocus();
        const QImage unfocused = w.grid->grab().toImage();
        const QRect r = w.grid->CellRect(cDigit, 1);
        QCOMPARE(unfocused.pixelColor(r.right() - 1, r.bottom() - 1), kRowGreen);
    }

    // A page's drawing hook sees every cell with the framework's choices (the selected-cell rule, the row
    // colour, the name before "|") and may change them or draw the cell itself.
    void drawingHook() {
        TGridWindow w;
        QVERIFY(w.Ready());
        w.grid->SetRowColour([](int row) { return row == 1 ? kRowGreen : QColor(); });
        w.grid->SetCells(cText, 1, u"ab|описание"_s);
        std::map<std::pair<int, int>, TGridCell> seen;
        const QColor own(10, 20, 30);
        w.grid->SetDrawCellHook([&](QPainter& painter, const QRect& rect, TGridCell& cell) {
            seen[{cell.col, cell.row}] = cell;
            if (cell.row == 0 || cell.col == 0) cell.background = w.grid->palette().color(QPalette::Base);
            if (cell.col != cHex || cell.row == 0) return false;
            w.grid->FillCell(painter, rect, cell.selected ? Qt::red : own);
            return true;
        });
        auto pixel = [&](const QImage& image, int col, int row) {
            const QRect r = w.grid->CellRect(col, row);
            return image.pixelColor(r.right() - 1, r.bottom() - 1);
        };
        for (bool focused : {true, false}) {
            w.Select(cHex, 1);
            if (!focused) w.button->setFocus();
            seen.clear();
            const QImage image = w.grid->grab().toImage();
            auto at = [&](int col, int row) { return seen[std::make_pair(col, row)]; };
            QCOMPARE(at(cHex, 1).selected, focused);
            QCOMPARE(at(cHex, 2).selected, false);
            QCOMPARE(pixel(image, cHex, 1), focused ? QColor(Qt::red) : own);
            QCOMPARE(pixel(image, cHex, 2), own);
            QCOMPARE(at(cText, 1).text, u"ab"_s);
            QCOMPARE(at(cText, 1).background, kRowGreen);
            // Header row and number column in the window colour instead of the fixed colour and row colour.
            QCOMPARE(pixel(image, cPlain, 0), w.grid->palette().color(QPalette::Base));
            QCOMPARE(pixel(image, 0, 1), w.grid->palette().color(QPalette::Base));
            QCOMPARE(pixel(image, cPlain, 1), kRowGreen);
        }
    }

    // The list draws names only, the highlighted item in the highlight colour, the others yellow; the closed
    // box is light yellow.
    void listDrawing() {
        TGridWindow w;
        QVERIFY(w.Ready());
        w.Select(cType, 1);
        QTest::keyClick(w.grid, Qt::Key_Return);
        QTRY_VERIFY(PopupShown(w.type));
        QAbstractItemView* view = w.type->view();
        const QImage image = view->viewport()->grab().toImage();
        const QRect first = view->visualRect(w.type->model()->index(0, 0));
        const QRect second = view->visualRect(w.type->model()->index(1, 0));
        QCOMPARE(first.height(), w.grid->RowHeight());
        QCOMPARE(image.pixelColor(first.right() - 2, first.bottom() - 1), view->palette().color(QPalette::Highlight));
        QCOMPARE(image.pixelColor(second.right() - 2, second.bottom() - 1), kEditorColour);
        const QImage box = w.type->grab().toImage();
        QCOMPARE(box.pixelColor(w.type->width() / 2, w.type->height() - 2), kListBoxColour);
    }
};

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
