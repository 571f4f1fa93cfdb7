// Start-up of the program: command line, the default start-up files, plain and encrypted files, the
// read-only state, files that cannot be read; the caption and the status line that result.
#include "CryProducer.h"
#include "Form2.h"
#include "FormError.h"
#include "FormSetKeyFile.h"
#include "GuiHarness.h"
#include "PageCommon.h"
#include "QtText.h"
#include "StringGrid.h"
#include "TestFiles.h"

#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "Cp1251.h"
#include "TextBox.h"

#include <QDateTime>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

const QString kDefaultStatus = QStringLiteral("Конфигурация \"по-умолчанию\"");
const QDateTime kFileTime(QDate(2021, 3, 5), QTime(10, 0));
// The program runs under an English system language here: the status line's date must not follow it.
[[maybe_unused]] const bool kEnglishSystem = qputenv("LC_ALL", "en_US.UTF-8");

QByteArray ConfigBytes(const QByteArray& deviceName) {
    return QByteArray::fromStdString(DefaultsWithAlias(deviceName.toStdString()));
}

QByteArray MakeCryFile(const std::string& text, const std::string& key) {
    return QByteArray::fromStdString(cry::Make(text, key));
}

// Writes the bytes under name in the workspace, then reopens the file to stamp kFileTime on it; if
// the reopen fails the stamp is skipped without notice and the path is still returned.
QString WriteConfig(TTempWorkspace& ws, const QString& name, const QByteArray& bytes) {
    const QString path = ws.Write(name, bytes);
    QFile f(path);
    if (f.open(QIODevice::ReadWrite)) f.setFileTime(kFileTime, QFileDevice::FileModificationTime);
    return path;
}

// The version line Solanik-Config K2MX soft v.3.0 reads as written; the date is written the Russian way
// whatever the system's language.
QString SavedStatus() {
    // Ends in a space, so armedDevice can append the read-only suffix straight after it; the date
    // part relies on WriteConfig having stamped kFileTime on the loaded file.
    return QStringLiteral("Конфигурация сохраненная (Config K2MX soft v.3.0) от 05.03.2021 года ");
}

// Found by object name on each call; callers dereference the result without a check, so the window
// must always have this label.
QLabel* Status(TForm2& w) {
    return w.findChild<QLabel*>(QStringLiteral("StaticTextStatus"));
}

// plainFiles expects this to be true exactly when a debug switch was passed, in any letter case.
bool DebugTabVisible(TForm2& w) {
    return w.PagesParam->isTabVisible(w.PagesParam->indexOf(w.TabDebug));
}

// Converts the stored Windows-1251 alias to UTF-8 so it can be compared with file base names or
// fixed aliases; it is empty after a default start-up.
QString DeviceName(TForm2& w) {
    return QString::fromStdString(Utf8FromCp1251(w.Device().GetDeviceName()));
}

} // namespace

// Each slot starts the program in a fresh temporary workspace through StartProgram and then checks
// the caption, the status line and the configuration that was loaded. TModalScript answers each
// modal dialog that start-up raises, in the order it appears, and records what it saw for the
// later checks.
class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void plainFiles_data();
    void plainFiles();
    void encryptedFiles_data();
    void encryptedFiles();
    void armedDevice_data();
    void armedDevice();
    void notARegularFile_data();
    void notARegularFile();
    void noBreakSpaces_data();
    void noBreakSpaces();
    void windowFrame();
    void pagesBuiltWhenShown();
};

