// The GSM call page in the running program: the call mode list rebuilding the phone modes and switching the
// protocol, out-of-range values written back on redraw and when a file holds them, the stored call mode shown
// without running the change handler, phones and modes stored through the in-cell editors, the protocol
// unloaded, and the check with its two rules.
#include "GridEditors.h"
#include "GuiHarness.h"
#include "PageGSM.h"
#include "TablePageProgram.h"

#include "ConfigDevice.h"
#include "ConfigWriter.h"
#include "Cp1251.h"
#include "TypeTables.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct TProgram : TTablePageProgram<TPageGSM> {
    explicit TProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {})
        : TTablePageProgram(u"Tab_GSM"_s, u"SG_GSM"_s, setUp) {}
    void ChooseMode(int row, int position) { QVERIFY(ChooseItem(page->GSM_SG_CB_Type, 2, row, position)); }
    void TypePhone(int row, const QString& text) {
        Open(1, row);
        QVERIFY(page->GSM_SG_ME_Phone->isVisible());
        QTest::keyClick(page->GSM_SG_ME_Phone, Qt::Key_Delete);
        TypeText(page->GSM_SG_ME_Phone, text);
        QTest::keyClick(page->GSM_SG_ME_Phone, Qt::Key_Return);
    }
    // Chooses the call mode with the keyboard, as a user does.
    void ChooseCallMode(int code) {
        QComboBox* list = page->CB_GSM_DataMode;
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < code; ++i) QTest::keyClick(list, Qt::Key_Down);
    }
};

} // namespace

