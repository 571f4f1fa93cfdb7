// The GPRS page in the running program: its controls and filters, the activity box and the enabling rules,
// server addresses in IP and DNS form (shown, stored, shown again), the equality box mirroring SIM 1 into
// SIM 2, the check with each answer of the error dialog, and the lines written after editing.
#include "Filters.h"
#include "GuiHarness.h"
#include "Help.h"
#include "IpEdit.h"
#include "PageGPRS.h"
#include "PageProgram.h"
#include "Unit_SetColor.h"

#include "CommandTable.h"
#include "Cp1251.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Caption colour of the GPRS group boxes while the activity box is ticked.
const QColor kMaroon{128, 0, 0};
// Caption colour of those boxes while the activity box is clear, and of the SIM 2 servers box
// while it mirrors SIM 1.
const QColor kGrey{128, 128, 128};

// Runs the whole program on the Tab_GPRS page. setUp edits the device configuration before the
// page reads it, and building chooses whether every page is built at start-up.
struct TProgram : TPageProgram<TPageGPRS> {
    explicit TProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {},
                      TPageBuilding building = TPageBuilding::All)
        : TPageProgram(u"Tab_GPRS"_s, setUp, building) {}
    // Types into an emptied field as a user would: select-all and Backspace clear it first, so the
    // key filters and the mirroring see every typed key. Fails at once if the field is disabled.
    void Replace(QLineEdit* edit, const QString& text) {
        QVERIFY(edit->isEnabled());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TypeText(edit, text);
    }
    // Clicks 6 px from the left edge at mid-height, after first failing if the button is disabled.
    void Click(QAbstractButton* b) {
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Servers are numbered 1 to 6 across the page: 1 to 3 are SIM 1's entries and 4 to 6 are SIM
    // 2's, matching array indexes 0 to 5.
    QRadioButton* Ip(int server) { return page->RB_GPRS_IP_Server[size_t(server - 1)]; }
    QRadioButton* Dns(int server) { return page->RB_GPRS_DNS_Server[size_t(server - 1)]; }
    TIpEdit* IpEdit(int server) { return page->E_GPRS_IP_Server[size_t(server - 1)]; }
    QLineEdit* DnsEdit(int server) { return page->E_GPRS_DNS_Server[size_t(server - 1)]; }
    QLineEdit* Port(int server) { return page->E_GPRS_Port[size_t(server - 1)]; }
    // The unload stores the page into the device and the redraw draws the page back from it,
    // giving one full round trip.
    void Reload() {
        w->UnLoad_All();
        w->Redraw_All();
    }
};

// Puts the same address and port into all six entries (2 SIMs times 3), the state in which the
// page ticks the equality box.
void SetAllServers(T_Command_DEVICE& d, const std::string& address, int port) {
    for (int sim = 1; sim <= 2; ++sim)
        for (int entry = 1; entry <= 3; ++entry) {
            d.SetServerAddress(sim, entry, address);
            d.SetServerPort(sim, entry, port);
        }
}

// Walks the widget tree recursively. Every label and button must be at least as wide as its size
// hint, so its caption is not clipped, and every child must lie inside its parent's rectangle.
void VerifyInside(QWidget* parent) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* label = qobject_cast<QLabel*>(child))
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        if (auto* box = qobject_cast<QAbstractButton*>(child))
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->objectName()));
        QVERIFY2(parent->rect().contains(child->geometry()), qPrintable(child->objectName()));
        VerifyInside(child);
    }
}

} // namespace