void TestStartUp::plainFiles_data() {
    QTest::addColumn<QStringList>("files"); // each gets a configuration named after its base name
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("captionFile"); // "" = nothing after the arrow, defaults
    QTest::addColumn<bool>("debugTab");

    // A file found by default is shown with a "./" prefix in the caption; a file named on the
    // command line is shown as it was given.
    const QString dotIni = QStringLiteral("./config.ini");
    QTest::newRow("no argument, no files") << QStringList{} << QStringList{} << QString() << false;
    QTest::newRow("no argument, config.ini") << QStringList{"config.ini"} << QStringList{} << dotIni << false;
    // When both default files exist, config.ini is loaded and no key dialog appears, since
    // noDialogs allows none.
    QTest::newRow("no argument, config.ini wins over config.cry")
        << QStringList{"config.ini", "config.cry"} << QStringList{} << dotIni << false;
    // The three rows below spell the switch -DEBUG, -debug and -Debug, so its letter case must not
    // matter.
    QTest::newRow("-DEBUG alone") << QStringList{"config.ini"} << QStringList{"-DEBUG"} << dotIni << true;
    QTest::newRow("-debug alone, no files") << QStringList{} << QStringList{"-debug"} << QString() << true;
    QTest::newRow("-Debug and a file") << QStringList{"config.ini", "sub/my.gsm"} << QStringList{"-Debug", "sub/my.gsm"}
                                       << "sub/my.gsm" << true;
    QTest::newRow("file argument") << QStringList{"config.ini", "a.ini"} << QStringList{"a.ini"} << "a.ini" << false;
    // A named file that is missing falls back to the defaults, not to the config.ini beside it,
    // and still raises no dialog.
    QTest::newRow("missing file") << QStringList{"config.ini"} << QStringList{"nothere.ini"} << QString() << false;
    QTest::newRow("-debug and a missing file")
        << QStringList{"config.ini"} << QStringList{"-debug", "nothere.ini"} << QString() << true;
}

void TestStartUp::plainFiles() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, arguments);
    QFETCH(QString, captionFile);
    QFETCH(bool, debugTab);

    TTempWorkspace ws;
    for (const QString& name : files)
        WriteConfig(ws, name, ConfigBytes(QFileInfo(name).baseName().toLatin1()));
    // The script has no steps, so Answered() staying at 0 proves that no modal dialog appeared in
    // any row.
    TModalScript noDialogs;
    auto w = StartProgram(arguments);

    QCOMPARE(noDialogs.Answered(), 0);
    // The caption is a fixed prefix followed by the loaded path, or by nothing when the defaults
    // are in use.
    QCOMPARE(w->windowTitle(), QStringLiteral("Конфигуратор VOZUD \"Соланик K2MX\" v.4.0.4.6   =>   ") + captionFile);
    QCOMPARE(DebugTabVisible(*w), debugTab);
    // The debug page's text box must use a fixed-pitch font whenever that page is shown.
    if (debugTab) QVERIFY(QFontInfo(w->Memo1->font()).fixedPitch());
    QVERIFY(w->PagesParam->isVisible());
    QVERIFY(w->B_SaveToDevice->isVisible());
    // Green in every row here; only the read-only state in armedDevice turns it red.
    QCOMPARE(Status(*w)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    if (captionFile.isEmpty()) {
        QCOMPARE(Status(*w)->text(), kDefaultStatus);
        QCOMPARE(DeviceName(*w), QString());
        QCOMPARE(w->Memo1->toPlainText(), QString());
    } else {
        QCOMPARE(Status(*w)->text(), SavedStatus());
        QCOMPARE(DeviceName(*w), QFileInfo(captionFile).baseName());
        // The text box shows the file's lines.
        const QStringList lines = w->Memo1->toPlainText().split('\n');
        // ConfigBytes writes the alias as the "oa-" line, so for "sub/my.gsm" the text box must
        // hold "oa-my".
        QVERIFY(lines.contains("oa-" + QFileInfo(captionFile).baseName()));
        // The first line is the version header, padded with spaces as it stands in the file.
        QCOMPARE(lines.first(), QStringLiteral("Solanik-Config K2MX soft v.3.0               "));
    }
}

