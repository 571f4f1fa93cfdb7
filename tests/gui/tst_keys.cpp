// The users page in the running program: codes stored, masked, shown with red padding zeros and reopened
// without them; the asterisk rule; duplicates refused with the notice (red, the grid font one point smaller)
// that the timer or any opening editor hides; names shortened by a type prefix; what a paste can bring into
// the name and code; the check; editors of a scrolled grid.
#include "GridEditors.h"
#include "GuiHarness.h"
#include "PageKeys.h"
#include "TablePageProgram.h"

#include "ConfigDevice.h"
#include "Cp1251.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

struct TProgram : TTablePageProgram<TPageKeys> {
    explicit TProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {})
        : TTablePageProgram(u"Tab_Keys"_s, u"SG_Keys"_s, setUp) {}
    TSGEdit* CodeEditor() const { return w->findChild<TSGEdit*>(u"KEY_SG_ME_Code"_s); }
    TSGEdit* NameEditor() const { return w->findChild<TSGEdit*>(u"KEY_SG_ME_Name"_s); }
    // Opens cell (col, row), replaces the editor's text by `text` typed (or pasted) and presses Enter.
    void Enter(TSGEdit* editor, int col, int row, const QString& text, bool paste = false) {
        Open(col, row);
        QVERIFY(editor->isVisible());
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else {
            TypeText(editor, text);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
    }
    // The pure red pixels drawn in the code cell of `row` (the padding zeros of a shown code).
    int RedPixels(int row) const {
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->CellRect(3, row);
        int red = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) red += image.pixelColor(x, y) == QColor(255, 0, 0);
        return red;
    }
    // The code cell of `row` as drawn.
    QImage CodeCell(int row) const { return grid->grab(grid->CellRect(3, row)).toImage(); }
};

