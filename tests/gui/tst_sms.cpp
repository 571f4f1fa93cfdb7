// The two SMS pages in the running program. SMS: the alias field and its character set (typed and pasted),
// the two radio groups, phones and modes through the in-cell editors, a mode the table does not know kept when
// the list closes without a choice, and the check. SMS-К: the key list of all users with their labels, at
// most five users kept, renaming a user on the users page, and the check.
#include "GridEditors.h"
#include "GuiHarness.h"
#include "PageSMS.h"
#include "PageSMSK.h"
#include "TablePageProgram.h"

#include "ConfigDevice.h"
#include "Cp1251.h"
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

struct TKeysProgram : TTablePageProgram<TPageSMSK> {
    explicit TKeysProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {})
        : TTablePageProgram(u"Tab_SMSK"_s, u"SG_SMSK"_s, setUp) {}
    TSGCheckListBox* KeyList() const { return w->findChild<TSGCheckListBox*>(u"SMSK_SG_CLB_Keys"_s); }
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
        p.VerifyColumns({37, 198, 522}, {u"№"_s, u"Номер телефона"_s, u"Режим отправки сообщений"_s});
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
        QCOMPARE(p.RoundTripDifference(), QString());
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

        p.VerifyFix([&] { return p.page->Check_SMS(false); }, u"Не заданы номера для задействованных телефонов."_s, 1,
                    7);
    }

    // --- SMS-К ---

    void keysLayout() {
        TKeysProgram p;
        QVERIFY(p.Ready());
        QCOMPARE(p.grid->geometry(), QRect(8, 16, 761, 233));
        p.VerifyColumns({37, 203, 517}, {u"№"_s, u"Номер телефона"_s, u"Набор ключей (не более 5-и)"_s});
        TSGCheckListBox* list = p.KeyList();
        QCOMPARE(list->count(), 250);
        QCOMPARE(list->Columns(), 4);
        QCOMPARE(list->item(6)->text(), u"Ключ №007"_s);
        QCOMPARE(p.page->SMSK_SG_ME_Phone->maxLength(), 16);
        // Header row and number column in the window colour, as every cell but the selected one.
        const QImage image = p.grid->grab().toImage();
        const QColor window = p.grid->palette().color(QPalette::Base);
        for (auto [col, row] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{0, 0}, std::pair{2, 5}}) {
            const QRect cell = p.grid->CellRect(col, row);
            QCOMPARE(image.pixelColor(cell.left() + 2, cell.bottom() - 2), window);
        }
    }

    // Six users checked: the lowest five are stored and shown, also in the list while it stays open; the list
    // opens cut to half its parent's height less a cell, in two columns.
    void keysLowestFive() {
        TKeysProgram p;
        QVERIFY(p.Ready());
        p.Open(2, 3);
        TSGCheckListBox* list = p.KeyList();
        QVERIFY(list->isVisible());
        QCOMPARE(list->ShownColumns(), 2);
        QCOMPARE(list->height(), (p.page->height() - p.grid->CellRect(2, 3).height()) / 2);
        for (int user : {200, 3, 9, 12, 40, 41}) {
            QListWidgetItem* item = list->item(user - 1);
            list->scrollToItem(item);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            QVERIFY(item->checkState() == Qt::Checked);
        }
        QTest::keyClick(list, Qt::Key_Tab); // the focus leaves, the list stays open
        QCOMPARE(p.D().GetKeySmsKeys(3), (KeySet{3, 9, 12, 40, 41}));
        QCOMPARE(p.grid->Cells(2, 3), u"3,9,12,40,41"_s);
        QCOMPARE(p.RoundTripDifference(), QString());
        QVERIFY(list->isVisible());
        QCOMPARE(list->CheckedItems(), (std::vector<int>{3, 9, 12, 40, 41}));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        p.Open(2, 3);
        QCOMPARE(list->CheckedItems(), (std::vector<int>{3, 9, 12, 40, 41}));
        QTest::keyClick(list, Qt::Key_Return);
    }

    // Every redraw labels the items with the users' names; renaming a user on the users page relabels its
    // item at once.
    void keysLabelled() {
        TKeysProgram p([](T_Command_DEVICE& d) { d.SetUserName(5, Cp1251FromUtf8("Иван")); });
        QVERIFY(p.Ready());
        TSGCheckListBox* list = p.KeyList();
        QCOMPARE(list->item(4)->text(), u"Ключ №005(\"Иван\")"_s);
        QCOMPARE(list->item(119)->text(), u"Ключ №120"_s);

        auto* users = p.w->findChild<TStringGrid*>(u"SG_Keys"_s);
        auto* name = p.w->findChild<TSGEdit*>(u"KEY_SG_ME_Name"_s);
        p.w->PagesParam->setCurrentWidget(p.w->findChild<QWidget*>(u"Tab_Keys"_s));
        QTest::mouseClick(users->viewport(), Qt::LeftButton, {}, users->visualRect(users->CellIndex(1, 12)).center());
        QTest::keyClick(users, Qt::Key_Return);
        QVERIFY(name->isVisible());
        TypeText(name, u"Петров"_s);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(list->item(11)->text(), u"Ключ №012(\"Петров\")"_s);
    }

    // A phone with users needs a number.
    void keysCheck() {
        TKeysProgram p;
        QVERIFY(p.Ready());
        p.D().SetKeySmsKeys(2, {4});
        p.D().SetKeySmsPhone(2, "+7");
        p.D().SetKeySmsKeys(6, {1, 250});
        p.w->Redraw_All();
        p.VerifyFix([&] { return p.page->Check_SMSK(false); }, u"Не заданы номера для задействованных телефонов."_s, 1,
                    6);
        p.D().SetKeySmsPhone(6, "112");
        QVERIFY(p.page->Check_SMSK(false));
    }
};

QTEST_MAIN(TestSMS)
#include "tst_sms.moc"
