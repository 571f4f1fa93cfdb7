// The relays page in the running program: layout, redraw, editing types and times through the in-cell
// editors, the two check boxes, the unload rules, the check with each answer of the error dialog, and the
// configuration written out after the unload.
#include "Form2.h"
#include "GridEdit.h"
#include "GuiHarness.h"
#include "TablePageProgram.h"
#include "Help.h"
#include "PageRele.h"
#include "Unit_SetColor.h"

#include "ConfigWriter.h"

#include <QCheckBox>
#include <QListView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QStringList kTypeNames = {u"управление SMS"_s,    u"ПЦН(охрана)"_s,       u"ТРАНСПАРАНТ(охрана)"_s,
                                u"ЛАМПА(охрана)"_s,      u"СИРЕНА-1(охрана)"_s,  u"СИРЕНА-2(охрана)"_s,
                                u"ПЦН(пожар)"_s,         u"ТРАНСПАРАНТ(пожар)"_s, u"СИРЕНА-1(пожар)"_s,
                                u"СИРЕНА-2(пожар)"_s,    u"ЗАМОК"_s};

struct TProgram : TTablePageProgram<TPageRele> {
    explicit TProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {})
        : TTablePageProgram(u"Tab_Rele"_s, u"SG_Reles"_s, setUp) {}
    // Chooses the relay type by its code (code + 1 is its list position) by double click and the keyboard.
    void ChooseType(int row, int code) {
        // The type cell is selected first and then double-clicked at the centre of its visual
        // rectangle, and the page answers with the popup list of the type combo box.
        Select(1, row);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->CellIndex(1, row)).center());
        // qWaitFor keeps the event loop running until the popup list is shown, and fails the test
        // if it never appears.
        QListView* view = qobject_cast<QListView*>(page->RELE_SG_CB_Type->view());
        QVERIFY(QTest::qWaitFor([&] { return view->isVisible(); }));
        // Home puts the list on its first item (code 0), then one Down per code step; for code 10
        // (ЗАМОК) that is Home and ten Downs to the eleventh item.
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < code; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        // Return takes the highlighted item, and the wait below lasts until the combo box is
        // hidden again, so the type has been handed to the page before the caller checks the
        // device.
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return !page->RELE_SG_CB_Type->isVisible(); }));
    }
    // Types a relay time through the in-cell editor of column 2. The editor is visible only for
    // rows whose type has a time, so the QVERIFY fails on an SMS row.
    void TypeTime(int row, const QString& text) {
        Open(2, row);
        QVERIFY(page->RELE_SG_ME_Delay->isVisible());
        // Delete is pressed before typing. Return ends the edit, and the time is stored at once,
        // before any unload.
        QTest::keyClick(page->RELE_SG_ME_Delay, Qt::Key_Delete);
        TypeText(page->RELE_SG_ME_Delay, text);
        // The editor's maxLength of 3 (checked in layout) drops a fourth digit, so "1000" arrives
        // as 100.
        QTest::keyClick(page->RELE_SG_ME_Delay, Qt::Key_Return);
    }
    // True when the grid has an editor linked to the cell. The type column always has one, and the
    // time column only while it shows a time.
    bool Linked(int col, int row) const { return grid->LinkedEditor(col, row) != nullptr; }
    // Reads the drawn background of a row from a grab of the whole grid, two pixels in from the
    // bottom-left corner of the row's number cell, inside the cell rather than on its edge.
    QColor RowColour(int row) const {
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->CellRect(0, row);
        return image.pixelColor(cell.left() + 2, cell.bottom() - 2);
    }
};

} // namespace

