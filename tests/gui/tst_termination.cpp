// The installed program as the desktop session ends it: a termination signal closes its windows (a modal
// dialog of the start-up load included) and the program leaves with exit code 0 instead of being killed.
#include "CryProducer.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Long enough for a sanitizer build on a busy machine; a healthy run takes well under a second.
constexpr int kStartTimeoutMs = 60000;

} // namespace

class TestTermination : public QObject {
    Q_OBJECT
private slots:
    void signalEndsTheProgramCleanly_data();
    void signalEndsTheProgramCleanly();
};

void TestTermination::signalEndsTheProgramCleanly_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("keyDialogOpen");
    QTest::newRow("SIGTERM, main window") << int(SIGTERM) << false;
    QTest::newRow("SIGINT, main window") << int(SIGINT) << false;
    QTest::newRow("SIGHUP, main window") << int(SIGHUP) << false;
    QTest::newRow("SIGTERM, key dialog of the start-up file") << int(SIGTERM) << true;
}

void TestTermination::signalEndsTheProgramCleanly() {
    QFETCH(int, signal);
    QFETCH(bool, keyDialogOpen);
    TTempFolder folder("k2mx-termination");
    const QDir dir(QString::fromStdString(folder.Path().string()));
    QStringList arguments;
    if (keyDialogOpen) {
        // An encrypted start-up file: the start-up load waits in the key dialog, before the main loop runs.
        folder.Write("config.cry", cry::Make(TestData("defaults.ini"), "secret"));
        arguments << dir.filePath(u"config.cry"_s);
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(K2MX_CONFIGURATOR), arguments);
    QVERIFY(program.waitForStarted(kStartTimeoutMs));

    // The settings store is made when the main window is created, after the handlers are in place.
    const QString settings = dir.filePath(u"config/Vardex/PPKOPK2MX2.ini"_s);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(settings), kStartTimeoutMs);
    QTest::qWait(300);
    QCOMPARE(program.state(), QProcess::Running);

    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(kStartTimeoutMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(TestTermination)
#include "tst_termination.moc"