void TestStartUp::encryptedFiles_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("keys");  // typed into the key dialog, one per showing; "<cancel>"
    QTest::addColumn<QList<bool>>("notes"); // "(текущий ключ не верный)" visible at each showing
    QTest::addColumn<QString>("error");     // headline of the error dialog after the keys, or ""
    QTest::addColumn<bool>("loaded");

    // One well-formed encrypted file with the alias CRYPTED and the key "secret", shared by most
    // rows.
    const QByteArray good = MakeCryFile(ConfigBytes("CRYPTED").toStdString(), "secret");
    QTest::newRow("default config.cry, right key")
        << "config.cry" << QStringList{} << good << QStringList{"secret"} << QList<bool>{false} << QString() << true;
    // Both the extension and the key are loose here: the extension in any case, the key with
    // blanks around it that are trimmed away.
    QTest::newRow(".CRY in capitals, blanks around the key")
        << "DEV/CONFIG.CRY" << QStringList{"DEV/CONFIG.CRY"} << good << QStringList{"  secret "} << QList<bool>{false}
        << QString() << true;
    // The wrong-key note shows only on the dialog's next showing, which gives false then true.
    QTest::newRow("wrong key, then the right one")
        << "config.cry" << QStringList{} << good << QStringList{"wrong", "secret"} << QList<bool>{false, true}
        << QString() << true;
    QTest::newRow("wrong key, then cancelled")
        << "x.Cry" << QStringList{"x.Cry"} << good << QStringList{"wrong", "<cancel>"} << QList<bool>{false, true}
        << QString() << false;
    QTest::newRow("cancelled at once") << "config.cry" << QStringList{} << good << QStringList{"<cancel>"}
                                       << QList<bool>{false} << QString() << false;
    // A blank key is not treated as a wrong one: the dialog comes back without the note.
    QTest::newRow("blank key asks again") << "config.cry" << QStringList{} << good << QStringList{"   ", "secret"}
                                          << QList<bool>{false, false} << QString() << true;
    // The dialog accepts the key, and then the signature check fails; the expected headline is
    // matched word for word, padding included.
    QTest::newRow("not a configuration file")
        << "config.cry" << QStringList{} << QByteArray("Something else\r\n0123456789012345678901234567890123456789")
        << QStringList{"secret"} << QList<bool>{false}
        << QStringLiteral("Ошибка контрольной сигнатуры файла конфигурации - файл не относится к устройству") +
               QString(41, ' ') + QStringLiteral("\"VOZUD СОЛАНИК-K2MX v.2 \"")
        << false;
    // Dropping the last three bytes gives the size error instead of the signature error.
    QTest::newRow("cut short") << "config.cry" << QStringList{} << good.left(good.size() - 3) << QStringList{"secret"}
                               << QList<bool>{false}
                               << QStringLiteral("Ошибка размера файла конфигурации - файл не верный ") << false;
}

void TestStartUp::encryptedFiles() {
    QFETCH(QString, fileName);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, keys);
    QFETCH(QList<bool>, notes);
    QFETCH(QString, error);
    QFETCH(bool, loaded);

    TTempWorkspace ws;
    WriteConfig(ws, fileName, content);
    TModalScript script;
    QList<bool> notesSeen;
    // One script step per key, consumed in order; each step records whether the note is visible,
    // checks that the key field has focus, and then either escapes or types the key and presses
    // Return.
    for (const QString& key : keys) {
        // The key is captured by value because the step runs later, during StartProgram; notesSeen
        // is captured by reference so that the test body sees what was recorded.
        script.Then([&notesSeen, key](QWidget* dialog) {
            auto* note = dialog->findChild<QLabel*>(QStringLiteral("StaticTextErrorKey"));
            notesSeen << note->isVisible();
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("EditKEYConfig"));
            QCOMPARE(dialog->focusWidget(), field);
            // "<cancel>" is a marker for pressing Escape and is never typed.
            if (key == QLatin1String("<cancel>")) {
                QTest::keyClick(field, Qt::Key_Escape);
                return;
            }
            TypeText(field, key);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
    // When an error dialog is expected, a last step clicks its only button.
    if (!error.isEmpty()) script.Click(QStringLiteral("B_Cancel"));
    auto w = StartProgram(arguments);

    // Finished confirms that every scripted step was used, so no expected dialog was skipped.
    QVERIFY(script.Finished());
    QCOMPARE(notesSeen, notes);
    // The first keys.size() dialogs must all be key dialogs; a blank key still closes its dialog
    // with mrOk even though the dialog then asks again.
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(script.Seen().at(i).name, QStringLiteral("FormDialogSetKeyConfig"));
        QCOMPARE(script.Seen().at(i).result, keys.at(i) == "<cancel>" ? int(mrCancel) : int(mrOk));
    }
    if (!error.isEmpty()) {
        // The error dialog is always the last one seen.
        const TDialogSeen& seen = script.Seen().last();
        QCOMPARE(seen.name, QStringLiteral("FormErrorMessage"));
        QVERIFY(seen.texts.contains(error));
        QVERIFY(seen.texts.contains(QStringLiteral("Проверьте источник файла")));
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("B_Cancel")});
    }
    const QString prefix = QStringLiteral("Конфигуратор VOZUD \"Соланик K2MX\" v.4.0.4.6   =>   ");
    if (loaded) {
        // The caption holds "./config.cry" for the default file, or the argument exactly as typed,
        // such as "DEV/CONFIG.CRY".
        const QString shown = arguments.isEmpty() ? QStringLiteral("./config.cry") : arguments.first();
        QCOMPARE(w->windowTitle(), prefix + shown);
        QCOMPARE(Status(*w)->text(), SavedStatus());
        QCOMPARE(DeviceName(*w), QStringLiteral("CRYPTED"));
        // The file carries no file key: the key that opened it, trimmed, takes its place; the dialog keeps
        // the last accepted key as it was typed.
        QCOMPARE(w->Device().GetFileKey1(), ToCp1251(keys.last().trimmed()));
        QCOMPARE(w->Device().GetFileKey2(), ToCp1251(keys.last().trimmed()));
        QCOMPARE(w->KeyDialog().LastKey(), keys.last());
    } else {
        // A cancelled or failed load leaves nothing after the arrow in the caption and the
        // defaults in place.
        QCOMPARE(w->windowTitle(), prefix);
        QCOMPARE(Status(*w)->text(), kDefaultStatus);
        QCOMPARE(DeviceName(*w), QString());
        QCOMPARE(w->Memo1->toPlainText(), QString());
    }
}