class TestRele : public QObject {
    Q_OBJECT

private slots:
    // Closes every popup still open after a test, for example a combo list left by a failed
    // QVERIFY, so the next test's clicks and keys do not go to it.
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Checks the fixed geometry of the grid: a caption row plus four relay rows, three columns
    // whose widths (37 + 540 + 174 = 751) fit the 761-pixel grid, and no scroll bar in either
    // direction.
    void layout() {
        TProgram p;
        QVERIFY(p.Ready());
        QCOMPARE(p.grid->geometry(), QRect(8, 8, 761, 121));
        QCOMPARE(p.grid->ColCount(), 3);
        QCOMPARE(p.grid->RowCount(), 5);
        const QStringList captions = {u"№"_s, u"Тип реле"_s, u"Время работы (сек.)"_s};
        const int widths[] = {37, 540, 174};
        for (int col = 0; col < 3; ++col) {
            QCOMPARE(p.grid->Cells(col, 0), captions[col]);
            QCOMPARE(p.grid->ColWidth(col), widths[col]);
        }
        QVERIFY(!p.grid->horizontalScrollBar()->isVisible());
        QVERIFY(!p.grid->verticalScrollBar()->isVisible());
        // The help hint numbers of the page, the grid, the two in-cell editors and the two check
        // boxes.
        QCOMPARE(HintNumber(p.page), 600);
        QCOMPARE(HintNumber(p.grid), 610);
        QCOMPARE(HintNumber(p.page->RELE_SG_CB_Type), 611);
        QCOMPARE(HintNumber(p.page->RELE_SG_ME_Delay), 612);
        QCOMPARE(HintNumber(p.page->CB_Rele_ActiveKTS), 621);
        QCOMPARE(HintNumber(p.page->CB_Rele_ActiveTamper), 622);
        QCOMPARE(p.page->CB_Rele_ActiveKTS->text(), u"Активация реле при нарушении шлейфа КТС"_s);
        QCOMPARE(p.page->CB_Rele_ActiveTamper->text(), u"Активация реле при нарушении тампера"_s);
        // Three characters cap a typed time at 999 seconds; timeEditing relies on this.
        QCOMPARE(p.page->RELE_SG_ME_Delay->maxLength(), 3);
        // Eleven items, matched one by one against kTypeNames, so that an item's position equals
        // its type code.
        QCOMPARE(p.page->RELE_SG_CB_Type->count(), 11);
        for (int i = 0; i < 11; ++i)
            QCOMPARE(CellName(p.page->RELE_SG_CB_Type->itemText(i)), kTypeNames[i]);
    }

    // The defaults: relays СИРЕНА-1(охрана), ТРАНСПАРАНТ(охрана), управление SMS twice; КТС off, tamper on.
    void redrawDefaults() {
        TProgram p;
        QVERIFY(p.Ready());
        // Indices into kTypeNames for relays 1..4 of the defaults.
        const int types[] = {4, 2, 0, 0};
        for (int row = 1; row <= 4; ++row) {
            QCOMPARE(CellName(p.grid->Cells(1, row)), kTypeNames[types[row - 1]]);
            // Only the two timed relays show 90 and have a linked time editor. The SMS rows leave
            // the cell empty and unlinked.
            QCOMPARE(p.grid->Cells(2, row), row <= 2 ? u"90"_s : QString());
            QCOMPARE(p.Linked(2, row), row <= 2);
            QVERIFY(p.Linked(1, row));
        }
        QVERIFY(!p.page->CB_Rele_ActiveKTS->isChecked());
        QVERIFY(p.page->CB_Rele_ActiveTamper->isChecked());
        // A guard type (СИРЕНА-1(охрана)) colours its row green, while an SMS row keeps the grid's
        // base colour.
        QCOMPARE(p.RowColour(1), kRowGreen);
        QCOMPARE(p.RowColour(3), p.grid->palette().color(QPalette::Base));
        // Opening the time cell of an SMS row shows no editor.
        p.Open(2, 3);
        QVERIFY(!p.page->RELE_SG_ME_Delay->isVisible());
    }

