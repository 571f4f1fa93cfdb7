// Keys and clicks of the running program that belong to the window rather than to one control: turning the
// page from any control (never onto a hidden page, never changing the focused control's value), the double
// click that opens a list cell, and the activation that comes back to the window after each modal dialog.
#include "GridEdit.h"
#include "PageProgram.h"
#include "Unit_SetColor.h"

#include "ConfigDevice.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

struct TProgram : TPageProgram<TPage> {
    explicit TProgram(const QString& page = u"Tab_Common"_s) : TPageProgram(page, {}) {}

    QString Current() const { return w->PagesParam->currentWidget()->objectName(); }
    void Show(const QString& name) { w->PagesParam->setCurrentWidget(w->Page(name)); }
    // The control of the shown page with that name, or for "first" the page's first control that can take
    // the focus.
    QWidget* Control(const QString& name) const {
        QWidget* current = w->PagesParam->currentWidget();
        if (name != u"first"_s) return current->findChild<QWidget*>(name);
        for (auto* control : current->findChildren<QWidget*>())
            if (control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus) return control;
        return nullptr;
    }
    // Gives `control` the focus as a click would and waits until it has it.
    bool Focus(QWidget* control) {
        if (!control) return false;
        control->setFocus(Qt::MouseFocusReason);
        return QTest::qWaitFor([control] { return control->hasFocus(); });
    }
};

// What a control shows: a list's item, an edit's text, a grid's current cell.
QString ValueOf(const QWidget* control) {
    if (auto* list = qobject_cast<const QComboBox*>(control)) return QString::number(list->currentIndex());
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* box = qobject_cast<const QAbstractButton*>(control)) return QString::number(box->isChecked());
    if (auto* view = qobject_cast<const QAbstractItemView*>(control))
        return u"%1,%2"_s.arg(view->currentIndex().row()).arg(view->currentIndex().column());
    return QString();
}

// A turn of the mouse wheel over the tab bar, one notch down (towards the later tabs) or up.
void Wheel(QTabBar* bar, int notches) {
    const QPointF at = bar->rect().center();
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
}

bool PopupShown(const TSGComboBox* list) { return list->view()->isVisible(); }

// The release of a mouse button as the platform delivers it: to the window under the mouse, which hands it to
// an open pop-up.
void ReleaseThroughWindow(QWidget* target, QPoint at) {
    QWidget* top = target->window();
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, top->mapFromGlobal(target->mapToGlobal(at)));
}

} // namespace