void TestStartUp::armedDevice_data() {
    QTest::addColumn<QString>("marker");
    // The marker is given in both cases, so its name must be matched without regard to case.
    QTest::newRow("lock.txt") << "lock.txt";
    QTest::newRow("LOCK.TXT") << "LOCK.TXT";
}

void TestStartUp::armedDevice() {
    QFETCH(QString, marker);
    TTempWorkspace ws;
    // The marker is written beside the loaded file, in drive/, not in the workspace root.
    WriteConfig(ws, QStringLiteral("drive/config.ini"), ConfigBytes("ARMED"));
    ws.Write(QStringLiteral("drive/") + marker, QByteArray());

    TModalScript script;
    QString statusDuringDialog;
    TForm2* window = nullptr;
    // StartProgram has not returned while this step runs, so the window is reached through the
    // dialog's parent.
    script.Then([&](QWidget* dialog) {
        // The notice comes before the status line changes.
        window = qobject_cast<TForm2*>(dialog->parentWidget());
        statusDuringDialog = Status(*window)->text();
        // B_Continue holds the focus, as checked below, so Return closes the notice with mrOk.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    auto w = StartProgram({QStringLiteral("drive/config.ini")});

    QVERIFY(script.Finished());
    const TDialogSeen& seen = script.Seen().first();
    QCOMPARE(seen.name, QStringLiteral("FormErrorMessage"));
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("B_Continue")});
    QCOMPARE(seen.focus, QStringLiteral("B_Continue"));
    QCOMPARE(seen.result, int(mrOk));
    QVERIFY(seen.texts.contains(
        QStringLiteral("Прибор находится во взятом состоянии, редактирование параметров невозможно")));
    QVERIFY(
        seen.texts.contains(QStringLiteral("Для изменения параметров работы прибора необходимо снять его с охраны")));
    QCOMPARE(statusDuringDialog, kDefaultStatus);

    // The read-only suffix follows the trailing space of SavedStatus directly.
    QCOMPARE(Status(*w)->text(), SavedStatus() + QStringLiteral("(только чтение)"));
    QVERIFY(Status(*w)->text().endsWith(QStringLiteral("года (только чтение)")));
    QCOMPARE(Status(*w)->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The whole sentence fits its one line.
    QVERIFY(QFontMetrics(Status(*w)->font()).horizontalAdvance(Status(*w)->text()) <= Status(*w)->width());
    QVERIFY(w->ReadOnly());
    QVERIFY(!w->B_SaveToDevice->isVisible());
    QVERIFY(!w->B_SaveToDevice->isEnabled());
    // While the program is read-only, ButtonVisible(true) must not bring the device-save button
    // back.
    w->ButtonVisible(false);
    QVERIFY(!w->B_SaveToDevice->isVisible());
    w->ButtonVisible(true);
    QVERIFY(!w->B_SaveToDevice->isVisible());
    // Only saving to the device is withheld; saving to a file stays available.
    QVERIFY(w->B_Save->isVisible());

    // The next status without lock.txt leaves the read-only state.
    w->FormatStaticTextStatus(QString(), TStatusKind::Default, QString(), QString());
    QVERIFY(!w->ReadOnly());
    QVERIFY(w->B_SaveToDevice->isVisible());
    QCOMPARE(Status(*w)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

void TestStartUp::notARegularFile_data() {
    QTest::addColumn<QString>("iniKind"); // what is named config.ini: "folder" or "fifo"
    QTest::addColumn<bool>("withCry");    // a config.cry beside it

    QTest::newRow("a folder named config.ini") << "folder" << false;
    QTest::newRow("a FIFO named config.ini") << "fifo" << false;
    QTest::newRow("a folder named config.ini beside config.cry") << "folder" << true;
    QTest::newRow("a FIFO named config.ini beside config.cry") << "fifo" << true;
}

void TestStartUp::notARegularFile() {
    // Only a regular file counts as config.ini; a FIFO would block a reader for ever.
    QFETCH(QString, iniKind);
    QFETCH(bool, withCry);
    TTempWorkspace ws;
    // A folder is made with mkdir and a FIFO with MakeFifo, both under the name config.ini.
    if (iniKind == QLatin1String("folder"))
        QVERIFY(QDir(ws.Path()).mkdir(QStringLiteral("config.ini")));
    else
        QVERIFY(MakeFifo(ws.Path(QStringLiteral("config.ini")).toStdU16String()));
    if (withCry) WriteConfig(ws, QStringLiteral("config.cry"), MakeCryFile(ConfigBytes("CRYPTED").toStdString(), "k"));
    TModalScript script;
    // With config.cry present, the key dialog is given "k" and OK; otherwise a single Return
    // answers the error dialog.
    if (withCry)
        script.TypeThenClick(QStringLiteral("k"), QStringLiteral("BtnOK"));
    else
        script.Key(Qt::Key_Return);
    auto w = StartProgram({});

    QVERIFY(script.Finished());
    const TDialogSeen& seen = script.Seen().first();
    const QString prefix = QStringLiteral("Конфигуратор VOZUD \"Соланик K2MX\" v.4.0.4.6   =>   ");
    // A config.ini that is not a regular file falls through to config.cry, and the first dialog is
    // the key dialog, not an error.
    if (withCry) {
        QCOMPARE(seen.name, QStringLiteral("FormDialogSetKeyConfig"));
        QCOMPARE(w->windowTitle(), prefix + QStringLiteral("./config.cry"));
        QCOMPARE(DeviceName(*w), QStringLiteral("CRYPTED"));
        return;
    }
    // Said so, then the defaults.
    QCOMPARE(seen.name, QStringLiteral("FormErrorMessage"));
    // The headline is the error dialog's second text line.
    QCOMPARE(seen.texts.mid(1, 1), QStringList{QStringLiteral("Ошибка открытия файла")});
    QVERIFY(seen.texts.contains(QStringLiteral("Проверьте наличие файла")));
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("B_Cancel")});
    QCOMPARE(w->windowTitle(), prefix);
    QCOMPARE(Status(*w)->text(), kDefaultStatus);
}

void TestStartUp::noBreakSpaces_data() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "config.ini";
    QTest::newRow("encrypted") << "config.cry";
}

