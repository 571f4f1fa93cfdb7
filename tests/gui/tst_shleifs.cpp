// The zones page in the running program: layout, redraw from a loaded file, editing types, delays and
// aliases through the in-cell editors, the repetitions list, the unload rules, the check with each answer
// of the error dialog, and the configuration written out after the unload.
#include "Form2.h"
#include "GridEdit.h"
#include "GuiHarness.h"
#include "TablePageProgram.h"
#include "Help.h"
#include "PageShleifs.h"
#include "Unit_SetColor.h"

#include "ConfigWriter.h"
#include "Cp1251.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Converts text into the byte form the device stores for a cell, so that names can be compared
// with GetZoneName and with the written lines.
std::string W(const QString& text) { return CellBytes(text); }

// The type list in the order of the combo's items; layout checks item i against entry i.
const QStringList kTypeNames = {u"не используется"_s,
                                u"охранный с задержкой"_s,
                                u"охранный с фиксированной задержкой"_s,
                                u"охранный без задержки"_s,
                                u"охранный без задержки, с контролем взлома"_s,
                                u"охранный проходной"_s,
                                u"охранный проходной, с контролем взлома"_s,
                                u"охранный КТС"_s,
                                u"пожарный тип 1 (дымовые извещатели)"_s,
                                u"пожарный тип 2 (дымовые+тепловые)"_s,
                                u"пожарный тип 3 (тепловые извещатели)"_s,
                                u"пожарный тип 1 + контрольный сброс"_s,
                                u"пожарный тип 2 + контрольный сброс"_s,
                                u"ПАТРУЛЬ"_s,
                                u"УПРАВЛЕНИЕ"_s};
// The type code for each list position, at the same index as kTypeNames. The list order is not the
// numeric order: position 1 is code 7 and position 3 is code 16.
const int kTypeCodes[] = {7, 1, 16, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15};

// Gives the 1-based list position of a type code, or 0 for a code the table lacks, such as 13. For
// example, PositionOf(16) is 3 and PositionOf(15) is 15.
int PositionOf(int code) {
    for (int i = 0; i < 15; ++i)
        if (kTypeCodes[i] == code) return i + 1;
    return 0;
}

// The program started on a config.ini with the given zones, the zones page shown.
struct TProgram : TTablePageProgram<TPageShleifs> {
    // setUp edits the device before the program starts on it. The two names pick the zones tab and
    // its grid.
    explicit TProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {})
        : TTablePageProgram(u"Tab_Shleifs"_s, u"SG_Shleifs"_s, setUp) {}
    // Chooses list position `position` for zone `row` as a user does: the list drops down and the item is
    // chosen.
    void ChooseType(int row, int position) {
        // Opens the type cell (column 1) of the zone, which drops the list down.
        Open(1, row);
        QListView* view = qobject_cast<QListView*>(page->SHL_SG_CB_Type->view());
        // The list may appear only after events are processed, so the test waits for it.
        QVERIFY(QTest::qWaitFor([&] { return view->isVisible(); }));
        // Home goes to position 1, and each Down moves one item, so position p takes p-1 Downs.
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 1; i < position; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        // The combo hides once the choice is taken, which shows the in-cell editor has closed.
        QVERIFY(QTest::qWaitFor([&] { return !page->SHL_SG_CB_Type->isVisible(); }));
    }
    // The key that closes the editor defaults to Return; the tests also close with Escape, which
    // stores as well.
    void TypeInto(int col, int row, const QString& text, Qt::Key close = Qt::Key_Return) {
        Open(col, row);
        QWidget* editor = grid->ColumnEditor(col);
        QVERIFY(editor->isVisible());
        TypeText(editor, text);
        QTest::keyClick(editor, close);
    }
    // True when the cell has an editor attached, that is, when it can be opened for editing.
    bool Linked(int col, int row) const { return grid->LinkedEditor(col, row) != nullptr; }
    // Grabs the grid and samples one pixel 2 pixels inside the lower-left corner of the row's
    // number cell.
    QColor RowColour(int row) const {
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->CellRect(0, row);
        return image.pixelColor(cell.left() + 2, cell.bottom() - 2);
    }
};