class TestGSM : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    void layout() {
        TProgram p;
        QVERIFY(p.Ready());
        QCOMPARE(p.grid->geometry(), QRect(8, 72, 761, 233));
        QCOMPARE(p.grid->RowCount(), 10);
        p.VerifyColumns({37, 157, 562}, {u"№"_s, u"Номер телефона"_s, u"Режим выполнения звонков"_s});
        QCOMPARE(p.page->CB_GSM_DataMode->count(), 3);
        QCOMPARE(p.page->CB_GSM_DataMode->itemText(2), u"Только звонок без соединения"_s);
        QStringList protocols;
        for (int i = 0; i < p.page->CB_GSM_Protocol->count(); ++i) protocols << p.page->CB_GSM_Protocol->itemText(i);
        QCOMPARE(protocols, (QStringList{u"Автоопр."_s, u"v.32"_s, u"v.34"_s, u"v.120"_s, u"v.110"_s}));
        QCOMPARE(p.page->GSM_SG_ME_Phone->maxLength(), 16);
        // Both lists show their longest item whole.
        for (QComboBox* list : {p.page->CB_GSM_DataMode, p.page->CB_GSM_Protocol})
            QVERIFY2(list->sizeHint().width() <= list->width(), qPrintable(list->objectName()));
    }

    // The call mode is stored at once; the phones keep their codes and show the texts of the new call mode;
    // the protocol and its caption are usable for call modes 0 and 1 only.
    void callModeSwitch() {
        TProgram p([](T_Command_DEVICE& d) {
            d.SetCallType(1, 5);
            d.SetCallPhone(1, "111");
            d.SetCallType(4, 2);
            d.SetCallPhone(4, "444");
        });
        QVERIFY(p.Ready());
        QCOMPARE(p.grid->Cells(2, 1), CellText(CallPhoneModeText(0, 5)));
        QVERIFY(p.page->CB_GSM_Protocol->isEnabled());
        for (int mode : {2, 1, 0, 2}) {
            p.ChooseCallMode(mode);
            QCOMPARE(p.D().GetDataMode(), mode);
            QCOMPARE(p.D().GetCallType(1), 5);
            QCOMPARE(p.D().GetCallType(4), 2);
            QCOMPARE(p.grid->Cells(2, 1), CellText(CallPhoneModeText(mode, 5)));
            QCOMPARE(p.grid->Cells(2, 4), CellText(CallPhoneModeText(mode, 2)));
            QCOMPARE(p.page->GSM_SG_CB_Type->count(), 8);
            QCOMPARE(p.page->GSM_SG_CB_Type->itemText(1), CellText(CallPhoneModeText(mode, 1)));
            QCOMPARE(p.page->CB_GSM_Protocol->isEnabled(), mode != 2);
            QCOMPARE(p.page->L_GSM_Protocol->isEnabled(), mode != 2);
        }
    }

    // Values the lists cannot show are written back as 0 by the redraw.
    void outOfRangeWrittenBack() {
        TProgram p;
        QVERIFY(p.Ready());
        p.D().SetDataMode(7);
        p.D().SetDataProtocol(9);
        p.page->Redraw_GSM();
        QCOMPARE(p.D().GetDataMode(), 0);
        QCOMPARE(p.D().GetDataProtocol(), 0);
        QCOMPARE(p.page->CB_GSM_DataMode->currentText(), u"Звонок с соединением при событии"_s);
        QCOMPARE(p.page->CB_GSM_Protocol->currentText(), u"Автоопр."_s);
    }

    // A file whose call mode and protocol lie outside the lists opens with both at 0, and saving writes 0; the
    // phones keep their stored mode codes and show them in the texts of call mode 0.
    void outOfRangeFile() {
        TProgram p([](T_Command_DEVICE& d) {
            d.SetDataMode(5);
            d.SetDataProtocol(7);
            d.SetCallType(2, 6);
            d.SetCallPhone(2, "222");
        });
        QFile file(p.ws.Path(u"config.ini"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("\r\nds-5") && text.contains("\r\ndp-7."));
        QVERIFY(p.Ready());
        QCOMPARE(p.page->CB_GSM_DataMode->currentIndex(), 0);
        QCOMPARE(p.page->CB_GSM_Protocol->currentText(), u"Автоопр."_s);
        QVERIFY(p.page->CB_GSM_Protocol->isEnabled());
        QCOMPARE(p.D().GetCallType(2), 6);
        QCOMPARE(p.grid->Cells(2, 2), CellText(CallPhoneModeText(0, 6)));
        p.w->UnLoad_All();
        std::vector<std::string> lines;
        WriteConfigText(p.D(), lines);
        const auto starts = [&](const std::string& prefix) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        };
        QVERIFY(starts("ds-0") && starts("dp-0."));
    }

    // Showing the stored call mode does not count as choosing it: the redraw selects it with the list's signals
    // held back, and the phones keep their codes.
    void redrawSelectsSilently() {
        TProgram p([](T_Command_DEVICE& d) {
            d.SetCallType(1, 7);
            d.SetCallPhone(1, "111");
        });
        QVERIFY(p.Ready());
        QSignalSpy changed(p.page->CB_GSM_DataMode, &QComboBox::currentIndexChanged);
        p.D().SetDataMode(2);
        p.page->Redraw_GSM();
        QCOMPARE(p.page->CB_GSM_DataMode->currentIndex(), 2);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(p.D().GetCallType(1), 7);
        QCOMPARE(p.grid->Cells(2, 1), CellText(CallPhoneModeText(2, 7)));
        QCOMPARE(p.page->GSM_SG_CB_Type->itemText(1), CellText(CallPhoneModeText(2, 1)));
        QVERIFY(!p.page->CB_GSM_Protocol->isEnabled());
    }

    // Phones and modes through the editors, the protocol through unload; the row takes its mode's colour.
    void editAndUnload() {
        TProgram p([](T_Command_DEVICE& d) { d.SetDataMode(1); });
        QVERIFY(p.Ready());
        p.TypePhone(3, u"+7 (900) 12-34"_s);
        p.ChooseMode(3, 7);
        p.ChooseMode(5, 2);
        QCOMPARE(p.D().GetCallPhone(3), std::string("+79001234"));
        QCOMPARE(p.D().GetCallType(3), 6);
        QCOMPARE(p.D().GetCallType(5), 1);
        QCOMPARE(p.grid->Cells(2, 3), CellText(CallPhoneModeText(1, 6)));
        QCOMPARE(p.RowColour(3), QColor(113, 255, 113));
        QCOMPARE(p.RowColour(5), QColor(255, 170, 170));
        p.page->CB_GSM_Protocol->setFocus();
        QTest::keyClick(p.page->CB_GSM_Protocol, Qt::Key_Home);
        QTest::keyClick(p.page->CB_GSM_Protocol, Qt::Key_Down);
        QTest::keyClick(p.page->CB_GSM_Protocol, Qt::Key_Down);
        QCOMPARE(p.page->CB_GSM_Protocol->currentText(), u"v.34"_s);
        p.w->UnLoad_All();
        QCOMPARE(p.D().GetDataProtocol(), 2);
        QCOMPARE(p.RoundTripDifference(), QString());
    }

    // Either rule: the dialog's texts, "Исправить" alone, and the cell it makes current.
    void check_data() {
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("withoutNumber");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        const QString phones = u"Не заданы номера для задействованных телефонов."_s;
        const QString full =
            u"Не задан полный набор телефонов для передачи сообщений дозвоном без соединения (ГОЛОС)."_s;
        QTest::newRow("mode without number") << QList<int>{1, 3, 4} << 2 << phones << 1 << 2;
        QTest::newRow("voice only, incomplete") << QList<int>{5, 6} << 0 << full << 2 << 1;
        QTest::newRow("voice only, completed") << QList<int>{5, 6, 4} << 0 << QString() << 0 << 0;
        QTest::newRow("no voice only") << QList<int>{1, 3} << 0 << QString() << 0 << 0;
    }
    void check() {
        QFETCH(QList<int>, modes);
        QFETCH(int, withoutNumber);
        QFETCH(QString, headline);
        QFETCH(int, col);
        QFETCH(int, row);
        // A mode without a number does not survive the file (the writer leaves the mode out): set after loading.
        TProgram p;
        QVERIFY(p.Ready());
        for (int i = 0; i < modes.size(); ++i) {
            p.D().SetCallType(i + 2, modes[i]);
            if (i + 2 != withoutNumber) p.D().SetCallPhone(i + 2, "12" + std::to_string(i));
        }
        p.w->Redraw_All();
        p.w->UnLoad_All();
        if (headline.isEmpty())
            QVERIFY(p.page->Check_GSM(false));
        else
            p.VerifyFix([&] { return p.page->Check_GSM(false); }, headline, col, row);
    }
};

QTEST_MAIN(TestGSM)
#include "tst_gsm.moc"
