// The table-page base without the main window: table pages hosted by a frame of the test's own, edited
// through their in-cell editors, unloaded and checked through the shared check loop, and reaching each other
// through the frame's page route.
#include "FormError.h"
#include "FormOk.h"
#include "GridEdit.h"
#include "GuiHarness.h"
#include "PageRele.h"
#include "PageSMSK.h"
#include "PageShleifs.h"

#include "ConfigDevice.h"

#include <QLabel>
#include <QTest>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Hosts the zones and relays pages side by side in a window of its own and records the jumps of GotoItem.
class TTestFrame : public IFrame {
public:
    TTestFrame() {
        window.setFixedSize(800, 480);
        toolTip = new QLabel(&window, Qt::ToolTip);
        error = new TFormErrorMessage(&window);
        ok = new TFormOkMessage(&window);
        device.LoadDefaults();
        shleifs = new TPageShleifs(*this, &window);
        rele = new TPageRele(*this, &window);
        shleifs->setGeometry(0, 0, 790, 470);
        rele->setGeometry(0, 0, 790, 470);
        pages = {shleifs, rele};
        for (TPage* page : pages) {
            page->Create();
            page->Redraw();
        }
        Show(rele);
        window.show();
    }
    bool Ready() { return QTest::qWaitForWindowActive(&window); }

    T_Command_DEVICE& Device() override { return device; }
    void GotoItem(TPage* page, QWidget* control) override {
        jumps << page->objectName();
        Show(page);
        if (control) control->setFocus(Qt::OtherFocusReason);
    }
    void RememberFocus(int slot, QWidget* control) override { memory[size_t(slot)] = control; }
    QWidget* RememberedFocus(int slot) const override { return memory[size_t(slot)]; }
    bool ReadOnly() const override { return false; }
    bool ShowKeyCodes() const override { return false; }
    void SetShowKeyCodes(bool) override {}
    QLabel* ToolTipWindow() override { return toolTip; }
    TFormErrorMessage& FormError() override { return *error; }
    TFormOkMessage& FormOk() override { return *ok; }
    std::mt19937& Random() override { return random; }
    const QList<TPage*>& Pages() const override { return pages; }

    void Show(TPage* page) {
        for (TPage* p : pages)
            p->setVisible(p == page);
    }

    QWidget window;
    QLabel* toolTip;
    TFormErrorMessage* error;
    TFormOkMessage* ok;
    T_Command_DEVICE device;
    TPageShleifs* shleifs;
    TPageRele* rele;
    QList<TPage*> pages;
    std::array<QWidget*, 11> memory{};
    std::mt19937 random;
    QStringList jumps;
};

void Open(TStringGrid* grid, int col, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->CellIndex(col, row)).center());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
}

} // namespace

class TestTablePage : public QObject {
    Q_OBJECT

private slots:
    // Editing through the base's editors stores at once and redraws the row by the has-a-value rule.
    void editsAreStoredAndTheRowRedrawn() {
        TTestFrame f;
        QVERIFY(f.Ready());
        TStringGrid* grid = f.rele->SG_Reles;
        QCOMPARE(grid->Cells(2, 1), u"90"_s); // relay 1: a siren with its time
        QCOMPARE(grid->Cells(2, 3), QString()); // relay 3: controlled by SMS, no time
        QVERIFY(!grid->LinkedEditor(2, 3));
        Open(grid, 2, 1);
        QVERIFY(f.rele->RELE_SG_ME_Delay->isVisible());
        QTest::keyClick(f.rele->RELE_SG_ME_Delay, Qt::Key_A, Qt::ControlModifier);
        TypeText(f.rele->RELE_SG_ME_Delay, u"120"_s);
        QTest::keyClick(f.rele->RELE_SG_ME_Delay, Qt::Key_Return);
        QCOMPARE(f.device.GetReleTime(1), 120);
        QCOMPARE(grid->Cells(2, 1), u"120"_s);
        // A type without a time, chosen in the list: the time cell empties and locks, 0 is stored.
        Open(grid, 1, 1);
        QTRY_VERIFY(f.rele->RELE_SG_CB_Type->view()->isVisible());
        QTest::keyClick(f.rele->RELE_SG_CB_Type->view(), Qt::Key_End); // "ЗАМОК"
        QTest::keyClick(f.rele->RELE_SG_CB_Type->view(), Qt::Key_Return);
        QTRY_VERIFY(!f.rele->RELE_SG_CB_Type->isVisible());
        QCOMPARE(f.device.GetReleType(1), 10);
        QCOMPARE(f.device.GetReleTime(1), 0);
        QCOMPARE(grid->Cells(2, 1), QString());
        QVERIFY(!grid->LinkedEditor(2, 1));
    }

    // Unload applies the page's rules; the check loop asks, sets the default and redraws, or jumps to the
    // offending cell through the frame.
    void unloadAndCheckLoop() {
        TTestFrame f;
        QVERIFY(f.Ready());
        f.device.SetZoneType(2, 16);
        f.device.SetZoneDelay(2, 0);
        f.device.SetZoneType(3, 1);
        f.device.SetZoneDelay(3, 400);
        f.device.SetZoneType(4, 7);
        f.device.SetZoneDelay(4, 33);
        f.shleifs->Redraw();
        f.shleifs->UnLoad();
        QCOMPARE(f.device.GetZoneDelay(2), 90); // a delay type without delay gets the default
        QCOMPARE(f.device.GetZoneDelay(4), 0);  // a type without delay keeps none
        {
            TModalScript script;
            script.Click(u"B_Cancel"_s);
            QVERIFY(!f.shleifs->Check(false));
            QTRY_VERIFY(script.Finished());
            QCOMPARE(f.jumps, QStringList{u"Tab_Shleifs"_s});
            QCOMPARE(f.shleifs->SG_Shleifs->Col(), 2);
            QCOMPARE(f.shleifs->SG_Shleifs->Row(), 3);
        }
        f.Show(f.rele);
        TModalScript script;
        script.Click(u"B_Default"_s);
        QVERIFY(f.shleifs->Check(false));
        QTRY_VERIFY(script.Finished());
        QCOMPARE(f.device.GetZoneDelay(3), 90);
        QCOMPARE(f.shleifs->SG_Shleifs->Cells(2, 3), u"90"_s);
        QCOMPARE(f.jumps.size(), 1); // the set-default answer does not move the focus
    }

    // The route from page to page reaches the hosted page of a class, and nothing for a page not hosted.
    void pageRoute() {
        TTestFrame f;
        IFrame& frame = f;
        QCOMPARE(frame.PageOf<TPageRele>(), f.rele);
        QCOMPARE(frame.PageOf<TPageShleifs>(), f.shleifs);
        QCOMPARE(frame.PageOf<TPageSMSK>(), nullptr);
        QCOMPARE(frame.PageOf<TTablePage>(), static_cast<TTablePage*>(f.shleifs)); // the first in tab order
    }
};

QTEST_MAIN(TestTablePage)
#include "tst_tablepage.moc"