// The grid's base colour, expected for a row whose type has no row colour.
QColor WindowColour(QWidget* w) { return w->palette().color(QPalette::Base); }

} // namespace

class TestShleifs : public QObject {
    Q_OBJECT

private slots:
    // Closes any popup a failed test left open, so that it cannot take the keys of the next test.
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void layout() {
        TProgram p;
        QVERIFY(p.Ready());
        // The grid has 5 rows: the caption row and four zones.
        QCOMPARE(p.grid->geometry(), QRect(8, 8, 761, 393));
        QCOMPARE(p.grid->ColCount(), 4);
        QCOMPARE(p.grid->RowCount(), 5);
        const QStringList captions = {u"№"_s, u"Тип шлейфа"_s, u"Задержка (сек.)"_s, u"Псевдоним"_s};
        const int widths[] = {37, 471, 134, 112};
        for (int col = 0; col < 4; ++col) {
            QCOMPARE(p.grid->Cells(col, 0), captions[col]);
            QCOMPARE(p.grid->ColWidth(col), widths[col]);
        }
        // Nothing is cut off: no scroll bar, every column inside the grid.
        QVERIFY(!p.grid->horizontalScrollBar()->isVisible());
        // Checks the hint number of the page, the grid and each control.
        QCOMPARE(HintNumber(p.page), 500);
        QCOMPARE(HintNumber(p.grid), 510);
        QCOMPARE(HintNumber(p.page->SHL_SG_CB_Type), 511);
        QCOMPARE(HintNumber(p.page->SHL_SG_ME_Delay), 512);
        QCOMPARE(HintNumber(p.page->SHL_SG_ME_Name), 513);
        QCOMPARE(HintNumber(p.page->CB_Shleif_AlarmRepeat), 520);
        QCOMPARE(HintNumber(p.page->L_Shleif_AlarmRepeat), 520);
        QCOMPARE(p.page->L_Shleif_AlarmRepeat->text(), u"  Число повторов тревог по каждому шлейфу:"_s);
        // The delay editor takes 3 characters and the alias editor 8.
        QCOMPARE(p.page->SHL_SG_ME_Delay->maxLength(), 3);
        QCOMPARE(p.page->SHL_SG_ME_Name->maxLength(), 8);
        QStringList repeats;
        for (int i = 0; i < p.page->CB_Shleif_AlarmRepeat->count(); ++i)
            repeats << p.page->CB_Shleif_AlarmRepeat->itemText(i);
        QCOMPARE(repeats, (QStringList{u"Все"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
                                       u"9"_s}));
        // An item holds more than the type name, as its "|" shows, so CellName picks the name out
        // for the comparison.
        QCOMPARE(p.page->SHL_SG_CB_Type->count(), 15);
        for (int i = 0; i < 15; ++i)
            QCOMPARE(CellName(p.page->SHL_SG_CB_Type->itemText(i)), kTypeNames[i]);
    }