class TestGPRS : public QObject {
    Q_OBJECT

private slots:
    // Checks the page's fixed contents: captions, field lengths, key filters and hint numbers,
    // then the layout.
    void controls() {
        TProgram p;
        QVERIFY(p.Ready());
        TPageGPRS* page = p.page;
        QCOMPARE(HintNumber(page), 1200);
        QCOMPARE(page->CB_GPRS_Active->text(), u"GPRS"_s);
        QCOMPARE(page->L_GPRS_Active->text(), u"Активность"_s);
        QCOMPARE(page->GB_GPRS_SIM[1]->title(), u"Параметры GPRS SIM-карты №2:"_s);
        QCOMPARE(page->GB_GPRS_Servers[0]->title(), u"Серверы приема сообщений SIM-карты №1"_s);
        QCOMPARE(page->GB_GPRS_Server[4]->title(), u"№2:"_s);
        QCOMPARE(page->L_GPRS_Port[0]->text(), u"порт:"_s);
        for (size_t sim = 0; sim < 2; ++sim) {
            QCOMPARE(page->L_GPRS_APN[sim]->text(), u"APN-сервер"_s);
            QCOMPARE(page->E_GPRS_APN[sim]->maxLength(), 20);
            QCOMPARE(page->E_GPRS_Login[sim]->maxLength(), 20);
            QCOMPARE(page->E_GPRS_Password[sim]->maxLength(), 20);
            // The field hints fall in the page's 1200 range: 1210 to 1213 for the SIM fields and
            // 1220 to 1225 for the servers.
            QCOMPARE(HintNumber(page->E_GPRS_APN[sim]), 1211);
            QCOMPARE(HintNumber(page->L_GPRS_Login[sim]), 1212);
            QCOMPARE(HintNumber(page->E_GPRS_Password[sim]), 1213);
            QCOMPARE(ChangeFilterOf(page->E_GPRS_Login[sim]), TEditFilter::EditWord);
            QCOMPARE(KeyFilterOf(page->E_GPRS_Password[sim]), TEditFilter::EditWord);
            QCOMPARE(KeyFilterOf(page->E_GPRS_APN[sim]), TEditFilter::EditDottedWord);
        }
        // For each server: object names numbered 1 to 6, an IP mask of four three-digit groups (15
        // characters), DNS names up to 255 characters and ports up to 5 digits.
        for (int server = 1; server <= 6; ++server) {
            QCOMPARE(p.IpEdit(server)->objectName(), u"E_GPRS_IP_Server%1"_s.arg(server));
            QCOMPARE(p.IpEdit(server)->inputMask(), u"000.000.000.000"_s); // places not typed stay blank
            QCOMPARE(p.IpEdit(server)->maxLength(), 15);
            QCOMPARE(p.DnsEdit(server)->maxLength(), 255);
            QCOMPARE(p.Port(server)->maxLength(), 5);
            QCOMPARE(KeyFilterOf(p.Port(server)), TEditFilter::EditDigital);
            QCOMPARE(KeyFilterOf(p.DnsEdit(server)), TEditFilter::EditDottedWord);
            QCOMPARE(HintNumber(p.Ip(server)), 1222);
            QCOMPARE(HintNumber(p.DnsEdit(server)), 1223);
            QCOMPARE(HintNumber(p.Port(server)), 1224);
            QCOMPARE(HintNumber(page->GB_GPRS_Server[size_t(server - 1)]), 1221);
        }
        QCOMPARE(HintNumber(page->CB_GPRS_Equal), 1225);
        QCOMPARE(HintNumber(page->GB_GPRS_Servers[1]), 1220);
        QCOMPARE(HintNumber(page->GB_GPRS_SIM[0]), 1210);
        VerifyInside(page);
        // After the recursive check, the page must also contain the bounding box of all its
        // children.
        QVERIFY(page->rect().contains(page->childrenRect()));
    }

    // Only "sm" = 1 shows as checked; the unload stores 1 or 0.
    void activity_data() {
        // The sm value stored in the device, and whether the activity box shows it as ticked.
        QTest::addColumn<int>("sm");
        QTest::addColumn<bool>("checked");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("4") << 4 << false;
    }
    void activity() {
        QFETCH(int, sm);
        QFETCH(bool, checked);
        // Sets field 1 of the sm record before the page draws.
        TProgram p([&](T_Command_DEVICE& d) { d.Instance(G_sm, 0).SetNum(1, sm); });
        QVERIFY(p.Ready());
        QCOMPARE(p.page->CB_GPRS_Active->isChecked(), checked);
        p.w->UnLoad_All();
        // For example, sm 4 shows unticked and is stored back as 0, not 4.
        QCOMPARE(p.D().Instance(G_sm, 0).GetNum(1), checked ? 1 : 0);
    }

    // The activity box enables the Mode page's arming lock at once; a remembered tick comes back with it.
    void modeArmingLock() {
        // Starts with GPRS on and the Mode page's lock ticked, so re-enabling can show that the
        // tick was kept.
        TProgram p([](T_Command_DEVICE& d) {
            d.Instance(G_sm, 0).SetNum(1, 1);
            d.SetArmWithoutGprs(true);
        });
        QVERIFY(p.Ready());
        auto* lock = p.w->findChild<QCheckBox*>(u"CB_Mode_LockNoIP"_s);
        QVERIFY(lock);
        QVERIFY(lock->isEnabled());
        QTest::mouseClick(p.page->CB_GPRS_Active, Qt::LeftButton, {}, QPoint(8, p.page->CB_GPRS_Active->height() / 2));
        QVERIFY(!p.page->CB_GPRS_Active->isChecked());
        QVERIFY(!lock->isEnabled());
        QTest::mouseClick(p.page->CB_GPRS_Active, Qt::LeftButton, {}, QPoint(8, p.page->CB_GPRS_Active->height() / 2));
        QVERIFY(lock->isEnabled());
        QVERIFY(lock->isChecked());
    }