    // Columns: the type and time loaded into relay 1, the type chosen through the page, the
    // expected time cell text, the time stored on the device, and the row colour (an invalid
    // QColor stands for the base colour).
    void typeChange_data() {
        QTest::addColumn<int>("fromType");
        QTest::addColumn<int>("fromTime");
        QTest::addColumn<int>("toType");
        QTest::addColumn<QString>("timeCell");
        QTest::addColumn<int>("storedTime");
        QTest::addColumn<QColor>("colour");
        // A lock has no time: the cell empties and the device stores 0.
        QTest::newRow("siren -> lock empties and stores 0") << 4 << 90 << 10 << QString() << 0 << kRowBlue;
        QTest::newRow("SMS (0) -> siren shows 90") << 0 << 0 << 4 << u"90"_s << 90 << kRowGreen;
        // A relay coming from a type without time gets the default 90 when it takes a timed type.
        QTest::newRow("lock -> fire keeps nothing, gets 90") << 10 << 0 << 6 << u"90"_s << 90 << kRowRed;
        // Between two timed types the time already set is kept.
        QTest::newRow("timed -> timed keeps 30") << 1 << 30 << 9 << u"30"_s << 30 << kRowRed;
        QTest::newRow("timed -> SMS") << 5 << 30 << 0 << QString() << 0 << QColor();
    }
    void typeChange() {
        QFETCH(int, fromType);
        QFETCH(int, fromTime);
        QFETCH(int, toType);
        QFETCH(QString, timeCell);
        QFETCH(int, storedTime);
        QFETCH(QColor, colour);
        // The set-up runs on the device before the test checks Ready, so the page shows relay 1
        // with these values.
        TProgram p([&](T_Command_DEVICE& d) {
            d.SetReleType(1, fromType);
            d.SetReleTime(1, fromTime);
        });
        QVERIFY(p.Ready());
        p.ChooseType(1, toType);
        QCOMPARE(p.D().GetReleType(1), toType);
        QCOMPARE(CellName(p.grid->Cells(1, 1)), kTypeNames[toType]);
        QCOMPARE(p.grid->Cells(2, 1), timeCell);
        QCOMPARE(p.D().GetReleTime(1), storedTime);
        QCOMPARE(p.Linked(2, 1), !timeCell.isEmpty());
        // An invalid colour in the data row means the palette's base colour.
        QCOMPARE(p.RowColour(1), colour.isValid() ? colour : p.grid->palette().color(QPalette::Base));
        // Relay 2 keeps its default type 2, so the change reached only the chosen row.
        QCOMPARE(p.D().GetReleType(2), 2);
    }