    // Each column's tooltip, over its caption and over its cells, is the hint of the column's editor.
    void columnHints_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("hint");
        QTest::newRow("type") << 1 << 511;
        QTest::newRow("delay") << 2 << 512;
        QTest::newRow("alias") << 3 << 513;
    }
    void columnHints() {
        QFETCH(int, col);
        QFETCH(int, hint);
        TProgram p;
        QVERIFY(p.Ready());
        // Hides any earlier tip, then sends a ToolTip help event straight to the widget and
        // returns the text shown, or an empty string when no tip appears.
        auto tipAt = [](QWidget* widget, const QPoint& pos) {
            QToolTip::hideText();
            QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
            QApplication::sendEvent(widget, &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QHeaderView* header = p.grid->horizontalHeader();
        const QPoint onCaption(header->sectionViewportPosition(col - 1) + 5, header->height() / 2);
        // The centre of that column's cell in row 3.
        const QPoint onCell = p.grid->visualRect(p.grid->CellIndex(col, 3)).center();
        QCOMPARE(tipAt(header->viewport(), onCaption), HintText(hint));
        QCOMPARE(tipAt(p.grid->viewport(), onCell), HintText(hint));
    }

    void redrawFromFile() {
        // Zones 1 to 4 get types 1, 16, 2 and 15, delays 45, 180, 30 and 0, and names, one of them
        // empty.
        TProgram p([](T_Command_DEVICE& d) {
            const int types[] = {1, 16, 2, 15};
            const int delays[] = {45, 180, 30, 0};
            const char* names[] = {"Вход", "Окно", "", "Ключ"};
            for (int n = 1; n <= 4; ++n) {
                d.SetZoneType(n, types[n - 1]);
                d.SetZoneDelay(n, delays[n - 1]);
                d.SetZoneName(n, Cp1251FromUtf8(names[n - 1]));
            }
            d.SetAlarmRepeats(3);
        });
        QVERIFY(p.Ready());
        // The codes map to list positions 2, 3, 4 and 15, which are indexes 1, 2, 3 and 14.
        const QStringList types = {kTypeNames[1], kTypeNames[2], kTypeNames[3], kTypeNames[14]};
        // A delay is shown only for types that have one. Zone 3 (type 2) hides its stored 30 and
        // zone 4 (type 15) hides its 0.
        const QStringList delays = {u"45"_s, u"180"_s, QString(), QString()};
        const QStringList names = {u"Вход"_s, u"Окно"_s, QString(), u"Ключ"_s};
        for (int row = 1; row <= 4; ++row) {
            QCOMPARE(CellName(p.grid->Cells(1, row)), types[row - 1]);
            QVERIFY(p.grid->Cells(1, row).contains(u'|')); // the full table text, drawn up to the "|"
            QCOMPARE(p.grid->Cells(2, row), delays[row - 1]);
            // Only the two delay types, zones 1 and 2, get a delay editor.
            QCOMPARE(p.Linked(2, row), row <= 2);
            QCOMPARE(p.grid->Cells(3, row), names[row - 1]);
            QVERIFY(p.Linked(1, row) && p.Linked(3, row));
        }
        QCOMPARE(p.page->CB_Shleif_AlarmRepeat->currentText(), u"3"_s);
        // The delay cell of a zone without delay does not open.
        p.Open(2, 3);
        QVERIFY(!p.page->SHL_SG_ME_Delay->isVisible());
        // Row colours by type.
        QCOMPARE(p.RowColour(1), kRowGreen);
        QCOMPARE(p.RowColour(2), kRowGreen);
        QCOMPARE(p.RowColour(4), kRowBlue);
    }

    // Changing a zone's type through the list: the delay cell, the stored delay and the row colour follow.
    void typeChange_data() {
        QTest::addColumn<int>("fromType");
        QTest::addColumn<int>("fromDelay");
        QTest::addColumn<int>("toType");
        QTest::addColumn<QString>("delayCell");
        QTest::addColumn<int>("storedDelay");
        QTest::addColumn<QColor>("colour");
        // Moving to a delay type turns a stored 0 into 90; a stored 45 is kept.
        QTest::newRow("no delay -> delay, stored 0 becomes 90") << 2 << 0 << 1 << u"90"_s << 90 << kRowGreen;
        QTest::newRow("delay -> fixed delay keeps 45") << 1 << 45 << 16 << u"45"_s << 45 << kRowGreen;
        QTest::newRow("delay -> no delay empties and stores 0") << 1 << 45 << 2 << QString() << 0 << kRowGreen;
        QTest::newRow("unused -> fire") << 7 << 0 << 8 << QString() << 0 << kRowRed;
        QTest::newRow("fire -> patrol") << 10 << 0 << 14 << QString() << 0 << kRowBlue;
        QTest::newRow("control -> unused") << 15 << 0 << 7 << QString() << 0 << QColor();
        QTest::newRow("fixed delay -> panic button") << 16 << 120 << 6 << QString() << 0 << kRowGreen;
    }
    void typeChange() {
        QFETCH(int, fromType);
        QFETCH(int, fromDelay);
        QFETCH(int, toType);
        QFETCH(QString, delayCell);
        QFETCH(int, storedDelay);
        QFETCH(QColor, colour);
        TProgram p([&](T_Command_DEVICE& d) {
            d.SetZoneType(2, fromType);
            d.SetZoneDelay(2, fromDelay);
        });
        QVERIFY(p.Ready());
        // The new type is chosen by its list position, which comes from the code.
        p.ChooseType(2, PositionOf(toType));
        QCOMPARE(p.D().GetZoneType(2), toType);
        QCOMPARE(CellName(p.grid->Cells(1, 2)), kTypeNames[PositionOf(toType) - 1]);
        QCOMPARE(p.grid->Cells(2, 2), delayCell);
        QCOMPARE(p.D().GetZoneDelay(2), storedDelay);
        // The delay cell can be opened exactly when it shows a value.
        QCOMPARE(p.Linked(2, 2), !delayCell.isEmpty());
        // Taking a list item gives the focus back to the grid.
        QVERIFY(p.grid->hasFocus());
        QCOMPARE(p.RowColour(2), colour.isValid() ? colour : WindowColour(p.grid));
        // The other zones are untouched.
        QCOMPARE(p.D().GetZoneType(1), 7);
    }

    // A list opened on a type code the table does not hold shows no selection; leaving it keeps the code.
    void unknownTypeKeepsItsCode() {
        // Code 13 is not in kTypeCodes, so the type cell stays empty.
        TProgram p([](T_Command_DEVICE& d) { d.SetZoneType(1, 13); });
        QVERIFY(p.Ready());
        QCOMPARE(p.grid->Cells(1, 1), QString());
        p.Open(1, 1);
        QListView* view = qobject_cast<QListView*>(p.page->SHL_SG_CB_Type->view());
        QTRY_VERIFY(view->isVisible());
        // An index of -1 means the list has no current item.
        QCOMPARE(p.page->SHL_SG_CB_Type->currentIndex(), -1);
        // Escape leaves the list without a choice, and the unknown code survives.
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!p.page->SHL_SG_CB_Type->isVisible());
        QCOMPARE(p.D().GetZoneType(1), 13);
    }

    // The delay editor stores on Enter and on Esc; an empty delay stores 0, which the unload turns into 90.
    void delayEditing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("close");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("afterUnload");
        QTest::newRow("Enter") << u"120"_s << int(Qt::Key_Return) << u"120"_s << 120 << 120;
        QTest::newRow("Esc keeps the text") << u"15"_s << int(Qt::Key_Escape) << u"15"_s << 15 << 15;
        // maxLength 3 cuts "1234" to "123", and the letter in "1x5" is refused while both digits
        // stay.
        QTest::newRow("three digits at most") << u"1234"_s << int(Qt::Key_Return) << u"123"_s << 123 << 123;
        QTest::newRow("letters refused") << u"1x5"_s << int(Qt::Key_Return) << u"15"_s << 15 << 15;
        // An emptied delay shows "0" and stores 0, which the unload turns into 90.
        QTest::newRow("empty") << QString() << int(Qt::Key_Return) << u"0"_s << 0 << 90;
    }
    void delayEditing() {
        QFETCH(QString, typed);
        QFETCH(int, close);
        QFETCH(QString, cell);
        QFETCH(int, stored);
        QFETCH(int, afterUnload);
        TProgram p([](T_Command_DEVICE& d) {
            // Zone 3 has type 16 with delay 60, so its delay cell opens and shows "60".
            d.SetZoneType(3, 16);
            d.SetZoneDelay(3, 60);
        });
        QVERIFY(p.Ready());
        p.Open(2, 3);
        TSGEdit* edit = p.page->SHL_SG_ME_Delay;
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->text(), u"60"_s);
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete); // the opening text is selected
        else
            TypeText(edit, typed);
        // The device keeps its old delay until the editor closes.
        QCOMPARE(p.D().GetZoneDelay(3), 60); // nothing stored while typing
        QTest::keyClick(edit, Qt::Key(close));
        QVERIFY(!edit->isVisible());
        QCOMPARE(p.grid->Cells(2, 3), cell);
        QCOMPARE(p.D().GetZoneDelay(3), stored);
        p.w->UnLoad_All();
        QCOMPARE(p.D().GetZoneDelay(3), afterUnload);
    }

    void aliasEditing() {
        TProgram p;
        QVERIFY(p.Ready());
        // Closing with Escape stores as well. The spaces and the hyphen are dropped and the text
        // is cut to 8 characters: "Дверь1Ё2".
        p.TypeInto(3, 4, u"Дверь 1Ё-2345"_s, Qt::Key_Escape);
        QCOMPARE(p.grid->Cells(3, 4), u"Дверь1Ё2"_s);
        QCOMPARE(p.D().GetZoneName(4), W(u"Дверь1Ё2"_s));
        // A click outside stores it as well.
        p.Open(3, 1);
        TypeText(p.page->SHL_SG_ME_Name, u"Склад"_s);
        // Clicking the repetitions list takes the focus from the editor, which closes it and
        // stores the typed name.
        QTest::mouseClick(p.page->CB_Shleif_AlarmRepeat, Qt::LeftButton);
        QVERIFY(!p.page->SHL_SG_ME_Name->isVisible());
        QCOMPARE(p.D().GetZoneName(1), W(u"Склад"_s));
    }

    // An alias longer than the editor's 8 characters, as a loaded file may hold it, survives opening and
    // leaving its editor.
    void longAliasSurvivesTheEditor() {
        // The stored name has 13 characters, more than the editor accepts when typing.
        TProgram p([](T_Command_DEVICE& d) { d.SetZoneName(2, W(u"ЗапаснойВыход"_s)); });
        QVERIFY(p.Ready());
        QCOMPARE(p.grid->Cells(3, 2), u"ЗапаснойВыход"_s);
        p.Open(3, 2);
        QCOMPARE(p.page->SHL_SG_ME_Name->text(), u"ЗапаснойВыход"_s);
        // Return closes the editor without cutting the longer name to 8 characters.
        QTest::keyClick(p.page->SHL_SG_ME_Name, Qt::Key_Return);
        QCOMPARE(p.grid->Cells(3, 2), u"ЗапаснойВыход"_s);
        QCOMPARE(p.D().GetZoneName(2), W(u"ЗапаснойВыход"_s));
        QCOMPARE(p.page->SHL_SG_ME_Name->maxLength(), 8);
    }

    // Each row gives the stored count, the text shown, the number of Down presses after Home (-1
    // for none) and the count stored by the unload.
    void repetitions_data() {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("choose");
        QTest::addColumn<int>("stored");
        // Item 0 is "Все", so four Downs reach "4" and store 4.
        QTest::newRow("0 shows Все") << 0 << u"Все"_s << 4 << 4;
        QTest::newRow("9") << 9 << u"9"_s << 0 << 0;
        // A count outside 0 to 9, such as 12 or -3, shows "Все" and is stored as 0.
        QTest::newRow("12 shows Все, saved as 0") << 12 << u"Все"_s << -1 << 0;
        QTest::newRow("negative shows Все") << -3 << u"Все"_s << -1 << 0;
    }
    void repetitions() {
        QFETCH(int, loaded);
        QFETCH(QString, shown);
        QFETCH(int, choose);
        QFETCH(int, stored);
        TProgram p;
        QVERIFY(p.Ready());
        // The count is set after the start, so Redraw_All must run for the list to show it.
        p.D().SetAlarmRepeats(loaded);
        p.w->Redraw_All();
        QCOMPARE(p.page->CB_Shleif_AlarmRepeat->currentText(), shown);
        if (choose >= 0) {
            p.page->CB_Shleif_AlarmRepeat->setFocus();
            // The keys move the combo's current item without dropping the list down.
            QTest::keyClick(p.page->CB_Shleif_AlarmRepeat, Qt::Key_Home);
            for (int i = 0; i < choose; ++i)
                QTest::keyClick(p.page->CB_Shleif_AlarmRepeat, Qt::Key_Down);
        }
        p.w->UnLoad_All();
        QCOMPARE(p.D().GetAlarmRepeats(), stored);
    }

    // The repetitions list and its caption are highlighted while the list has the focus; the list is the
    // control the page gives the focus back to.
    void repetitionsFocus() {
        TProgram p;
        QVERIFY(p.Ready());
        // A click on the caption moves the focus to the list.
        QTest::mouseClick(p.page->L_Shleif_AlarmRepeat, Qt::LeftButton);
        QVERIFY(p.page->CB_Shleif_AlarmRepeat->hasFocus());
        QCOMPARE(ControlBackground(p.page->CB_Shleif_AlarmRepeat), kFocusColour);
        QCOMPARE(ControlBackground(p.page->L_Shleif_AlarmRepeat), kFocusColour);
        p.grid->setFocus();
        QVERIFY(ControlBackground(p.page->L_Shleif_AlarmRepeat) != kFocusColour);
        // Leaving the zones page and coming back gives the focus to the repetitions list.
        p.w->PagesParam->setCurrentIndex(0);
        p.w->PagesParam->setCurrentWidget(p.page);
        QTRY_VERIFY(p.page->CB_Shleif_AlarmRepeat->hasFocus());
    }

    // Every zone set through the page; the unload re-applies the type rules; the writer writes what was set.
    void unloadWritesTheZones() {
        TProgram p;
        QVERIFY(p.Ready());
        // Zone 1 becomes type 1 with delay 30. Zone 2 becomes type 16, so its stored 0 becomes 90.
        // Zone 3 becomes type 9 and zone 4 type 15.
        p.ChooseType(1, PositionOf(1));
        p.TypeInto(2, 1, u"30"_s);
        p.ChooseType(2, PositionOf(16));
        p.TypeInto(2, 2, QString()); // stays 90: typing nothing into the selected "90" keeps it
        p.ChooseType(3, PositionOf(9));
        p.ChooseType(4, PositionOf(15));
        p.TypeInto(3, 1, u"Вход"_s);
        p.TypeInto(3, 4, u"Ключ"_s);
        // Index 2 is "2", which the unload stores as the count 2.
        p.page->CB_Shleif_AlarmRepeat->setCurrentIndex(2);
        p.w->UnLoad_All();
        std::vector<std::string> lines;
        WriteConfigText(p.D(), lines);
        auto line = [&](const std::string& prefix) {
            for (const std::string& l : lines)
                if (l.rfind(prefix, 0) == 0) return l.substr(0, l.find_last_not_of(' ') + 1);
            return std::string("<none>");
        };
        // A zone line reads lm<n>-<type>.<delay>, for example lm1-1.30 for type 1 with delay 30.
        QCOMPARE(line("lm1-"), std::string("lm1-1.30"));
        QCOMPARE(line("lm2-"), std::string("lm2-16.90"));
        QCOMPARE(line("lm3-"), std::string("lm3-9.0"));
        QCOMPARE(line("lm4-"), std::string("lm4-15.0"));
        QCOMPARE(line("la1-"), W(u"la1-Вход"_s));
        QCOMPARE(line("la4-"), W(u"la4-Ключ"_s));
        QCOMPARE(line("lc-"), std::string("lc-2"));
    }

    // A delay out of range: the error dialog with "Исправить" and the set-default button, and each answer.
    void checkDelay_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("delay");
        QTest::newRow("set default") << u"B_Default"_s << true << 90;
        QTest::newRow("fix") << u"B_Cancel"_s << false << 181;
        QTest::newRow("Escape fixes") << u"Escape"_s << false << 181;
        QTest::newRow("close box") << u"close"_s << false << 181;
    }
    void checkDelay() {
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(int, delay);
        TProgram p([](T_Command_DEVICE& d) {
            d.SetZoneType(2, 1);
            d.SetZoneDelay(2, 100);
        });
        QVERIFY(p.Ready());
        // The editor takes 181 because it has three digits, and stores it.
        p.TypeInto(2, 2, u"181"_s); // three digits are accepted; only the check objects
        QCOMPARE(p.D().GetZoneDelay(2), 181);
        // Moves the current cell away from zone 2, so the test can tell whether the check moves it
        // back.
        p.Select(1, 1);
        // The answers are queued before Check_All, because its dialog is modal and the script must
        // answer it while Check_All waits.
        TModalScript script;
        if (answer == u"close"_s)
            script.Close();
        else if (answer == u"Escape"_s)
            script.Key(Qt::Key_Escape);
        else
            script.Click(answer);
        p.w->UnLoad_All();
        QCOMPARE(p.w->Check_All(false), result);
        QTRY_VERIFY(script.Finished());
        QCOMPARE(script.Answered(), 1);
        const TDialogSeen& seen = script.Seen().first();
        QCOMPARE(seen.name, u"FormErrorMessage"_s);
        QVERIFY(seen.texts.contains(u"Недопустимая величина времени задержки сработки по шлейфу."_s));
        QVERIFY(seen.texts.contains(u"Задержка сработки по шлейфу может быть задана в диапазоне 1..180 секунд"_s));
        QCOMPARE(seen.buttons, (QStringList{u"B_Default"_s, u"B_Cancel"_s}));
        QCOMPARE(p.D().GetZoneDelay(2), delay);
        QCOMPARE(p.grid->Cells(2, 2), QString::number(delay));
        // After "Исправить" or Escape, the zones page is current and the grid has the focus on
        // zone 2's delay cell. After set-default or the close box, the current cell stays at
        // (1,1).
        if (answer == u"B_Cancel"_s || answer == u"Escape"_s) {
            QCOMPARE(p.w->PagesParam->currentWidget(), p.page);
            QCOMPARE(p.w->focusWidget(), static_cast<QWidget*>(p.grid)); // the focus once the window is active again
            QCOMPARE(p.grid->Col(), 2);
            QCOMPARE(p.grid->Row(), 2);
        } else {
            QCOMPARE(p.grid->Col(), 1);
            QCOMPARE(p.grid->Row(), 1);
        }
    }

    // "Исправить" brings the zones page forward from another page.
    void checkFixBringsThePageForward() {
        TProgram p([](T_Command_DEVICE& d) {
            d.SetZoneType(4, 16);
            d.SetZoneDelay(4, 0);
        });
        QVERIFY(p.Ready());
        // Set again after the start, so the unload's replacement of 0 with 90 has no part in it,
        // and Check_All sees 0.
        p.D().SetZoneDelay(4, 0); // as a configuration that skipped the unload
        // The check starts from another page.
        p.w->PagesParam->setCurrentIndex(0);
        TModalScript script;
        script.Click(u"B_Cancel"_s);
        QVERIFY(!p.w->Check_All(false));
        QTRY_VERIFY(script.Finished());
        QCOMPARE(p.w->PagesParam->currentWidget(), p.page);
        QCOMPARE(p.w->focusWidget(), static_cast<QWidget*>(p.grid)); // the focus once the window is active again
        // "Исправить" makes the delay cell of zone 4 current.
        QCOMPARE(p.grid->Col(), 2);
        QCOMPARE(p.grid->Row(), 4);
    }

    // Set-default goes on with the next zone: two bad delays, two dialogs, then the check passes.
    void checkDefaultGoesOn() {
        TProgram p([](T_Command_DEVICE& d) {
            d.SetZoneType(1, 1);
            d.SetZoneType(3, 16);
        });
        QVERIFY(p.Ready());
        // Both delays are over 180, so each one brings its own dialog.
        p.TypeInto(2, 1, u"500"_s);
        p.TypeInto(2, 3, u"999"_s);
        TModalScript script;
        // One set-default answer is queued for each of the two dialogs.
        script.Click(u"B_Default"_s).Click(u"B_Default"_s);
        p.w->UnLoad_All();
        QVERIFY(p.w->Check_All(false));
        QTRY_VERIFY(script.Finished());
        QCOMPARE(script.Answered(), 2);
        QCOMPARE(p.D().GetZoneDelay(1), 90);
        QCOMPARE(p.D().GetZoneDelay(3), 90);
        QCOMPARE(p.grid->Cells(2, 3), u"90"_s);
    }

    // A check started from another page: the set-default answer redraws the zones page too, so that the grid
    // shows the stored 90 and merely opening and leaving the cell cannot store the old value again.
    void checkDefaultRedrawsAHiddenPage() {
        TProgram p([](T_Command_DEVICE& d) { d.SetZoneType(1, 1); });
        QVERIFY(p.Ready());
        p.TypeInto(2, 1, u"500"_s);
        p.w->PagesParam->setCurrentIndex(0);
        QVERIFY(!p.page->isVisible());
        TModalScript script;
        script.Click(u"B_Default"_s);
        // The unload runs while the zones page is hidden.
        p.w->UnLoad_All();
        QVERIFY(p.w->Check_All(false));
        QTRY_VERIFY(script.Finished());
        QCOMPARE(p.D().GetZoneDelay(1), 90);
        QCOMPARE(p.grid->Cells(2, 1), u"90"_s);
        p.w->PagesParam->setCurrentWidget(p.page);
        p.Open(2, 1);
        // Leaving the redrawn cell stores the 90 it shows, not the 500 typed earlier.
        QTest::keyClick(p.page->SHL_SG_ME_Delay, Qt::Key_Return);
        QCOMPARE(p.D().GetZoneDelay(1), 90);
    }

    // Delays at the limits, and an emptied delay (stored 0, made 90 by the unload), pass without a dialog.
    void checkPasses_data() {
        // Each row is the text typed into zone 2's delay; an empty one is cleared with Delete.
        QTest::addColumn<QString>("typed");
        QTest::newRow("1") << u"1"_s;
        QTest::newRow("180") << u"180"_s;
        QTest::newRow("emptied") << QString();
    }
    void checkPasses() {
        QFETCH(QString, typed);
        TProgram p([](T_Command_DEVICE& d) { d.SetZoneType(2, 1); });
        QVERIFY(p.Ready());
        p.Open(2, 2);
        if (typed.isEmpty())
            QTest::keyClick(p.page->SHL_SG_ME_Delay, Qt::Key_Delete);
        else
            TypeText(p.page->SHL_SG_ME_Delay, typed);
        QTest::keyClick(p.page->SHL_SG_ME_Delay, Qt::Key_Return);
        TModalScript script;
        p.w->UnLoad_All();
        QVERIFY(p.w->Check_All(false));
        // With no answers queued, the count stays 0, which shows no dialog came up.
        QCOMPARE(script.Answered(), 0);
        QCOMPARE(p.D().GetZoneDelay(2), typed.isEmpty() ? 90 : typed.toInt());
    }

    // Two "УПРАВЛЕНИЕ" zones fail at the lower-numbered one; the dialog offers "Исправить" only, which
    // makes its type cell current.
    void checkTwoControlZones_data() {
        // "Enter" presses the focused button, and "close" uses the window's close box.
        QTest::addColumn<QString>("answer");
        QTest::newRow("fix") << u"B_Cancel"_s;
        QTest::newRow("Enter") << u"Enter"_s;
        QTest::newRow("close box") << u"close"_s;
    }
    void checkTwoControlZones() {
        QFETCH(QString, answer);
        TProgram p;
        QVERIFY(p.Ready());
        p.ChooseType(2, PositionOf(15));
        p.ChooseType(4, PositionOf(15));
        // Puts the current cell somewhere neither control zone is, so any move made by the dialog
        // shows.
        p.Select(3, 3);
        TModalScript script;
        if (answer == u"close"_s)
            script.Close();
        else if (answer == u"Enter"_s)
            script.Key(Qt::Key_Return);
        else
            script.Click(answer);
        p.w->UnLoad_All();
        QVERIFY(!p.w->Check_All(false));
        QTRY_VERIFY(script.Finished());
        const TDialogSeen& seen = script.Seen().first();
        QVERIFY(seen.texts.contains(u"Задано больше одного управляющего шлейфа."_s));
        QVERIFY(seen.texts.contains(u"Измените тип шлейфа"_s));
        QCOMPARE(seen.buttons, QStringList{u"B_Cancel"_s});
        // The only button has the focus, so Enter answers with it.
        QCOMPARE(seen.focus, u"B_Cancel"_s);
        // The close box leaves the current cell where it was. The other two answers make zone 2's
        // type cell current, the lower-numbered control zone.
        if (answer == u"close"_s) {
            QCOMPARE(p.grid->Col(), 3);
            QCOMPARE(p.grid->Row(), 3);
        } else {
            QCOMPARE(p.grid->Col(), 1);
            QCOMPARE(p.grid->Row(), 2);
        }
        // Both zones keep type 15: the check changes no type.
        QCOMPARE(p.D().GetZoneType(2), 15);
        QCOMPARE(p.D().GetZoneType(4), 15);
    }
};

QTEST_MAIN(TestShleifs)
#include "tst_shleifs.moc"
