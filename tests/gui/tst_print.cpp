// The print command in the running program: the system print dialog through the platform's dialogs
// (cancel prints nothing), the job title, the identifier left grouped in the configuration until the IP/UDP
// page's next unload, and a printer that cannot begin or fails at the end reported in the error dialog.
#include "FakePlatformDialogs.h"
#include "Form2.h"
#include "FullMedium.h"
#include "GuiHarness.h"
#include "PagePK4.h"

#include "ConfigWriter.h"
#include "TestFiles.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray Cp1251Config(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        bytes += u < 0x80 ? char(u) : char(u - 0x410 + 0xC0); // Cyrillic А..я only
    }
    return bytes;
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void cancelPrintsNothing();
    void printsTheReportAsOneJob_data();
    void printsTheReportAsOneJob();
    void printerThatCannotBeginIsReported();
    void failureAtTheEnd_data();
    void failureAtTheEnd();
};

void TestPrint::cancelPrintsNothing() {
    TTempWorkspace workspace;
    const QString file = workspace.Write(u"a.ini"_s, "gi-0123abcd4567\r\n");
    auto form = StartProgram({file});
    TFakePlatformDialogs dialogs;
    dialogs.NextPrintAnswer(false);
    auto* ident = form->findChild<QLineEdit*>(u"E_PK4_Ident"_s);
    QVERIFY(ident);
    const QString shown = ident->text();

    QTest::mouseClick(form->B_Print, Qt::LeftButton);
    QCOMPARE(dialogs.Asked().size(), 1);
    QCOMPARE(dialogs.Asked().front().kind, TFakePlatformDialogs::TAsked::Print);
    // The pages were unloaded (the IP/UDP page stores the digits in upper case), and the configuration holds
    // the grouped identifier; the page shows what it showed.
    QCOMPARE(form->Device().GetIdentifier(), std::string("0123-ABCD-4567"));
    QCOMPARE(ident->text(), shown);
    // The page's next unload stores the bare digits again.
    form->UnLoad_All();
    QCOMPARE(form->Device().GetIdentifier(), std::string("0123ABCD4567"));
    QVERIFY(ConfigFileBytes(form->Device()).find("gi-0123ABCD4567") != std::string::npos);
}

void TestPrint::printsTheReportAsOneJob_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("title");
    QTest::newRow("alias and identifier") << u"oa-Склад\r\ngi-0123ABCD4567\r\n"_s << u"0123-ABCD-4567"_s
                                          << u"VOZUD СОЛАНИК-K2MX v.2 (Склад 0123-ABCD-4567)"_s;
    QTest::newRow("empty identifier") << u""_s << u"0000-0000-0000"_s << u"VOZUD СОЛАНИК-K2MX v.2 ( 0000-0000-0000)"_s;
}

void TestPrint::printsTheReportAsOneJob() {
    QFETCH(QString, content);
    QFETCH(QString, identifier);
    QFETCH(QString, title);
    TTempWorkspace workspace;
    const QString file = workspace.Write(u"a.ini"_s, Cp1251Config(content));
    auto form = StartProgram({file});
    TFakePlatformDialogs dialogs;
    const QString pdf = workspace.Path(u"printed.pdf"_s);
    dialogs.NextPrintToFile(pdf);

    QTest::mouseClick(form->B_Print, Qt::LeftButton);
    QVERIFY(QFile::exists(pdf));
    const QString info = Tool(u"pdfinfo"_s, {pdf});
    QVERIFY2(info.contains(u"Title:           "_s + title), qPrintable(info));
    const QString text = Tool(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(text.contains(u"Конфигурация устройства"_s));
    QVERIFY(text.contains(u"/"_s + identifier + u")"_s));
    QVERIFY(text.contains(u"250"_s));
}

void TestPrint::printerThatCannotBeginIsReported() {
    TTempWorkspace workspace;
    auto form = StartProgram({});
    TFakePlatformDialogs dialogs;
    const QString pdf = workspace.Path(u"no-such-folder/printed.pdf"_s);
    dialogs.NextPrintToFile(pdf);
    TModalScript script;
    script.Click(u"B_Cancel"_s); // "Исправить"

    QTest::mouseClick(form->B_Print, Qt::LeftButton);
    QTRY_VERIFY(script.Finished());
    QCOMPARE(script.Answered(), 1);
    QVERIFY2(script.Seen().front().texts.contains(u"Ошибка печати - принтер недоступен"_s),
             qPrintable(script.Seen().front().texts.join(u" | "_s)));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrint::failureAtTheEnd_data() {
    QTest::addColumn<QString>("target"); // "printer": a printer that fails at the end; else the PDF file
    QTest::addColumn<bool>("oldFile");   // a PDF of that name is there before
    QTest::newRow("printer fails at the end") << u"printer"_s << false;
    QTest::newRow("PDF over an old file, full disk") << u"report.pdf"_s << true;
    QTest::newRow("PDF to a new file, full disk") << u"report.pdf"_s << false;
}

// Nothing printed passes for printed: the error shows, and a PDF file that could not be written whole is not
// left behind (an old one of that name stays as it was).
void TestPrint::failureAtTheEnd() {
    QFETCH(QString, target);
    QFETCH(bool, oldFile);
    auto form = StartProgram({});
    TFakePlatformDialogs dialogs;
    TFullMedium medium;
    QString pdf;
    std::vector<std::string> before;
    const std::string oldBytes = "%PDF-1.4 an old report";
    if (target == u"printer"_s) {
        dialogs.NextPrinterFailingAtEnd();
    } else {
        if (!medium.Mounted()) QSKIP(medium.WhyNot().c_str());
        if (oldFile) QVERIFY(WriteFileBytes(medium.Root() / target.toStdString(), oldBytes));
        QVERIFY(medium.LeaveFree(4096)); // the report takes some 40 KiB
        before = medium.Names();
        pdf = QString::fromStdString((medium.Root() / target.toStdString()).string());
        dialogs.NextPrintToFile(pdf);
    }
    TModalScript script;
    script.Click(u"B_Cancel"_s);

    QTest::mouseClick(form->B_Print, Qt::LeftButton);
    QTRY_VERIFY(script.Finished());
    QCOMPARE(script.Answered(), 1);
    QCOMPARE(script.Seen().front().texts.mid(1, 1) + script.Seen().front().texts.mid(3, 1),
             (QStringList{u"Ошибка печати - принтер недоступен"_s,
                          u"Проверьте подключение принтера и выбранные параметры печати"_s}));
    if (pdf.isEmpty()) return;
    QCOMPARE(medium.Names(), before); // no broken PDF, no temporary file
    if (oldFile) QCOMPARE(ReadTestFile(pdf.toStdString()), oldBytes);
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