    // A time of 0 is stored as typed; the unload that precedes every check turns it into 90.
    void timeEditing_data() {
        // Columns: the text typed into relay 2's time editor, the time stored right after Return,
        // and the time after UnLoad_All.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("afterUnload");
        QTest::newRow("0") << u"0"_s << 0 << 90;
        // Nothing typed is stored as 0, like "0".
        QTest::newRow("empty") << QString() << 0 << 90;
        QTest::newRow("1") << u"1"_s << 1 << 1;
        QTest::newRow("999") << u"999"_s << 999 << 999;
        // With maxLength 3 only "100" reaches the editor.
        QTest::newRow("four digits cut") << u"1000"_s << 100 << 100;
    }
    void timeEditing() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(int, afterUnload);
        TProgram p;
        QVERIFY(p.Ready());
        // Row 2 holds ТРАНСПАРАНТ(охрана) by default, a timed type, so its time editor opens.
        p.TypeTime(2, typed);
        QCOMPARE(p.D().GetReleTime(2), stored);
        // The cell shows the stored number, so an empty edit reads "0".
        QCOMPARE(p.grid->Cells(2, 2), QString::number(stored));
        // The script has no answer queued, and Answered() staying 0 proves that the check opened
        // no error dialog.
        TModalScript script;
        p.w->UnLoad_All();
        QCOMPARE(p.D().GetReleTime(2), afterUnload);
        // After the unload every time is inside 1..999, so the check passes.
        QVERIFY(p.w->Check_All(false));
        QCOMPARE(script.Answered(), 0);
    }

    // The check boxes are stored as 1 or 0 whatever value was loaded; clicking them changes what is stored.
    void checkBoxes_data() {
        // Columns: the raw numbers loaded for КТС and tamper, whether both boxes are clicked, and
        // the numbers stored by the unload.
        QTest::addColumn<int>("kts");
        QTest::addColumn<int>("tamper");
        QTest::addColumn<bool>("click");
        QTest::addColumn<int>("storedKts");
        QTest::addColumn<int>("storedTamper");
        QTest::newRow("0 1 kept") << 0 << 1 << false << 0 << 1;
        QTest::newRow("1 0 kept") << 1 << 0 << false << 1 << 0;
        // Any non-zero number shows as checked and is stored back as 1.
        QTest::newRow("5 7 stored as 1 1") << 5 << 7 << false << 1 << 1;
        QTest::newRow("0 1 clicked") << 0 << 1 << true << 1 << 0;
        // A click toggles each box, so two checked boxes are stored as 0 and 0.
        QTest::newRow("1 1 clicked") << 1 << 1 << true << 0 << 0;
    }
    void checkBoxes() {
        QFETCH(int, kts);
        QFETCH(int, tamper);
        QFETCH(bool, click);
        QFETCH(int, storedKts);
        QFETCH(int, storedTamper);
        TProgram p;
        QVERIFY(p.Ready());
        // The numbers are written straight into field 1 of instance 0 of G_br and G_tb, and
        // Redraw_All shows them on the page.
        p.D().Instance(G_br, 0).SetNum(1, kts);
        p.D().Instance(G_tb, 0).SetNum(1, tamper);
        p.w->Redraw_All();
        QCOMPARE(p.page->CB_Rele_ActiveKTS->isChecked(), kts != 0);
        QCOMPARE(p.page->CB_Rele_ActiveTamper->isChecked(), tamper != 0);
        if (click) {
            QTest::mouseClick(p.page->CB_Rele_ActiveKTS, Qt::LeftButton);
            QTest::mouseClick(p.page->CB_Rele_ActiveTamper, Qt::LeftButton);
        }
        // The unload writes each box's state, not the number that was loaded.
        p.w->UnLoad_All();
        QCOMPARE(p.D().Instance(G_br, 0).GetNum(1), storedKts);
        QCOMPARE(p.D().Instance(G_tb, 0).GetNum(1), storedTamper);
    }

    // The check boxes take the focus colour while focused and are remembered as the page's last control.
    void checkBoxFocus() {
        // The focus colour follows focus from one check box to the other.
        TProgram p;
        QVERIFY(p.Ready());
        p.page->CB_Rele_ActiveTamper->setFocus();
        QCOMPARE(ControlBackground(p.page->CB_Rele_ActiveTamper), kFocusColour);
        p.page->CB_Rele_ActiveKTS->setFocus();
        QVERIFY(ControlBackground(p.page->CB_Rele_ActiveTamper) != kFocusColour);
        QCOMPARE(ControlBackground(p.page->CB_Rele_ActiveKTS), kFocusColour);
        // Leaving the relays tab and coming back makes the page give focus again to the last
        // control it had, here the КТС box.
        p.w->PagesParam->setCurrentIndex(0);
        p.w->PagesParam->setCurrentWidget(p.page);
        // QTRY_VERIFY waits while the focus is restored through queued events.
        QTRY_VERIFY(p.page->CB_Rele_ActiveKTS->hasFocus());
    }

    // A time outside 1..999 that did not come from the editor: each answer of the error dialog.
    void checkTime_data() {
        // Columns: the button the script presses ("close" closes the box instead), the result of
        // Check_All, and relay 3's time afterwards.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("time");
        // Only B_Default lets the check pass; it also puts the default 90 into the device.
        QTest::newRow("set default") << u"B_Default"_s << true << 90;
        QTest::newRow("fix") << u"B_Cancel"_s << false << 1000;
        QTest::newRow("close box") << u"close"_s << false << 1000;
    }
    void checkTime() {
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(int, time);
        // Relay 3 gets type 7, ТРАНСПАРАНТ(пожар), a type that has a time.
        TProgram p([](T_Command_DEVICE& d) { d.SetReleType(3, 7); });
        QVERIFY(p.Ready());
        p.w->UnLoad_All();
        // The time of 1000 is put into the device after the unload, not typed, since the editor
        // cannot take four digits.
        p.D().SetReleTime(3, 1000);
        // Another tab is made current first, so the test can tell whether the check switches back
        // to the relays page.
        p.w->PagesParam->setCurrentIndex(0);
        // The answer is queued before Check_All, because the error dialog is modal and Check_All
        // returns only after it closes.
        TModalScript script;
        if (answer == u"close"_s)
            script.Close();
        else
            script.Click(answer);
        QCOMPARE(p.w->Check_All(false), result);
        QTRY_VERIFY(script.Finished());
        QCOMPARE(script.Answered(), 1);
        const TDialogSeen& seen = script.Seen().first();
        QVERIFY(seen.texts.contains(u"Недопустимая величина времени работы реле."_s));
        QVERIFY(seen.texts.contains(u"Время работы может быть задано в диапазоне 1..999 секунд"_s));
        // The dialog offers exactly these two buttons, in this order.
        QCOMPARE(seen.buttons, (QStringList{u"B_Default"_s, u"B_Cancel"_s}));
        QCOMPARE(p.D().GetReleTime(3), time);
        if (answer == u"B_Default"_s) QCOMPARE(p.grid->Cells(2, 3), u"90"_s); // the page is redrawn
        // After the answer to fix, the relays page is current, the grid holds focus, and its
        // cursor is on the faulty time, column 2 row 3.
        if (answer == u"B_Cancel"_s) {
            QCOMPARE(p.w->PagesParam->currentWidget(), p.page);
            QCOMPARE(p.w->focusWidget(), static_cast<QWidget*>(p.grid));
            QCOMPARE(p.grid->Col(), 2);
            QCOMPARE(p.grid->Row(), 3);
        } else {
            // After setting the default or closing the box, the tab chosen before the check stays
            // current.
            QCOMPARE(p.w->PagesParam->currentIndex(), 0);
        }
    }

    // Every relay set through the page; the writer writes what was set.
    void unloadWritesTheRelays() {
        TProgram p;
        QVERIFY(p.Ready());
        // Relay 1 becomes a lock and relay 2 keeps its default type but gets 15 seconds. Relay 3
        // becomes ЛАМПА(охрана), and relay 4 takes type 8 with 999.
        p.ChooseType(1, 10);
        p.TypeTime(2, u"15"_s);
        p.ChooseType(3, 3);
        p.ChooseType(4, 8);
        p.TypeTime(4, u"999"_s);
        // The two clicks turn КТС from off to on and tamper from on to off.
        QTest::mouseClick(p.page->CB_Rele_ActiveKTS, Qt::LeftButton);
        QTest::mouseClick(p.page->CB_Rele_ActiveTamper, Qt::LeftButton);
        p.w->UnLoad_All();
        const int types[] = {10, 2, 3, 8};
        // The expected times: 0 for the lock, 15 and 999 as typed, and the default 90 that relay 3
        // received when it took a timed type.
        const int times[] = {0, 15, 90, 999};
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(p.D().GetReleType(n), types[n - 1]);
            QCOMPARE(p.D().GetReleTime(n), times[n - 1]);
        }
        QVERIFY(p.D().GetReleKts());
        QVERIFY(!p.D().GetReleTamper());
        // The file holds what a configuration set to these values directly holds.
        T_Command_DEVICE expected;
        // Builds the same settings directly on a defaulted device, so the written lines can be
        // compared without spelling them out.
        expected.LoadDefaults();
        for (int n = 1; n <= 4; ++n) {
            expected.SetReleType(n, types[n - 1]);
            expected.SetReleTime(n, times[n - 1]);
        }
        expected.SetReleKts(true);
        expected.SetReleTamper(false);
        std::vector<std::string> written;
        std::vector<std::string> wanted;
        WriteConfigText(p.D(), written);
        WriteConfigText(expected, wanted);
        // Keeps the lines starting with "rm", "br-" or "tb-"; rfind with position 0 tests only for
        // a prefix.
        auto relayLines = [](const std::vector<std::string>& lines) {
            std::vector<std::string> picked;
            for (const std::string& l : lines)
                if (l.rfind("rm", 0) == 0 || l.rfind("br-", 0) == 0 || l.rfind("tb-", 0) == 0) picked.push_back(l);
            return picked;
        };
        // Six relay lines are expected in the written file.
        QCOMPARE(relayLines(written).size(), size_t(6));
        QCOMPARE(relayLines(written), relayLines(wanted));
    }
};

QTEST_MAIN(TestRele)
#include "tst_rele.moc"
