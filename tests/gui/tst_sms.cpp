// The SMS page in the running program: the alias field and its character set (typed and pasted), the two
// radio groups, phones and modes through the in-cell editors, a mode the table does not know kept when the
// list closes without a choice, and the check.
#include "GridEditors.h"
#include "GuiHarness.h"
#include "PageSMS.h"
#include "TablePageProgram.h"

#include "ConfigDevice.h"
#include "TypeTables.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct TProgram : TTablePageProgram<TPageSMS> {
    explicit TProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {})
        : TTablePageProgram(u"Tab_SMS"_s, u"SG_SMS"_s, setUp) {}
    void ChooseMode(int row, int position) { QVERIFY(ChooseItem(page->SMS_SG_CB_Type, 2, row, position)); }
};

} // namespace

class TestSMS : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    void layout() {
        TProgram p;
        QVERIFY(p.Ready());
        QCOMPARE(p.grid->geometry(), QRect(8, 104, 761, 233));
        const int widths[] = {37, 198, 522};
        const QStringList captions = {u"№"_s, u"Номер телефона"_s, u"Режим отправки сообщений"_s};
        for (int col = 0; col < 3; ++col) {
            QCOMPARE(p.grid->ColWidth(col), widths[col]);
            QCOMPARE(p.grid->Cells(col, 0), captions[col]);
        }
        QCOMPARE(p.page->SMS_SG_CB_Type->count(), 6);
        QCOMPARE(p.page->E_SMS_Name->maxLength(), 10);
        QCOMPARE(p.page->RB_SMS_Translit->text(), u"\"транслит\""_s);
        QCOMPARE(p.page->RB_SMS_Cyrillic->text(), u"\"кириллица\""_s);
    }

    // sg and sk: 1 selects the first choice, anything else the other; unload stores 1 or 0.
    void radios_data() {
        QTest::addColumn<int>("sg");
        QTest::addColumn<int>("sk");
        QTest::newRow("double, cyrillic") << 1 << 1;
        QTest::newRow("reserve, translit") << 0 << 0;
        QTest::newRow("sg 2 is reserve") << 2 << 0;
    }
    void radios() {
        QFETCH(int, sg);
        QFETCH(int, sk);
        TProgram p;
        QVERIFY(p.Ready());
        p.D().Instance(G_sg, 0).SetNum(1, sg);
        p.D().SetSmsEncoding(sk == 1);
        p.w->Redraw_All();
        QCOMPARE(p.page->RB_SMS_ModeDouble->isChecked(), sg == 1);
        QCOMPARE(p.page->RB_SMS_ModeRezerv->isChecked(), sg != 1);
        QCOMPARE(p.page->RB_SMS_Cyrillic->isChecked(), sk == 1);
        p.w->UnLoad_All();
        QCOMPARE(p.D().Instance(G_sg, 0).GetNum(1), sg == 1 ? 1 : 0);
        QTest::mouseClick(sg == 1 ? p.page->RB_SMS_ModeRezerv : p.page->RB_SMS_ModeDouble, Qt::LeftButton);
        QTest::mouseClick(sk == 1 ? p.page->RB_SMS_Translit : p.page->RB_SMS_Cyrillic, Qt::LeftButton);
        p.w->UnLoad_All();
        QCOMPARE(p.D().GetSmsDuplicate(), sg != 1);
        QCOMPARE(p.D().GetSmsEncoding(), sk != 1);
    }

    // The alias keeps only what the field lets the user type, whether typed or pasted: a "." would split the
    // stored line, a space or hyphen is refused; 10 characters at most.
    void alias_data() {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::newRow("typed space and hyphen") << false << u"Дом 1-а"_s << u"Дом1а"_s;
        QTest::newRow("typed, too long") << false << u"Объект12345"_s << u"Объект1234"_s;
        QTest::newRow("pasted dot") << true << u"obj.2"_s << u"obj2"_s;
        QTest::newRow("pasted marks") << true << u"!*Склад"_s << u"Склад"_s;
    }
    void alias() {
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        TProgram p;
        QVERIFY(p.Ready());
        QLineEdit* field = p.page->E_SMS_Name;
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        if (paste) {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            TypeText(field, input);
        }
        p.w->UnLoad_All();
        QCOMPARE(CellText(p.D().GetDeviceName()), stored);
        QCOMPARE(field->text(), stored);
    }

    // Modes through the list: the code is stored and the row takes its colour; a stored mode the table does not
    // know opens the list with nothing selected, and closing it keeps that mode.
    void modes() {
        TProgram p([](T_Command_DEVICE& d) {
            d.SetSmsType(4, 6);
            d.SetSmsPhone(4, "+100");
        });
        QVERIFY(p.Ready());
        QCOMPARE(p.grid->Cells(2, 4), QString());
        QListView* view = p.OpenList(p.page->SMS_SG_CB_Type, 2, 4);
        QVERIFY(view);
        QCOMPARE(p.page->SMS_SG_CB_Type->currentIndex(), -1);
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!p.page->SMS_SG_CB_Type->isVisible());
        QCOMPARE(p.D().GetSmsType(4), 6);

        const int positions[] = {2, 3, 4, 5, 6, 1};
        const int codes[] = {1, 2, 3, 8, 4, 0};
        const QColor colours[] = {{255, 170, 170}, {170, 170, 255}, {113, 255, 113},
                                  {170, 170, 255}, {255, 170, 170}, p.grid->palette().color(QPalette::Base)};
        for (int i = 0; i < 6; ++i) {
            p.ChooseMode(i + 1, positions[i]);
            QCOMPARE(p.D().GetSmsType(i + 1), codes[i]);
            QCOMPARE(CellName(p.grid->Cells(2, i + 1)), CellName(CellText(SmsModeText(codes[i]))));
        }
        p.grid->SetCurrentCell(1, 9); // the rows' own colours, not the selected cell's
        for (int i = 0; i < 6; ++i) QCOMPARE(p.RowColour(i + 1), colours[i]);
    }

    // A phone typed through the editor; the check asks for the number of a phone in use.
    void phoneAndCheck() {
        TProgram p;
        QVERIFY(p.Ready());
        // A mode without a number does not survive the file (the writer leaves the mode out): set after loading.
        p.D().SetSmsType(5, 3);
        p.D().SetSmsType(7, 8);
        p.w->Redraw_All();
        p.Open(1, 5);
        QVERIFY(p.page->SMS_SG_ME_Phone->isVisible());
        TypeText(p.page->SMS_SG_ME_Phone, u"+7 900-1"_s);
        QTest::keyClick(p.page->SMS_SG_ME_Phone, Qt::Key_Return);
        QCOMPARE(p.D().GetSmsPhone(5), std::string("+79001"));
        QCOMPARE(p.grid->Cells(1, 5), u"+79001"_s);

        p.w->PagesParam->setCurrentIndex(0);
        TModalScript script;
        script.Click(u"B_Cancel"_s);
        QVERIFY(!p.page->Check_SMS(false));
        QTRY_VERIFY(script.Finished());
        const TDialogSeen& seen = script.Seen().first();
        QVERIFY(seen.texts.contains(u"Не заданы номера для задействованных телефонов."_s));
        QVERIFY(seen.texts.contains(u"Необходимо задать номера для используемых телефонов"_s));
        QCOMPARE(seen.buttons, QStringList{u"B_Cancel"_s});
        QCOMPARE(p.w->PagesParam->currentWidget(), p.page);
        QCOMPARE(p.grid->Col(), 1);
        QCOMPARE(p.grid->Row(), 7);
    }
};

QTEST_MAIN(TestSMS)
#include "tst_sms.moc"