class TestWindowInput : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // Ctrl+Tab and Ctrl+PgDn turn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the previous one, from
    // whatever control has the focus; the hidden pages ("Разделы", "Ethernet", the text page) are skipped and
    // the control keeps its value.
    void switchPages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("GPRS control, Ctrl+Tab: over Ethernet and the text page")
            << u"Tab_GPRS"_s << u"first"_s << int(Qt::Key_Tab) << ctrl << u"Tab_Common"_s;
        QTest::newRow("Indic control, Ctrl+Tab: over Разделы")
            << u"Tab_Indic"_s << u"first"_s << int(Qt::Key_Tab) << ctrl << u"Tab_Shleifs"_s;
        QTest::newRow("zones grid, Ctrl+Shift+Tab as Backtab")
            << u"Tab_Shleifs"_s << u"SG_Shleifs"_s << int(Qt::Key_Backtab) << ctrlShift << u"Tab_Indic"_s;
        QTest::newRow("zones grid, Ctrl+Shift+Tab")
            << u"Tab_Shleifs"_s << u"SG_Shleifs"_s << int(Qt::Key_Tab) << ctrlShift << u"Tab_Indic"_s;
        QTest::newRow("users grid, Ctrl+PgDn")
            << u"Tab_Keys"_s << u"SG_Keys"_s << int(Qt::Key_PageDown) << ctrl << u"Tab_SMS"_s;
        QTest::newRow("Mode drop-down, Ctrl+Tab")
            << u"Tab_Mode"_s << u"CB_Mode_SMSRule"_s << int(Qt::Key_Tab) << ctrl << u"Tab_Indic"_s;
        QTest::newRow("Mode drop-down, Ctrl+PgDn")
            << u"Tab_Mode"_s << u"CB_Mode_SMSRule"_s << int(Qt::Key_PageDown) << ctrl << u"Tab_Indic"_s;
        QTest::newRow("Mode drop-down, Ctrl+PgUp")
            << u"Tab_Mode"_s << u"CB_Mode_SMSRule"_s << int(Qt::Key_PageUp) << ctrl << u"Tab_Common"_s;
        QTest::newRow("Mode spin edit, Ctrl+PgDn")
            << u"Tab_Mode"_s << u"E_Mode_ExitDelay"_s << int(Qt::Key_PageDown) << ctrl << u"Tab_Indic"_s;
        QTest::newRow("GSM drop-down, Ctrl+PgUp")
            << u"Tab_GSM"_s << u"CB_GSM_DataMode"_s << int(Qt::Key_PageUp) << ctrl << u"Tab_SMSK"_s;
        QTest::newRow("GSM drop-down, Ctrl+Tab")
            << u"Tab_GSM"_s << u"CB_GSM_Protocol"_s << int(Qt::Key_Tab) << ctrl << u"Tab_PK4"_s;
        QTest::newRow("Common control, Ctrl+PgUp: round to GPRS")
            << u"Tab_Common"_s << u"first"_s << int(Qt::Key_PageUp) << ctrl << u"Tab_GPRS"_s;
    }
    void switchPages() {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        TProgram p(page);
        QVERIFY(p.Ready());
        QWidget* focused = p.Control(control);
        QVERIFY2(p.Focus(focused), qPrintable(control));
        const QString before = ValueOf(focused);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(p.Current(), expected);
        QCOMPARE(ValueOf(focused), before);
    }

    // The tab bar's own keys, the wheel and clicks reach no hidden page; with "-debug" the text page is one
    // of the pages, after GPRS.
    void hiddenPagesOutOfReach() {
        TProgram p(u"Tab_GPRS"_s);
        QVERIFY(p.Ready());
        QTabBar* bar = p.w->PagesParam->tabBar();
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(p.Current(), u"Tab_GPRS"_s);
        Wheel(bar, 1);
        QCOMPARE(p.Current(), u"Tab_GPRS"_s);
        p.Show(u"Tab_Indic"_s);
        Wheel(bar, 1);
        QCOMPARE(p.Current(), u"Tab_Shleifs"_s);
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(p.Current(), u"Tab_Indic"_s);
        // A click anywhere along the tab row lands on a page that can be seen.
        for (int x = 1; x < bar->width(); x += 4) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
            QVERIFY2(p.w->PagesParam->isTabVisible(p.w->PagesParam->currentIndex()), qPrintable(p.Current()));
        }
    }

    void debugTextPageInTheRound() {
        TTempWorkspace ws;
        auto w = StartProgram({u"-debug"_s});
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->PagesParam->setCurrentWidget(w->Page(u"Tab_GPRS"_s));
        QTest::keyClick(w->PagesParam->currentWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->PagesParam->currentWidget(), w->TabDebug);
        w->Memo1->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(w->Memo1->hasFocus());
        QTest::keyClick(w->Memo1, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(w->PagesParam->currentWidget()->objectName(), u"Tab_Common"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->PagesParam->currentWidget(), w->TabDebug);
    }

    // Turning the page while an in-cell editor is open stores what it holds and closes it, also a list
    // editor with its list dropped down.
    void switchPagesFromOpenCellEditor_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zone name") << u"Tab_Shleifs"_s << u"SG_Shleifs"_s << 3 << u"Склад"_s << u"Tab_Rele"_s;
        QTest::newRow("zone type list") << u"Tab_Shleifs"_s << u"SG_Shleifs"_s << 1 << QString() << u"Tab_Rele"_s;
    }
    void switchPagesFromOpenCellEditor() {
        QFETCH(QString, page);
        QFETCH(QString, grid);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TProgram p(page);
        QVERIFY(p.Ready());
        auto* sg = p.w->findChild<TStringGrid*>(grid);
        QVERIFY(p.Focus(sg));
        sg->SetCurrentCell(col, 2);
        const QString before = sg->Cells(col, 2);
        QTest::keyClick(sg, Qt::Key_Return);
        QWidget* editor = sg->LinkedEditor(col, 2);
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        auto* list = qobject_cast<TSGComboBox*>(editor);
        if (list) {
            QTRY_VERIFY(PopupShown(list));
            QTest::keyClick(list->view(), Qt::Key_Down);
            QTest::keyClick(list->view(), Qt::Key_Tab, Qt::ControlModifier);
        } else {
            RetypeField(static_cast<QLineEdit*>(editor), typed);
            QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
        }
        QCOMPARE(p.Current(), expected);
        QVERIFY(editor->isHidden());
        if (list) {
            QVERIFY(!PopupShown(list));
            // Closing the list by the key is no choice: the cell keeps its item.
            QCOMPARE(sg->Cells(col, 2), before);
        } else {
            QCOMPARE(sg->Cells(col, 2), typed);
        }
        p.Show(page);
        QVERIFY(editor->isHidden());
    }

    // A double click on a list cell opens its list, which stays down after the release of that click; the
    // first choice closes it and is stored.
    void doubleClickOpensList_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col");
        QTest::newRow("zone type") << u"Tab_Shleifs"_s << u"SG_Shleifs"_s << 1;
        QTest::newRow("relay type") << u"Tab_Rele"_s << u"SG_Reles"_s << 1;
        QTest::newRow("user type") << u"Tab_Keys"_s << u"SG_Keys"_s << 2;
        QTest::newRow("SMS mode") << u"Tab_SMS"_s << u"SG_SMS"_s << 2;
        QTest::newRow("GSM phone mode") << u"Tab_GSM"_s << u"SG_GSM"_s << 2;
    }
    void doubleClickOpensList() {
        QFETCH(QString, page);
        QFETCH(QString, grid);
        QFETCH(int, col);
        TProgram p(page);
        QVERIFY(p.Ready());
        auto* sg = p.w->findChild<TStringGrid*>(grid);
        QVERIFY(sg);
        const int row = 1;
        auto* list = qobject_cast<TSGComboBox*>(sg->LinkedEditor(col, row));
        QVERIFY(list);
        const QPoint at = sg->visualRect(sg->CellIndex(col, row)).center();
        QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(sg->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(PopupShown(list));
        ReleaseThroughWindow(sg->viewport(), at);
        QTest::qWait(20);
        QVERIFY(PopupShown(list));
        QVERIFY(list->isVisible());
        // The first choice closes the list and the editor and is stored.
        const int chosen = (list->currentIndex() + 1) % list->count();
        const QModelIndex item = list->model()->index(chosen, list->modelColumn());
        list->view()->scrollTo(item);
        const QPoint itemAt = list->view()->visualRect(item).center();
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, itemAt);
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(sg->hasFocus());
        QCOMPARE(sg->Cells(col, row), list->itemText(chosen));
    }

    // Each modal dialog, once closed, leaves the window it stood over active again: the field "Исправить"
    // leads to has the focus colour, and a cell typed into after a dialog stores its value on Return.
    void activationAfterDialogs_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("error dialog, Исправить") << u"error"_s;
        QTest::newRow("reset question refused") << u"question"_s;
        QTest::newRow("settings dialog") << u"settings"_s;
    }
    void activationAfterDialogs() {
        QFETCH(QString, dialog);
        TProgram p(u"Tab_Mode"_s);
        QVERIFY(p.Ready());
        auto* exitDelay = p.w->findChild<QLineEdit*>(u"E_Mode_ExitDelay"_s);
        TModalScript script;
        if (dialog == u"error"_s) {
            RetypeField(exitDelay, u"0"_s);
            p.Show(u"Tab_Common"_s);
            script.Click(u"B_Cancel"_s);
            p.w->B_Save->click();
            QTRY_VERIFY(script.Finished());
            QCOMPARE(p.Current(), u"Tab_Mode"_s);
            QCOMPARE(QApplication::focusWidget(), exitDelay);
        } else if (dialog == u"question"_s) {
            script.Click(u"BitBtnCancel"_s);
            p.w->B_Default->click();
        } else {
            script.Click(u"B_Cancel"_s);
            p.w->B_Config->click();
        }
        QTRY_VERIFY(script.Finished());
        QTRY_VERIFY(p.w->isActiveWindow());
        if (dialog == u"error"_s) QTRY_COMPARE(ControlBackground(exitDelay), QColor(255, 255, 0));

        // A value typed into a cell opened by Enter is stored on Return.
        p.Show(u"Tab_Shleifs"_s);
        auto* sg = p.w->findChild<TStringGrid*>(u"SG_Shleifs"_s);
        QVERIFY(p.Focus(sg));
        sg->SetCurrentCell(3, 1);
        QTest::keyClick(sg, Qt::Key_Return);
        auto* name = qobject_cast<QLineEdit*>(sg->LinkedEditor(3, 1));
        QVERIFY(name);
        QTRY_VERIFY(name->hasFocus());
        RetypeField(name, u"Вход"_s);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(sg->Cells(3, 1), u"Вход"_s);
    }
};

QTEST_MAIN(TestWindowInput)
#include "tst_windowinput.moc"
