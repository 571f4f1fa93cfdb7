// The document session's open workflows without any window: which keys are asked for and why, what each
// failure reports, and that a failed open leaves the edited configuration, its file and its text as they were.
#include "CryFile.h"
#include "DocumentSession.h"
#include "GuiHarness.h"

#include "Cp1251.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// Answers the key questions from a list ("<cancel>" cancels) and records why each was asked.
class TScriptedKeys : public IKeySource {
public:
    // The answers are used up front to back, one per question.
    explicit TScriptedKeys(QStringList answers) : answers_(std::move(answers)) {}
    // The reason is recorded before anything is answered, so a question that is cancelled or finds
    // the list empty still shows up in requests. An empty list gives the same nullopt as
    // "<cancel>".
    std::optional<QString> AskKey(TKeyRequest request) override {
        requests << int(request);
        if (answers_.isEmpty()) return std::nullopt;
        const QString answer = answers_.takeFirst();
        if (answer == QLatin1String("<cancel>")) return std::nullopt;
        return answer;
    }
    // The reason for each question, in the order asked, kept as ints so it compares directly with
    // the test table's requests column.
    QList<int> requests;

private:
    QStringList answers_;
};

// A two-line plain configuration with CRLF endings whose "oa-" line carries the alias. For
// example, PlainConfig("AFTER") ends in "oa-AFTER\r\n", which openFile later finds in the text and
// reads back as the device name.
QByteArray PlainConfig(const QByteArray& alias) {
    return "Solanik-Config K2MX soft v.3.0\r\noa-" + alias + "\r\n";
}

// The pipe is created with owner read and write only. A failed mkfifo is recorded as a test
// failure, but the caller goes on.
void MakeFifo(const QString& path) {
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
}

// Kept as ints so they fit the QList<int> requests column.
const int kFresh = int(TKeyRequest::Fresh);
const int kWrong = int(TKeyRequest::AfterWrongKey);
const int kBlank = int(TKeyRequest::AfterBlankKey);

} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void openFile_data();
    void openFile();
};

// Each row gives a file name, its content or a marker for what to create, the key passed to the
// open, the scripted answers, the questions expected, the outcome and the read error.
void TestSession::openFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // "<fifo>", "<folder>", "<none>"
    QTest::addColumn<QString>("startKey");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("readError");

    // Made once from the "AFTER" configuration under the key "secret". The encrypted rows reuse it
    // whole, cut short or with a different key.
    const QByteArray cry = MakeCryFile(PlainConfig("AFTER").toStdString(), "secret");
    const int loaded = int(TLoadOutcome::Loaded);
    const int none = int(TReadError::None);
    // A ".gsm" name with plain content loads without a single question.
    QTest::newRow("plain") << "a.gsm" << PlainConfig("AFTER") << "" << QStringList{} << QList<int>{} << loaded << none;
    QTest::newRow("plain, missing") << "a.ini" << QByteArray("<none>") << "" << QStringList{} << QList<int>{}
                                    << int(TLoadOutcome::NoFile) << none;
    QTest::newRow("plain, a folder") << "a.ini" << QByteArray("<folder>") << "" << QStringList{} << QList<int>{}
                                     << int(TLoadOutcome::Unreadable) << int(TReadError::NotRegularFile);
    QTest::newRow("plain, a FIFO") << "a.ini" << QByteArray("<fifo>") << "" << QStringList{} << QList<int>{}
                                   << int(TLoadOutcome::Unreadable) << int(TReadError::NotRegularFile);
    // One byte over kPlainConfigSizeLimit is already reported as TooLarge.
    QTest::newRow("plain, larger than any configuration")
        << "a.ini" << QByteArray(int(kPlainConfigSizeLimit) + 1, ' ') << "" << QStringList{} << QList<int>{}
        << int(TLoadOutcome::Unreadable) << int(TReadError::TooLarge);
    // The upper-case extension is expected to behave like ".cry": the given key opens it and
    // nothing is asked.
    QTest::newRow("encrypted, the given key opens it")
        << "a.CRY" << cry << "secret" << QStringList{} << QList<int>{} << loaded << none;
    // A given key that is wrong leads straight to an AfterWrongKey question, with no Fresh
    // question first.
    QTest::newRow("encrypted, the given key is wrong")
        << "a.cry" << cry << "other" << QStringList{"secret"} << QList<int>{kWrong} << loaded << none;
    // A start key of only a space counts as no key, so the first question is Fresh. The blank
    // answer "  " then brings AfterBlankKey, and " secret" opens the file.
    QTest::newRow("encrypted, no key, a blank answer asks again")
        << "a.cry" << cry << " " << QStringList{"  ", " secret"} << QList<int>{kFresh, kBlank} << loaded << none;
    // With no key, the first question is Fresh and the wrong answer "bad" brings AfterWrongKey.
    // Cancelling that ends the open as Cancelled, with no read error.
    QTest::newRow("encrypted, cancelled after a wrong key")
        << "a.cry" << cry << "" << QStringList{"bad", "<cancel>"} << QList<int>{kFresh, kWrong}
        << int(TLoadOutcome::Cancelled) << none;
    // The signature is rejected before any key is tried, so no question is asked even though a key
    // is given.
    QTest::newRow("encrypted, another device's file")
        << "a.cry" << QByteArray("OTHER DEVICE\r\n0123456789012345678901234567890123") << "secret" << QStringList{}
        << QList<int>{} << int(TLoadOutcome::BadSignature) << none;
    // Cutting one byte makes the size check fail before any key is tried.
    QTest::newRow("encrypted, cut short") << "a.cry" << cry.left(cry.size() - 1) << "secret" << QStringList{}
                                          << QList<int>{} << int(TLoadOutcome::BadSize) << none;
    // Unlike the plain FIFO row, the encrypted FIFO is expected as BadSignature with readError
    // None.
    QTest::newRow("encrypted, a FIFO") << "a.cry" << QByteArray("<fifo>") << "secret" << QStringList{}
                                       << QList<int>{} << int(TLoadOutcome::BadSignature) << none;
    QTest::newRow("encrypted, missing") << "a.cry" << QByteArray("<none>") << "secret" << QStringList{}
                                        << QList<int>{} << int(TLoadOutcome::NoFile) << none;
}