    // A Mode page not shown yet gets the change too: it shows the lock disabled when it is first shown.
    void modeArmingLockOfAnUnbuiltModePage() {
        // Only Tab_GPRS is built at start-up; Tab_Mode is built later, when it is shown.
        TProgram p([](T_Command_DEVICE& d) { d.Instance(G_sm, 0).SetNum(1, 1); }, TPageBuilding::WhenShown);
        QVERIFY(p.Ready());
        p.Click(p.page->CB_GPRS_Active);
        QVERIFY(!p.page->CB_GPRS_Active->isChecked());
        p.w->PagesParam->setCurrentWidget(p.w->findChild<QWidget*>(u"Tab_Mode"_s));
        auto* lock = p.w->findChild<QCheckBox*>(u"CB_Mode_LockNoIP"_s);
        QVERIFY(lock);
        QVERIFY(!lock->isEnabled());
    }

    // Everything follows the activity box; the address edits follow their radio buttons; the SIM 2 servers
    // follow the equality box.
    void enablingRules() {
        // SIM 1's server 2 holds a DNS name, and SIM 2's server 1 gets a different port. The
        // servers therefore do not pair, and the equality box starts clear.
        TProgram p([](T_Command_DEVICE& d) {
            d.SetServerAddress(1, 2, "station,example,org");
            d.SetServerPort(2, 1, 20000); // servers differ: no equality
        });
        QVERIFY(p.Ready());
        TPageGPRS* page = p.page;
        QVERIFY(!page->CB_GPRS_Equal->isChecked());
        // With sm left unset GPRS starts off: only the activity box itself is enabled, and every
        // group caption is grey.
        QVERIFY(page->CB_GPRS_Active->isEnabled());
        for (QWidget* w : {static_cast<QWidget*>(page->E_GPRS_APN[0]), static_cast<QWidget*>(p.Ip(1)),
                           static_cast<QWidget*>(p.IpEdit(1)), static_cast<QWidget*>(p.Port(6)),
                           static_cast<QWidget*>(page->CB_GPRS_Equal)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        for (QGroupBox* g :
             {page->GB_GPRS_SIM[0], page->GB_GPRS_SIM[1], page->GB_GPRS_Servers[0], page->GB_GPRS_Servers[1]})
            QCOMPARE(TPageGPRS::GroupCaptionColour(g), kGrey);

        p.Click(page->CB_GPRS_Active);
        QVERIFY(page->CB_GPRS_Active->isChecked());
        for (QGroupBox* g :
             {page->GB_GPRS_SIM[0], page->GB_GPRS_SIM[1], page->GB_GPRS_Servers[0], page->GB_GPRS_Servers[1]})
            QCOMPARE(TPageGPRS::GroupCaptionColour(g), kMaroon);
        QVERIFY(page->E_GPRS_Login[1]->isEnabled());
        QTest::mouseClick(page->L_GPRS_Password[1], Qt::LeftButton); // captions focus their field
        QVERIFY(page->E_GPRS_Password[1]->hasFocus());
        // L_GPRS_Equal2 is a caption of the equality box; clicking it gives the box the focus.
        QTest::mouseClick(page->L_GPRS_Equal2, Qt::LeftButton);
        QVERIFY(page->CB_GPRS_Equal->hasFocus());
        QCOMPARE(ControlBackground(page->L_GPRS_Equal1), kFocusColour); // highlighted with its box
        // Server 1 holds an address in IP form, so its IP edit is live. Server 2 holds a DNS name,
        // so its DNS radio is ticked and only its DNS edit is live.
        QVERIFY(p.IpEdit(1)->isEnabled());
        QVERIFY(!p.DnsEdit(1)->isEnabled());
        QVERIFY(p.Dns(2)->isChecked());
        QVERIFY(!p.IpEdit(2)->isEnabled());
        QVERIFY(p.DnsEdit(2)->isEnabled());
        p.Click(p.Dns(1));
        QVERIFY(!p.IpEdit(1)->isEnabled());
        QVERIFY(p.DnsEdit(1)->isEnabled());

        // Ticking the equality box disables SIM 2's servers and fills them from SIM 1's.
        p.Click(page->CB_GPRS_Equal);
        for (int server = 4; server <= 6; ++server)
            for (QWidget* w : {static_cast<QWidget*>(p.Ip(server)), static_cast<QWidget*>(p.IpEdit(server)),
                               static_cast<QWidget*>(p.DnsEdit(server)), static_cast<QWidget*>(p.Port(server))})
                QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(TPageGPRS::GroupCaptionColour(page->GB_GPRS_Servers[1]), kGrey);
        QVERIFY(page->E_GPRS_APN[1]->isEnabled()); // the access point of SIM 2 stays its own
        QCOMPARE(p.Port(4)->text(), u"10001"_s);   // SIM 1's server 1 copied
        QVERIFY(p.Dns(5)->isChecked());
        QVERIFY(p.Ip(4)->isChecked()); // server 1's empty DNS name was stored as the zero address

        // Turning GPRS off disables everything under it, the equality box included.
        p.Click(page->CB_GPRS_Active);
        QVERIFY(!p.IpEdit(3)->isEnabled());
        QVERIFY(!page->CB_GPRS_Equal->isEnabled());
        QCOMPARE(TPageGPRS::GroupCaptionColour(page->GB_GPRS_Servers[0]), kGrey);
    }

    // Stored addresses as shown, and after an unload and a redraw.
    void addresses_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ip");
        QTest::addColumn<QString>("ipShown");
        QTest::addColumn<QString>("dnsShown");
        QTest::addColumn<QString>("storedAgain");
        // Each row gives the address stored in the device, whether the IP radio is ticked, the two
        // edits' text, and what the unload writes back. An empty store shows as the zero address
        // and is written back as 000,000,000,000; a short group such as 1 is padded to 001.
        QTest::newRow("empty") << QString() << true << u"000.000.000.000"_s << QString() << u"000,000,000,000"_s;
        QTest::newRow("short IP") << u"1,2,3,4"_s << true << u"001.002.003.004"_s << QString() << u"001,002,003,004"_s;
        QTest::newRow("zeros survive") << u"192,168,001,010"_s << true << u"192.168.001.010"_s << QString()
                                       << u"192,168,001,010"_s;
        QTest::newRow("DNS name") << u"station,example,org"_s << false << u"000.000.000.000"_s
                                  << u"station.example.org"_s << u"station,example,org"_s;
    }
    void addresses() {
        QFETCH(QString, stored);
        QFETCH(bool, ip);
        QFETCH(QString, ipShown);
        QFETCH(QString, dnsShown);
        QFETCH(QString, storedAgain);
        // SIM 2's entry 3 is server 6 on the page.
        TProgram p([&](T_Command_DEVICE& d) { d.SetServerAddress(2, 3, stored.toStdString()); });
        QVERIFY(p.Ready());
        // The second round reads what the first round stored, so each row must survive a full
        // round trip unchanged.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(p.Ip(6)->isChecked(), ip);
            QCOMPARE(p.Dns(6)->isChecked(), !ip);
            QCOMPARE(p.IpEdit(6)->displayText(), ipShown);
            QCOMPARE(p.DnsEdit(6)->text(), dnsShown);
            p.Reload();
            QCOMPARE(QString::fromStdString(p.D().GetServerAddress(2, 3)), storedAgain);
        }
    }

