// Values read from a file that are longer than their field's maximum length, on every parameter page: shown
// whole after the redraw, never lengthened by typing, and written whole after the unload; the GPRS equality
// box mirrors such a value whole into SIM 2.
#include "GuiHarness.h"
#include "Page.h"
#include "PageGPRS.h"
#include "PageProgram.h"

#include "Cp1251.h"
#include "WholeText.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using TSetUp = std::function<void(T_Command_DEVICE&)>;

std::string W(const QString& text) { return Cp1251FromUtf8(text.toStdString()); }

// A DNS name of 262 characters, as shown and as stored.
const QString kLongDns = QString(250, u'd') + u".example.org"_s;
const QString kLongDnsStored = QString(kLongDns).replace(u'.', u',');

} // namespace

Q_DECLARE_METATYPE(TSetUp)

class TestLongValues : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // `edit` on page `page` shows `shown` after the configuration made by `setUp` is loaded; a character typed
    // at its end changes nothing; the unload writes `line`.
    void shownAndWrittenWhole_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<TSetUp>("setUp");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line");
        QTest::newRow("file key, 32") << u"Tab_Common"_s << u"E_Common_KEYOld"_s
                                      << TSetUp([](T_Command_DEVICE& d) { d.SetFileKey2(std::string(40, 'k')); })
                                      << QString(40, u'k') << u"ks2-"_s + QString(40, u'k');
        QTest::newRow("password, 5") << u"Tab_Common"_s << u"E_Common_Password"_s
                                     << TSetUp([](T_Command_DEVICE& d) { d.SetSmsPassword(W(u"Пароль77"_s)); })
                                     << u"Пароль77"_s << u"!!-Пароль77"_s;
        QTest::newRow("phone, 16") << u"Tab_Common"_s << u"E_Common_PhoneNumber1"_s
                                   << TSetUp([](T_Command_DEVICE& d) { d.SetDevicePhone(1, "+7900111223344556677"); })
                                   << u"+7900111223344556677"_s << u"ph1-+7900111223344556677"_s;
        QTest::newRow("balance code, 16")
            << u"Tab_Common"_s << u"E_Common_BalancePhone2"_s
            << TSetUp([](T_Command_DEVICE& d) { d.SetBalancePhone(2, "*100*1234567890123#"); })
            << u"*100*1234567890123#"_s << u"cb2-0.*100*1234567890123#"_s;
        QTest::newRow("unanswered count, 2 digits")
            << u"Tab_PK4"_s << u"E_PK4_NoAnswer"_s << TSetUp([](T_Command_DEVICE& d) { d.SetNoAnswerCount(100); })
            << u"100"_s << u"gt-5.100"_s;
        QTest::newRow("APN, 20") << u"Tab_GPRS"_s << u"E_GPRS_APN2"_s
                                 << TSetUp([](T_Command_DEVICE& d) { d.SetApn(2, "internet,example,operator,ru"); })
                                 << u"internet.example.operator.ru"_s << u"ga2-internet,example,operator,ru"_s;
        const TSetUp longDns = [](T_Command_DEVICE& d) { d.SetServerAddress(1, 2, W(kLongDnsStored)); };
        QTest::newRow("DNS name, 255") << u"Tab_GPRS"_s << u"E_GPRS_DNS_Server2"_s << longDns << kLongDns
                                       << u"gs2-"_s + kLongDnsStored + u".10001"_s;
        QTest::newRow("SMS alias, 10") << u"Tab_SMS"_s << u"E_SMS_Name"_s
                                       << TSetUp([](T_Command_DEVICE& d) { d.SetDeviceName(W(u"СкладНомер12"_s)); })
                                       << u"СкладНомер12"_s << u"oa-СкладНомер12"_s;
    }
    void shownAndWrittenWhole() {
        QFETCH(QString, page);
        QFETCH(QString, edit);
        QFETCH(TSetUp, setUp);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        // GPRS is on, so that the GPRS page's fields take typing.
        TPageProgram<TPage> p(page, [&](T_Command_DEVICE& d) {
            d.SetSendMode(true);
            setUp(d);
        });
        QVERIFY(p.Ready());
        auto* e = p.page->findChild<QLineEdit*>(edit);
        QVERIFY(e);
        QVERIFY(TypingLimit(e) < shown.size());
        QCOMPARE(e->text(), shown);
        QVERIFY(e->isEnabled());
        e->setFocus(Qt::OtherFocusReason);
        e->end(false);
        TypeText(e, u"1"_s);
        QCOMPARE(e->text(), shown);
        p.w->UnLoad_All();
        QCOMPARE(p.Line(line.left(line.indexOf(u'-') + 1)), line);
    }

    // With the equality box checked, an over-long DNS name of SIM 1 reaches SIM 2 whole as it is edited.
    void mirroredWhole() {
        TPageProgram<TPageGPRS> p(u"Tab_GPRS"_s, [](T_Command_DEVICE& d) {
            d.SetSendMode(true);
            d.SetServerAddress(1, 1, W(kLongDnsStored));
            d.SetServerAddress(2, 1, W(kLongDnsStored));
        });
        QVERIFY(p.Ready());
        QVERIFY(p.page->CB_GPRS_Equal->isChecked());
        QLineEdit* dns1 = p.page->E_GPRS_DNS_Server[0];
        dns1->setFocus(Qt::OtherFocusReason);
        dns1->end(false);
        QTest::keyClick(dns1, Qt::Key_Backspace);
        const QString edited = kLongDns.chopped(1);
        QCOMPARE(dns1->text(), edited);
        QCOMPARE(p.page->E_GPRS_DNS_Server[3]->text(), edited);
        p.w->UnLoad_All();
        const QString stored = kLongDnsStored.chopped(1);
        QCOMPARE(p.Line(u"gs4-"_s), u"gs4-"_s + stored + u".10001"_s);
    }
};

QTEST_MAIN(TestLongValues)
#include "tst_longvalues.moc"