void TestSession::openFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, startKey);
    QFETCH(QStringList, answers);
    QFETCH(QList<int>, requests);
    QFETCH(int, outcome);
    QFETCH(int, readError);

    // before.ini is opened first so that each failed open can be compared against a configuration
    // that is really loaded.
    TTempWorkspace ws;
    const QString before = ws.Write(QStringLiteral("before.ini"), PlainConfig("BEFORE"));
    const QString path = ws.Path(name);
    // The marker values build a pipe, a folder or nothing; any other content is written as the
    // file.
    if (content == "<fifo>")
        MakeFifo(path);
    else if (content == "<folder>")
        QVERIFY(QDir().mkdir(path));
    else if (content != "<none>")
        ws.Write(name, content);

    TDocumentSession session;
    // The plain before.ini needs no key, so an empty answer list is enough.
    TScriptedKeys noKeys({});
    QVERIFY(session.OpenFile(before, QString(), noKeys).Loaded());
    const std::string textBefore = session.Text();
    int textChanges = 0;
    // Connected after the first open, so only signals from the open under test are counted.
    connect(&session, &TDocumentSession::TextChanged, this, [&] { ++textChanges; });

    TScriptedKeys keys(answers);
    const TLoadResult result = session.OpenFile(path, startKey, keys);

    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(int(result.readError), readError);
    // The requested path is reported even when the open fails.
    QCOMPARE(result.fileName, path);
    QCOMPARE(keys.requests, requests);
    // Checked only when every answer was used and the last one was not a cancel. For the
    // blank-answer row, answers {"  ", " secret"} with two questions expect LastKey " secret" as
    // typed, while the device's file key is the trimmed "secret".
    if (!answers.isEmpty() && requests.size() == answers.size() && answers.last() != "<cancel>")
        QCOMPARE(session.LastKey(), answers.last());
    // A successful open replaces the device, the file name and the text, and signals TextChanged
    // exactly once.
    if (result.Loaded()) {
        QCOMPARE(session.Device().GetDeviceName(), std::string("AFTER"));
        QCOMPARE(session.FileName(), path);
        QCOMPARE(textChanges, 1);
        QVERIFY(session.Text().find("oa-AFTER\r\n") != std::string::npos);
        // A file key is expected only when a key took part, either given or asked for.
        if (!keys.requests.isEmpty() || !startKey.isEmpty())
            QCOMPARE(session.Device().GetFileKey1(), std::string("secret")); // completed with the trimmed key
    } else {
        QCOMPARE(session.Device().GetDeviceName(), std::string("BEFORE"));
        QCOMPARE(session.FileName(), before);
        QCOMPARE(session.Text(), textBefore);
        QCOMPARE(textChanges, 0);
    }
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