void TestStartUp::noBreakSpaces() {
    // Windows-1251 0xA0 in the alias and in a zone name arrives as it is in the file.
    QFETCH(QString, fileName);
    TTempWorkspace ws;
    // The literal is split so that \xA0 stays a single byte; written as "\xA0B", the hex escape
    // would take in the B as well.
    QByteArray text = ConfigBytes("A\xA0" "B");
    // Replaces the padded, empty name line of zone 1 with one that holds 0xA0 bytes.
    text.replace("la1-                                         ", "la1-\xA0Zone\xA0" "1");
    const bool encrypted = fileName.endsWith(QLatin1String(".cry"));
    WriteConfig(ws, fileName, encrypted ? MakeCryFile(text.toStdString(), "k") : text);
    TModalScript script;
    if (encrypted) script.TypeThenClick(QStringLiteral("k"), QStringLiteral("BtnOK"));
    auto w = StartProgram({});
    QVERIFY(script.Finished());

    T_Command_DEVICE expected;
    // The expected device is parsed straight from the same text, with the same key when the file
    // is encrypted, so the comparison covers only what the window did with the file.
    ReadConfigText(expected, TextBoxForm(text.toStdString()), encrypted ? "k" : "");
    QCOMPARE(w->Device().GetDeviceName(), std::string("A\xA0" "B"));
    QCOMPARE(QByteArray::fromStdString(ConfigFileBytes(w->Device())), QByteArray::fromStdString(ConfigFileBytes(expected)));
    // The 0xA0 bytes of the zone name must still be present in the written bytes, not turned into
    // something else.
    QVERIFY(ConfigFileBytes(w->Device()).find("la1-\xA0Zone\xA0" "1") != std::string::npos);
}