    // An address typed the usual way or pasted is stored as that address: a group typed short is a number,
    // padded on the left. Typed after clearing the field, typed over the shown address from its start (Home),
    // or pasted with the caret at the start: Ctrl+V, Shift+Insert, the context menu or a drop.
    void enteredAddresses_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown"); // after leaving the field
        QTest::addColumn<QString>("stored");
        // Server 1's address before any edit; a paste the edit refuses leaves this shown.
        const QString before = u"001.002.003.004"_s;
        const struct {
            const char* how;
            QString input, shown;
        } rows[] = {
            {"typed", u"10.0.0.1"_s, u"010.000.000.001"_s},
            {"typed", u"192.168.10.5"_s, u"192.168.010.005"_s},
            {"typed", u"192.168.0.1"_s, u"192.168.000.001"_s},
            {"typed", u"1.2.3.4"_s, u"001.002.003.004"_s},
            {"typed", u"192168000077"_s, u"192.168.000.077"_s},
            {"typed", u"10,0,0,1"_s, u"010.000.000.001"_s}, // the keypad's separator under some layouts
            {"typed", u"10..5"_s, u"010.000.005.000"_s},
            {"typed", u"1.2.3.4.5"_s, u"001.002.003.004"_s},
            {"typed", u"7"_s, u"007.000.000.000"_s},
            {"typed over", u"10.0.0.1"_s, u"010.000.000.001"_s},
            {"typed over", u"192.168.10.5"_s, u"192.168.010.005"_s},
            {"typed over", u"192.5"_s, u"192.005.003.004"_s},
            {"typed over", u"9."_s, u"009.002.003.004"_s},
            {"Ctrl+V", u"192.168.0.1"_s, u"192.168.000.001"_s},
            {"Ctrl+V", u" 10.0.0.1\n"_s, u"010.000.000.001"_s},
            {"Ctrl+V", u"192,168,0,1"_s, u"192.168.000.001"_s},
            {"Ctrl+V", u"10.20"_s, u"010.020.000.000"_s},
            {"Ctrl+V", u"192168000001"_s, u"192.168.000.001"_s},
            {"Ctrl+V", u"1.2.3.4.5"_s, before},
            {"Ctrl+V", u"10.0.0.1:80"_s, before},
            {"Ctrl+V", u"1000.1.1.1"_s, before},
            {"Shift+Insert", u"192.168.0.1"_s, u"192.168.000.001"_s},
            {"menu", u"192.168.0.1"_s, u"192.168.000.001"_s},
            {"drop", u"10.0.0.1"_s, u"010.000.000.001"_s},
            {"drop", u"host.example.org"_s, before},
        };
        for (const auto& row : rows) {
            QString stored = row.shown;
            stored.replace(u'.', u',');
            // Row names join the way of entry with the trimmed input, so pasted text with spaces
            // and a newline still gives a one-line name.
            QTest::addRow("%s %s", row.how, qPrintable(row.input.trimmed()))
                << row.how << row.input << row.shown << stored;
        }
    }
    void enteredAddresses() {
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        // Server 1 starts at 1,2,3,4, and the odd SIM 2 port keeps the equality box clear, so
        // nothing is mirrored into SIM 2.
        TProgram p([](T_Command_DEVICE& d) {
            d.SetSendMode(true);
            d.SetServerAddress(1, 1, "1,2,3,4");
            d.SetServerPort(2, 1, 1); // no equality
        });
        QVERIFY(p.Ready());
        TIpEdit* edit = p.IpEdit(1);
        QCOMPARE(edit->displayText(), u"001.002.003.004"_s);
        // "typed" clears the field first. Every other way puts the caret at the start with Home
        // and leaves the old groups in place.
        if (how == u"typed"_s) {
            p.Replace(edit, input);
        } else {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Home);
            if (how == u"typed over"_s) {
                TypeText(edit, input);
            } else {
                // Every paste way reads this same clipboard text, while the drop carries the text
                // itself.
                QApplication::clipboard()->setText(input);
                if (how == u"Ctrl+V"_s)
                    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                else if (how == u"Shift+Insert"_s)
                    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
                else if (how == u"menu"_s)
                    QVERIFY(PasteFromContextMenu(edit));
                else
                    DropText(edit, input);
            }
        }
        p.Port(1)->setFocus(); // leaving the field shows the address as it is stored
        QCOMPARE(edit->displayText(), shown);
        // The stored form is read only after the unload has written the page into the device.
        p.w->UnLoad_All();
        QCOMPARE(QString::fromStdString(p.D().GetServerAddress(1, 1)), stored);
    }

    // DNS names typed into the DNS edit: stored with ",", shown again; digits and dots come back as an IP.
    void typedDnsNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ipAfter");
        QTest::addColumn<QString>("ipShown");
        QTest::addColumn<QString>("dnsShown");
        QTest::newRow("two labels") << u"host.org"_s << u"host,org"_s << false << u"000.000.000.000"_s << u"host.org"_s;
        QTest::newRow("digits and dots") << u"10.0.0.1"_s << u"10,0,0,1"_s << true << u"010.000.000.001"_s << QString();
        QTest::newRow("empty") << QString() << u"000,000,000,000"_s << true << u"000.000.000.000"_s << QString();
        QTest::newRow("semicolon refused") << u"a;b.ru"_s << u"ab,ru"_s << false << u"000.000.000.000"_s << u"ab.ru"_s;
    }
    void typedDnsNames() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, ipAfter);
        QFETCH(QString, ipShown);
        QFETCH(QString, dnsShown);
        TProgram p([](T_Command_DEVICE& d) { d.SetSendMode(true); });
        QVERIFY(p.Ready());
        // Switches server 2 to the DNS form first, so its DNS edit is enabled for typing.
        p.Click(p.Dns(2));
        p.Replace(p.DnsEdit(2), typed);
        p.w->UnLoad_All();
        QCOMPARE(QString::fromStdString(p.D().GetServerAddress(1, 2)), stored);
        // What was stored decides which form the redraw shows.
        p.w->Redraw_All();
        QCOMPARE(p.Ip(2)->isChecked(), ipAfter);
        QCOMPARE(p.IpEdit(2)->displayText(), ipShown);
        QCOMPARE(p.DnsEdit(2)->text(), dnsShown);
    }

    // Login and password refuse "." and ";", the access point ";" (its "." is stored as ",").
    void wordFilters() {
        TProgram p([](T_Command_DEVICE& d) { d.SetSendMode(true); });
        QVERIFY(p.Ready());
        // The login loses both "." and ";" as they are typed, so "us.er;1" becomes user1; the APN
        // loses only ";".
        p.Replace(p.page->E_GPRS_Login[0], u"us.er;1"_s);
        p.Replace(p.page->E_GPRS_Password[1], u"па;с.с"_s);
        p.Replace(p.page->E_GPRS_APN[0], u"internet.op;erator.ru"_s);
        QCOMPARE(p.page->E_GPRS_Login[0]->text(), u"user1"_s);
        QCOMPARE(p.page->E_GPRS_Password[1]->text(), u"пасс"_s);
        QCOMPARE(p.page->E_GPRS_APN[0]->text(), u"internet.operator.ru"_s);
        p.w->UnLoad_All();
        // The APN's dots are stored as commas.
        QCOMPARE(p.D().GetApn(1), std::string("internet,operator,ru"));
        // The password is stored CP1251-encoded, so the expected value goes through W.
        QCOMPARE(p.D().GetGprsPassword(2), W("пасс"));
    }

    // Servers that pair up check the equality box; SIM 1 changes reach SIM 2 as they are made.
    void equalityMirroring() {
        TProgram p([](T_Command_DEVICE& d) {
            d.SetSendMode(true);
            // All six entries are equal, so the page ticks the equality box when it draws.
            SetAllServers(d, "10,0,0,1", 5000);
        });
        QVERIFY(p.Ready());
        QVERIFY(p.page->CB_GPRS_Equal->isChecked());
        QCOMPARE(p.IpEdit(6)->displayText(), u"010.000.000.001"_s);
        QCOMPARE(p.D().GetServerAddress(2, 3), std::string("10,0,0,1")); // the redraw changed nothing
        p.Replace(p.IpEdit(1), u"192168000077"_s);
        QCOMPARE(p.IpEdit(4)->displayText(), u"192.168.000.077"_s);
        // The digit filter drops the x, so 77 is both shown and copied to server 6.
        p.Replace(p.Port(3), u"7x7"_s);
        QCOMPARE(p.Port(3)->text(), u"77"_s);
        QCOMPARE(p.Port(6)->text(), u"77"_s);
        p.Click(p.Dns(2));
        QVERIFY(p.Dns(5)->isChecked());
        p.Replace(p.DnsEdit(2), u"st.example.org"_s);
        QCOMPARE(p.DnsEdit(5)->text(), u"st.example.org"_s);
        p.w->UnLoad_All();
        // After the unload every SIM 2 entry equals its SIM 1 counterpart.
        for (int entry = 1; entry <= 3; ++entry) {
            QCOMPARE(p.D().GetServerAddress(2, entry), p.D().GetServerAddress(1, entry));
            QCOMPARE(p.D().GetServerPort(2, entry), p.D().GetServerPort(1, entry));
        }
        QCOMPARE(p.D().GetServerAddress(2, 1), std::string("192,168,000,077"));
        QCOMPARE(p.D().GetServerAddress(2, 2), std::string("st,example,org"));
        QCOMPARE(p.D().GetServerPort(2, 3), 77);

        // Unchecking ends the mirroring.
        p.Click(p.page->CB_GPRS_Equal);
        // Port 1 changes after the box is cleared; server 4 keeps its 5000.
        p.Replace(p.Port(1), u"1"_s);
        QCOMPARE(p.Port(4)->text(), u"5000"_s);
    }

    // An out-of-range octet fails only while GPRS is in use; "Исправить" focuses the edit of the form in use.
    void addressCheck_data() {
        QTest::addColumn<bool>("gprs");
        QTest::addColumn<bool>("dnsForm");
        QTest::newRow("GPRS on, IP form") << true << false;
        QTest::newRow("GPRS on, typed as a DNS name") << true << true;
        QTest::newRow("GPRS off") << false << false;
    }
    void addressCheck() {
        QFETCH(bool, gprs);
        QFETCH(bool, dnsForm);
        TProgram p([&](T_Command_DEVICE& d) {
            d.SetSendMode(true);
            // Giving SIM 2's server 1 port 1 keeps the equality box clear, so server 5 can be
            // edited on its own.
            d.SetServerPort(2, 1, 1); // no equality
        });
        QVERIFY(p.Ready());
        // Server 5 is SIM 2's entry 2.
        QLineEdit* edit = p.IpEdit(5);
        if (dnsForm) {
            p.Click(p.Dns(5));
            edit = p.DnsEdit(5);
            // The DNS edit takes 300 as text; the check still finds it out of range.
            p.Replace(edit, u"300.1.1.1"_s);
        } else {
            p.Replace(edit, u"300001001001"_s);
            QCOMPARE(edit->displayText(), u"300.001.001.001"_s);
        }
        // Turning GPRS off makes the check skip the address.
        if (!gprs) p.Click(p.page->CB_GPRS_Active);
        // Moves to the first tab, so that a return to the GPRS page after the check can be seen.
        p.w->PagesParam->setCurrentIndex(0);
        p.w->UnLoad_All();
        // The script answers the next modal dialog by pressing Return.
        TModalScript script;
        script.Key(Qt::Key_Return);
        QCOMPARE(p.w->Check_All(false), !gprs);
        if (!gprs) {
            // With GPRS off no dialog appears, and the bad address is stored as entered.
            QCOMPARE(script.Answered(), 0);
            QCOMPARE(p.D().GetServerAddress(2, 2), std::string("300,001,001,001"));
            return;
        }
        QTRY_VERIFY(script.Finished());
        const TDialogSeen& seen = script.Seen().first();
        QVERIFY(seen.texts.contains(u"Недопустимый IP-адрес сервера для приема сообщений."_s));
        QVERIFY(seen.texts.contains(u"Элементы IP-адреса должны находится в диапазоне 0..255"_s));
        QCOMPARE(seen.buttons, QStringList{u"B_Cancel"_s});
        // After the answer the frame is back on the GPRS page, with the focus on whichever edit
        // holds the bad address, which is the DNS edit for the DNS form.
        QCOMPARE(p.w->PagesParam->currentWidget(), p.page);
        QTRY_COMPARE(p.w->focusWidget(), static_cast<QWidget*>(edit));
    }

    // A port of 0 fails even on the zero address; each answer of the error dialog.
    void portCheck_data() {
        // Columns are whether the equality box stays ticked, the dialog answer, Check_All's
        // result, the stored ports of SIM 1 and SIM 2 entry 2, and the box's state afterwards.
        QTest::addColumn<bool>("equal");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("sim1Port");
        QTest::addColumn<int>("sim2Port");
        QTest::addColumn<bool>("equalAfter");
        // B_Default sets 10001 and the check passes; when the box is ticked, SIM 2's mirrored 0
        // also ends as 10001. B_Cancel fails the check and keeps the 0. Closing the dialog fails
        // it too, with both SIMs still at the mirrored 0.
        QTest::newRow("set default, equal") << true << u"B_Default"_s << true << 10001 << 10001 << true;
        QTest::newRow("set default, not equal") << false << u"B_Default"_s << true << 10001 << 10001 << false;
        QTest::newRow("fix") << false << u"B_Cancel"_s << false << 0 << 10001 << false;
        QTest::newRow("close box") << true << u"close"_s << false << 0 << 0 << true;
    }
    void portCheck() {
        QFETCH(bool, equal);
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(int, sim1Port);
        QFETCH(int, sim2Port);
        QFETCH(bool, equalAfter);
        TProgram p([](T_Command_DEVICE& d) {
            d.SetSendMode(true);
            // The zero address on every entry, all with port 10001, so every entry is equal.
            SetAllServers(d, "000,000,000,000", 10001);
        });
        QVERIFY(p.Ready());
        QVERIFY(p.page->CB_GPRS_Equal->isChecked());
        if (!equal) p.Click(p.page->CB_GPRS_Equal);
        // Server 2 is SIM 1's entry 2; with the box ticked, the 0 also reaches server 5.
        p.Replace(p.Port(2), u"0"_s);
        p.w->PagesParam->setCurrentIndex(0);
        p.w->UnLoad_All();
        TModalScript script;
        // Selects the dialog answer by name, with "close" for the dialog's close button.
        p.Answer(script, answer);
        QCOMPARE(p.w->Check_All(false), result);
        QTRY_VERIFY(script.Finished());
        const TDialogSeen& seen = script.Seen().first();
        QVERIFY(seen.texts.contains(u"Недопустимый номер порта сервера для приема сообщений."_s));
        QVERIFY(seen.texts.contains(u"Порт может быть задан в диапазоне 1..65535"_s));
        QCOMPARE(seen.buttons, (QStringList{u"B_Default"_s, u"B_Cancel"_s}));
        // Exactly one dialog in every row, even when both SIMs hold 0.
        QCOMPARE(script.Answered(), 1);
        QCOMPARE(p.D().GetServerPort(1, 2), sim1Port);
        QCOMPARE(p.D().GetServerPort(2, 2), sim2Port);
        QCOMPARE(p.page->CB_GPRS_Equal->isChecked(), equalAfter);
        // Fixing puts the focus on the port edit that holds the 0.
        if (answer == u"B_Cancel"_s) QTRY_COMPARE(p.w->focusWidget(), static_cast<QWidget*>(p.Port(2)));
    }

    // Everything edited on the page reaches the written lines.
    void writtenLines() {
        // Empty addresses and port 10001 everywhere, so the equality box starts ticked.
        TProgram p([](T_Command_DEVICE& d) { SetAllServers(d, "", 10001); });
        QVERIFY(p.Ready());
        // GPRS starts off; this click turns it on, hence the sm-1 line.
        p.Click(p.page->CB_GPRS_Active);
        p.Replace(p.page->E_GPRS_APN[0], u"internet.mts.ru"_s);
        p.Replace(p.page->E_GPRS_Login[0], u"mts"_s);
        p.Replace(p.page->E_GPRS_Password[0], u"mts"_s);
        p.Replace(p.page->E_GPRS_APN[1], u"internet"_s);
        p.Replace(p.IpEdit(1), u"192168000001"_s);
        p.Replace(p.Port(1), u"20001"_s);
        // Moves server 2 to the DNS form.
        p.Click(p.Dns(2));
        p.Replace(p.DnsEdit(2), u"station.example.org"_s);
        p.Click(p.page->CB_GPRS_Equal); // was checked: all servers were equal
        // With mirroring off, server 6 takes its own port, while servers 4 and 5 keep the copies
        // made before.
        p.Replace(p.Port(6), u"65535"_s);
        p.w->UnLoad_All();
        TModalScript script;
        QVERIFY(p.w->Check_All(false));
        QCOMPARE(script.Answered(), 0);
        // Each line is a key, "-", then the value. Server lines carry address.port, with an empty
        // address written as the zero address, as in gs3-000,000,000,000.10001. SIM 2's login and
        // password were never filled, so gl2- and gp2- are empty.
        const std::vector<std::string> expected = {"sm-1",
                                                   "ga1-internet,mts,ru",
                                                   "ga2-internet",
                                                   "gl1-mts",
                                                   "gl2-",
                                                   "gp1-mts",
                                                   "gp2-",
                                                   "gs1-192,168,000,001.20001",
                                                   "gs2-station,example,org.10001",
                                                   "gs3-000,000,000,000.10001",
                                                   "gs4-192,168,000,001.20001",
                                                   "gs5-station,example,org.10001",
                                                   "gs6-000,000,000,000.65535"};
        // The written lines that start with these prefixes, in the order they were written.
        auto lines = p.Lines({"sm-", "ga", "gl", "gp", "gs"});
        lines.resize(std::min<size_t>(lines.size(), expected.size())); // "gs" 7..9 are not on the page
        QCOMPARE(lines, expected);
    }

private:
    // Converts a UTF-8 literal to CP1251 for comparison with stored text.
    static std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }
};

QTEST_MAIN(TestGPRS)
#include "tst_gprs.moc"