QString W(const std::string& cp1251) { return CellText(cp1251); }

} // namespace

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    void layout() {
        TProgram p;
        QVERIFY(p.Ready());
        QCOMPARE(p.grid->geometry(), QRect(0, 16, 769, 401));
        QCOMPARE(p.grid->RowCount(), 251);
        QCOMPARE(p.grid->RowHeight(), 24);
        QCOMPARE(p.grid->Tag(), 1);
        p.VerifyColumns({37, 364, 172, 172}, {u"№"_s, u"Пользователь"_s, u"Режим работы"_s, u"Код управления"_s});
        TSGEdit* code = p.CodeEditor();
        QCOMPARE(code->maxLength(), 12);
        QCOMPARE(code->font().family(), u"Courier"_s);
        QCOMPARE(code->font().pixelSize(), 17 + qRound(2 * p.page->logicalDpiY() / 72.0));
        auto* box = p.w->findChild<QCheckBox*>(u"CB_HideKeyCodes"_s);
        QCOMPARE(box->text(), u"Показывать коды"_s);
        QVERIFY(!box->isChecked());
    }

    // Four digits are stored with eight zeros; hidden they show as asterisks, shown the padding zeros are red;
    // the editor reopens with the four digits alone.
    void codeStoredMaskedShown() {
        TProgram p([](T_Command_DEVICE& d) { d.SetUserCode(2, "ABCDEF012345"); });
        QVERIFY(p.Ready());
        p.Enter(p.CodeEditor(), 3, 3, u"12ab"_s);
        QCOMPARE(p.D().GetUserCode(3), std::string("12AB00000000"));
        QCOMPARE(p.grid->Cells(3, 3), u"12AB00000000"_s);
        p.grid->SetCurrentCell(1, 10);
        QCOMPARE(p.RedPixels(3), 0);
        const QImage masked = p.CodeCell(3);
        QCOMPARE(p.CodeCell(2), masked); // every code hides behind the same twelve asterisks

        auto* box = p.w->findChild<QCheckBox*>(u"CB_HideKeyCodes"_s);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(p.w->ShowKeyCodes());
        QVERIFY(p.RedPixels(3) > 0);
        QCOMPARE(p.RedPixels(2), 0); // no padding zeros
        QVERIFY(p.CodeCell(3) != masked);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(p.RedPixels(3), 0);

        // The selected cell of the focused grid shows its code too.
        p.Select(3, 3);
        QVERIFY(p.RedPixels(3) > 0);

        p.Open(3, 3);
        QCOMPARE(p.CodeEditor()->text(), u"12AB"_s);
        QTest::keyClick(p.CodeEditor(), Qt::Key_Escape);
        QCOMPARE(p.D().GetUserCode(3), std::string("12AB00000000"));
        QCOMPARE(p.RoundTripDifference(), QString());
    }

    // The asterisk rule; all-zero, all-asterisk and empty codes are never duplicates.
    void specialCodes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("asterisk") << u"12*4"_s << u"************"_s;
        QTest::newRow("asterisk alone") << u"*"_s << u"************"_s;
        QTest::newRow("zero") << u"0"_s << u"000000000000"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void specialCodes() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TProgram p([](T_Command_DEVICE& d) {
            d.SetUserCode(1, "************");
            d.SetUserCode(2, "000000000000");
            d.SetUserCode(6, "5");
        });
        QVERIFY(p.Ready());
        p.Enter(p.CodeEditor(), 3, 6, typed);
        QCOMPARE(W(p.D().GetUserCode(6)), stored);
        QVERIFY(!p.page->ST_MessText->isVisible());
        QVERIFY(p.page->Check_Keys(false));
    }

    // A code user 5 has, typed into user 7: refused, with the notice over the cell until the timer hides it;
    // a user's own code re-entered is accepted.
    void duplicateRefused() {
        TProgram p([](T_Command_DEVICE& d) {
            d.SetUserCode(5, "77AA00000000");
            d.SetUserCode(7, "123000000000");
        });
        QVERIFY(p.Ready());
        QLabel* notice = p.w->findChild<QLabel*>(u"ST_MessText"_s);
        p.Enter(p.CodeEditor(), 3, 7, u"77aa"_s);
        QCOMPARE(p.D().GetUserCode(7), std::string("123000000000"));
        QCOMPARE(p.grid->Cells(3, 7), u"123000000000"_s);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), u"Повтор (ключ №5)"_s);
        const QRect cell = p.grid->CellRect(3, 7);
        QCOMPARE(notice->geometry(), QRect(p.grid->pos() + cell.topLeft(), cell.size()));
        // Red, with the text centred in the window colour, in the grid's font one point smaller.
        QCOMPARE(notice->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(notice->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::Base));
        QCOMPARE(notice->alignment(), Qt::AlignCenter);
        QCOMPARE(notice->font().family(), p.grid->font().family());
        QCOMPARE(notice->font().bold(), p.grid->font().bold());
        QCOMPARE(notice->font().pixelSize(), p.grid->font().pixelSize() - qRound(p.page->logicalDpiY() / 72.0));
        auto* timer = p.w->findChild<QTimer*>(u"T_HideToolTip"_s);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 3000);
        QVERIFY(!timer->isActive());

        p.Enter(p.CodeEditor(), 3, 5, u"77AA"_s); // its own code
        QCOMPARE(p.D().GetUserCode(5), std::string("77AA00000000"));
        QVERIFY(!notice->isVisible());

        // Opening any editor hides the notice at once: the name editor, the type list, the code editor.
        for (int col : {1, 2, 3}) {
            p.Enter(p.CodeEditor(), 3, 7, u"77AA0"_s);
            QVERIFY(notice->isVisible());
            if (col == 2)
                QVERIFY(p.OpenList(p.page->KEY_SG_CB_Type, 2, 8));
            else
                p.Open(col, 8);
            QVERIFY(!notice->isVisible());
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            p.Select(1, 10);
        }
        QCOMPARE(p.D().GetUserCode(7), std::string("123000000000"));
    }

    // A 10-character name loses its last character when the type gets a prefix; the name editor then takes 9.
    void typePrefixShortensName() {
        TProgram p([](T_Command_DEVICE& d) { d.SetUserName(4, Cp1251FromUtf8("Иванов1234")); });
        QVERIFY(p.Ready());
        QCOMPARE(p.grid->Cells(1, 4), u"Иванов1234"_s);
        QVERIFY(p.ChooseItem(p.page->KEY_SG_CB_Type, 2, 4, 2));
        QCOMPARE(p.D().GetUserType(4), 1);
        QCOMPARE(W(p.D().GetUserName(4)), u"Иванов123"_s);
        QCOMPARE(p.grid->Cells(1, 4), u"Иванов123"_s);
        QCOMPARE(CellName(p.grid->Cells(2, 4)), u"Принуждение"_s);
        QCOMPARE(p.RowColour(4), QColor(255, 170, 170));
        QCOMPARE(p.RoundTripDifference(), QString());
        p.Open(1, 4);
        QCOMPARE(p.NameEditor()->maxLength(), 9);
        QTest::keyClick(p.NameEditor(), Qt::Key_Escape);
        p.Open(1, 5);
        QCOMPARE(p.NameEditor()->maxLength(), 10);
        QTest::keyClick(p.NameEditor(), Qt::Key_Escape);
    }

    // Typed or pasted, a name keeps no "." and no type mark, a code only hexadecimal digits and asterisks.
    void pastedNameAndCode_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("name with dot") << 1 << true << u"Iv.an"_s << u"Ivan"_s << QString();
        QTest::newRow("name with marks") << 1 << true << u"!*Boss"_s << u"Boss"_s << QString();
        QTest::newRow("typed marks") << 1 << false << u"*Boss."_s << u"Boss"_s << QString();
        QTest::newRow("code with dot") << 3 << true << u"12.3c"_s << QString() << u"123C00000000"_s;
    }
    void pastedNameAndCode() {
        QFETCH(int, col);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, name);
        QFETCH(QString, code);
        TProgram p;
        QVERIFY(p.Ready());
        p.Enter(col == 1 ? p.NameEditor() : p.CodeEditor(), col, 8, input, paste);
        QCOMPARE(W(p.D().GetUserName(8)), name);
        QCOMPARE(W(p.D().GetUserCode(8)), code);
        QCOMPARE(p.D().GetUserType(8), 0);
    }

    // Two users sharing a code fail the check at the lower-numbered one; "Исправить" makes its code current.
    void check() {
        TProgram p([](T_Command_DEVICE& d) {
            d.SetUserCode(9, "ABC000000000");
            d.SetUserCode(4, "ABC000000000");
        });
        QVERIFY(p.Ready());
        p.VerifyFix([&] { return p.page->Check_Keys(false); },
                    u"Для двух или более пользователей заданы одинаковые коды управления"_s, 3, 4);

        TModalScript closed;
        closed.Close();
        p.grid->SetCurrentCell(1, 1);
        QVERIFY(!p.page->Check_Keys(false));
        QTRY_VERIFY(closed.Finished());
        QCOMPARE(p.grid->Row(), 1);
    }

    // In a grid scrolled down, an editor opens exactly over its cell.
    void scrolledEditors() {
        TProgram p;
        QVERIFY(p.Ready());
        p.grid->scrollTo(p.grid->CellIndex(1, 200));
        QVERIFY(p.grid->verticalScrollBar()->value() > 0);
        for (auto [col, editor] : {std::pair{1, static_cast<QWidget*>(p.NameEditor())},
                                   std::pair{3, static_cast<QWidget*>(p.CodeEditor())}}) {
            p.Open(col, 200);
            QVERIFY(editor->isVisible());
            const QRect cell = p.grid->CellRect(col, 200);
            const QPoint client = cell.topLeft() - p.grid->contentsRect().topLeft();
            QCOMPARE(editor->geometry(), QRect(p.grid->pos() + client + QPoint(1, 1), cell.size() + QSize(1, 1)));
            QTest::keyClick(editor, Qt::Key_Escape);
        }
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