void TestStartUp::windowFrame() {
    TTempWorkspace ws;
    auto w = StartProgram({});
    // The size is fixed: the minimum equals the maximum, and there is a minimize button but no
    // maximize button.
    QCOMPARE(w->size(), QSize(792, 556));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->PagesParam->geometry(), QRect(5, 0, 785, 473));

    QStringList shown;
    QStringList all;
    // "all" lists every page, hidden ones included, by object name; "shown" lists only the visible
    // tab texts, so three pages stay hidden on a plain start-up, the debug page among them.
    for (int i = 0; i < w->PagesParam->count(); ++i) {
        all << w->PagesParam->widget(i)->objectName();
        if (w->PagesParam->isTabVisible(i)) shown << w->PagesParam->tabText(i);
    }
    QCOMPARE(all,
             (QStringList{"Tab_Common", "Tab_Mode", "Tab_Indic", "Tab_Parts", "Tab_Shleifs", "Tab_Rele", "Tab_Keys",
                          "Tab_SMS", "Tab_SMSK", "Tab_GSM", "Tab_PK4", "Tab_GPRS", "Tab_LAN", "TabDebug"}));
    QCOMPARE(shown, (QStringList{"Общие", "Режимы", "Индикация", "Шлейфы", "Реле", "Ключи", "SMS", "SMS-К",
                                 "GSM-дозвон", "IP/UDP", "GPRS"}));
    // The debug page keeps its tab text even while its tab is hidden.
    QCOMPARE(w->PagesParam->tabText(w->PagesParam->indexOf(w->TabDebug)), QStringLiteral("Текст"));
}

void TestStartUp::pagesBuiltWhenShown() {
    // A page built when first shown looks as it would have looked built at start-up, and unloading pages
    // never shown gives the configuration that unloading them built at start-up gives.
    TTempWorkspace ws;
    QByteArray text = ConfigBytes("LAZY");
    // The name of zone 2 is set to Cyrillic in Windows-1251, so the page built late must decode it
    // as well; it is checked in column 3, row 2.
    text.replace("la2-                                         ", QByteArray::fromStdString("la2-" + Cp1251FromUtf8("Ворота")));
    WriteConfig(ws, QStringLiteral("config.ini"), text);
    auto eager = StartProgram({});
    // Both windows start from the same workspace; the second builds each page only when it is
    // first shown.
    auto lazy = StartProgram({}, TPageBuilding::WhenShown);
    // The loop page's grid must not exist before its tab is shown.
    QVERIFY(!lazy->findChild<TStringGrid*>(QStringLiteral("SG_Shleifs")));

    QTabBar* bar = lazy->PagesParam->tabBar();
    // Clicking the tab is what builds the page in the lazy window.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(lazy->PagesParam->indexOf(lazy->Page("Tab_Shleifs"))).center());
    auto* grid = lazy->findChild<TStringGrid*>(QStringLiteral("SG_Shleifs"));
    auto* reference = eager->findChild<TStringGrid*>(QStringLiteral("SG_Shleifs"));
    QVERIFY(grid && reference);
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->RowCount(), reference->RowCount());
    for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col) {
            QCOMPARE(grid->Cells(col, row), reference->Cells(col, row));
        }
    QCOMPARE(grid->Cells(3, 2), QStringLiteral("Ворота"));

    // Unloading runs over pages the lazy window never built, and the bytes must still match the
    // eager window's bytes.
    lazy->UnLoad_All();
    eager->UnLoad_All();
    QCOMPARE(ConfigFileBytes(lazy->Device()), ConfigFileBytes(eager->Device()));
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
