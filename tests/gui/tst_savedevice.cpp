// Saving, writing to the device and the reset through the main window's buttons, with the platform's
// dialogs answered in advance: the proposed name and folder, what is written, every failure (the old file
// stays whole, no success is shown) and the confirmations.
#include "FakePlatformDialogs.h"
#include "FileReplace.h"
#include "FileWrite.h"
#include "FullMedium.h"
#include "Form2.h"
#include "FormSetKeyFile.h"
#include "GuiHarness.h"
#include "QtText.h"

#include "CliApp.h"
#include "ConfigWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <sstream>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A medium that stores the first byte changed: what is read back differs from what was written.
struct TCorruptingMedium {
    TCorruptingMedium() {
        SetMediumFilter([](std::string_view bytes) {
            std::string changed(bytes);
            if (!changed.empty()) changed[0] = char(changed[0] ^ 0x20);
            return changed;
        });
    }
    ~TCorruptingMedium() { SetMediumFilter({}); }
};

QStringList Names(const TFullMedium& medium) {
    QStringList names;
    for (const std::string& name : medium.Names()) names << QString::fromStdString(name);
    return names;
}

// Clicks `button`, answering the dialogs that follow with `answers` (button names in order; "close" is the
// close box).
QList<TDialogSeen> Click(QPushButton* button, const QStringList& answers = {}) {
    TModalScript script;
    for (const QString& a : answers)
        if (a == QLatin1String("close"))
            script.Close();
        else
            script.Click(a);
    QTest::mouseClick(button, Qt::LeftButton);
    if (!script.Finished()) qWarning("not every expected dialog appeared");
    return script.Seen();
}

// The program started in a temporary folder on a config.ini with `alias` and `identifier`.
struct TProgram {
    TTempWorkspace ws;
    TFakePlatformDialogs dialogs;
    std::unique_ptr<TForm2> w;

    explicit TProgram(const QByteArray& settings = {}, const std::string& alias = "Склад",
                      const std::string& identifier = "00AB12CD34EF") {
        if (!settings.isEmpty()) ws.Write(QStringLiteral("settings/PPKOPK2MX2.ini"), "[General]\n" + settings + "\n");
        T_Command_DEVICE d;
        d.LoadDefaults();
        d.SetDeviceName(ToCp1251(QString::fromStdString(alias)));
        d.SetIdentifier(identifier);
        d.SetFileKey1("K2MXKEY"); // the Common page refuses to save a configuration without a file key
        ws.Write(QStringLiteral("config.ini"), QByteArray::fromStdString(ConfigFileBytes(d)));
        w = StartProgram({});
    }
    QByteArray Expected() const { return QByteArray::fromStdString(ConfigFileBytes(w->Device())); }
    // Replaces the text of the page field `name`, typed key by key on its page.
    void Retype(const QString& name, const QString& text) {
        auto* edit = w->findChild<QLineEdit*>(name);
        QWidget* page = edit->parentWidget();
        while (page && w->PagesParam->indexOf(page) < 0) page = page->parentWidget();
        w->PagesParam->setCurrentWidget(page);
        RetypeField(edit, text);
    }
    QList<TDialogSeen> Press(QPushButton* button, const QStringList& answers = {}) { return Click(button, answers); }
};

QStringList Texts(const QList<TDialogSeen>& seen, int i) { return i < seen.size() ? seen.at(i).texts : QStringList(); }

} // namespace

class TestSaveDevice : public QObject {
    Q_OBJECT
private slots:
    void proposal_data();
    void proposal();
    void saveDialogFolderIsKeptForTheRun();
    void failingCheck_data();
    void failingCheck();
    void saveWritesTheConfiguration();
    void saveFailuresKeepTheOldFile_data();
    void saveFailuresKeepTheOldFile();
    void deviceWrite();
    void deviceWriteWithoutClockFile();
    void deviceWriteFailures_data();
    void deviceWriteFailures();
    void fullMedium_data();
    void fullMedium();
    void clockFileOnAFullMedium_data();
    void clockFileOnAFullMedium();
    void noDriveChosen();
    void reset();
    void freshStartIsTheDefaults();
};

void TestSaveDevice::proposal_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mask") << QByteArray() << "Склад"
                          << "K2MX_Склад_00AB12CD34EF.ini";
    QTest::newRow("mask off") << QByteArray("MaskMode=0") << "Склад"
                              << "config.ini";
    QTest::newRow("empty alias") << QByteArray() << ""
                                 << "K2MX_00AB12CD34EF.ini";
}

void TestSaveDevice::proposal() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, alias);
    QFETCH(QString, expected);
    TProgram p(settings, alias.toStdString());
    p.Press(p.w->B_Save); // the save dialog is cancelled
    QCOMPARE(p.dialogs.Asked().size(), 1);
    const TFileDialogRequest& r = p.dialogs.Asked().first().request;
    QCOMPARE(r.proposedName, expected);
    QCOMPARE(r.filters, (QStringList{"Конфигурация прибора (*.ini)", "Конфигурация GSM-прибора (*.gsm)",
                                     "Все поддерживаемые форматы (*.ini *.gsm)"}));
    QCOMPARE(r.selectedFilter, 0);
    QCOMPARE(r.defaultSuffix, QStringLiteral("ini"));
    QCOMPARE(r.folder, QString()); // normal mode: where the platform puts it
}

void TestSaveDevice::saveDialogFolderIsKeptForTheRun() {
    TProgram p("ListModeOpenSave=1\nListPathSave=/archive/one/");
    p.Press(p.w->B_Save);
    p.w->ProgramSettings().ListPathSave = QStringLiteral("/archive/two/");
    p.w->ProgramSettings().ListModeOpenSave = false;
    p.Press(p.w->B_Save);
    QCOMPARE(p.dialogs.Asked().size(), 2);
    QCOMPARE(p.dialogs.Asked().at(0).request.folder, QStringLiteral("/archive/one/"));
    QCOMPARE(p.dialogs.Asked().at(1).request.folder, QStringLiteral("/archive/one/"));
}

void TestSaveDevice::failingCheck_data() {
    QTest::addColumn<bool>("device");        // the device write, else the save
    QTest::addColumn<QStringList>("fields"); // name=text, typed in turn
    QTest::addColumn<QString>("answer");     // to the first error dialog
    QTest::addColumn<QString>("page");       // shown afterwards
    QTest::addColumn<QString>("focus");      // the field "Исправить" leads to
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("written"); // the page field's text once the write has gone on, or ""

    const QString noKey = QStringLiteral("Не задан ключ шифрования файла конфигурации");
    const QString period = QStringLiteral("Недопустимая величина периода проверки баланса");
    const QStringList keyEmptied{QStringLiteral("E_Common_KEY=")};
    const QStringList period99{QStringLiteral("E_Common_BalanceDelay1=99")};
    for (const bool device : {false, true}) {
        const char* op = device ? "device write" : "save";
        QTest::addRow("%s, no file key, close box", op) << device << keyEmptied << "close"
                                                        << "Tab_Rele" << QString() << noKey << QString();
        QTest::addRow("%s, no file key, fix", op) << device << keyEmptied << "B_Cancel"
                                                  << "Tab_Common"
                                                  << "E_Common_KEY" << noKey << QString();
        QTest::addRow("%s, period out of range, set default", op) << device << period99 << "B_Default"
                                                                  << "Tab_Rele" << QString() << period << "0";
    }
    // The Mode page is checked before the Common page, whose checks then do not run.
    QTest::newRow("save, Mode and Common fail, fix")
        << false << QStringList{QStringLiteral("E_Mode_ExitDelay=0"), QStringLiteral("E_Common_KEY=")} << "B_Cancel"
        << "Tab_Mode"
        << "E_Mode_ExitDelay" << QStringLiteral("Недопустимая величина времени на выход.") << QString();
}

void TestSaveDevice::failingCheck() {
    QFETCH(bool, device);
    QFETCH(QStringList, fields);
    QFETCH(QString, answer);
    QFETCH(QString, page);
    QFETCH(QString, focus);
    QFETCH(QString, headline);
    QFETCH(QString, written);

    TProgram p;
    const QString target = p.ws.Write(QStringLiteral("out/k.ini"), "old");
    const QString drive = p.ws.Path(QStringLiteral("drive"));
    p.ws.Write(QStringLiteral("drive/config.ini"), "old");
    p.dialogs.NextFileName(target);
    p.dialogs.NextDrive(drive);
    for (const QString& field : fields)
        p.Retype(field.section(QLatin1Char('='), 0, 0), field.section(QLatin1Char('='), 1));
    p.w->PagesParam->setCurrentWidget(p.w->findChild<QWidget*>(QStringLiteral("Tab_Rele")));
    p.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.w.get()));

    QStringList answers{answer};
    if (!written.isEmpty()) answers << QStringLiteral("BitBtnContinue");
    const QList<TDialogSeen> seen = p.Press(device ? p.w->B_SaveToDevice : p.w->B_Save, answers);

    QCOMPARE(seen.size(), answers.size());
    QCOMPARE(seen.first().name, QStringLiteral("FormErrorMessage"));
    QVERIFY2(seen.first().texts.contains(headline), qPrintable(seen.first().texts.join(QLatin1Char('|'))));
    QCOMPARE(p.w->PagesParam->currentWidget()->objectName(), page);
    if (!focus.isEmpty()) QTRY_COMPARE(p.w->focusWidget()->objectName(), focus);
    const QString writtenTo = device ? drive + QStringLiteral("/config.ini") : target;
    if (written.isEmpty()) {
        // Nothing asked, nothing written: the old file stays and no marker appears.
        QCOMPARE(p.dialogs.Asked().size(), 0);
        QCOMPARE(ReadAll(target), QByteArray("old"));
        QCOMPARE(ReadAll(drive + QStringLiteral("/config.ini")), QByteArray("old"));
        QVERIFY(!QFile::exists(drive + QStringLiteral("/clock.txt")));
        return;
    }
    // The default replaced the value and the write went on with it.
    const QString field = fields.first().section(QLatin1Char('='), 0, 0);
    QCOMPARE(p.w->findChild<QLineEdit*>(field)->text(), written);
    QCOMPARE(p.dialogs.Asked().size(), 1);
    QCOMPARE(seen.last().name, QStringLiteral("FormOkMessage"));
    QCOMPARE(ReadAll(writtenTo), p.Expected());
    QCOMPARE(p.w->Device().GetBalanceDelay(1), 0);
}

void TestSaveDevice::saveWritesTheConfiguration() {
    TProgram p;
    const QString target = p.ws.Path(QStringLiteral("saved.gsm"));
    p.ws.Write(QStringLiteral("saved.gsm"), "old");
    p.dialogs.NextFileName(target);
    const QString captionBefore = p.w->windowTitle();
    const QList<TDialogSeen> seen = p.Press(p.w->B_Save, {QStringLiteral("BitBtnContinue")});
    QCOMPARE(Texts(seen, 0), (QStringList{"Операция выполнена", "Конфигурация сохранена"}));
    QCOMPARE(seen.value(0).buttons, QStringList{"BitBtnContinue"});
    QCOMPARE(ReadAll(target), p.Expected());
    QCOMPARE(p.w->windowTitle(), captionBefore); // a save changes neither caption nor status
}

void TestSaveDevice::saveFailuresKeepTheOldFile_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("headline");
    QTest::newRow("read-only file") << "file"
                                    << "Ошибка записи в файл - файл не может быть записан";
    QTest::newRow("read-only folder") << "folder"
                                      << "Ошибка записи в файл - файл не может быть создан";
}

void TestSaveDevice::saveFailuresKeepTheOldFile() {
    QFETCH(QString, fault);
    QFETCH(QString, headline);
    TProgram p;
    const QString folder = p.ws.Path(QStringLiteral("out"));
    const QString target = p.ws.Write(QStringLiteral("out/k.ini"), "old configuration");
    if (fault == "file") QFile::setPermissions(target, QFile::ReadOwner);
    if (fault == "folder") QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    p.dialogs.NextFileName(target);
    const QList<TDialogSeen> seen = p.Press(p.w->B_Save, {QStringLiteral("B_Cancel")});
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(seen.size(), 1); // the error, and no confirmation
    QCOMPARE(seen.first().name, QStringLiteral("FormErrorMessage"));
    QCOMPARE(Texts(seen, 0).value(1), headline);
    QCOMPARE(ReadAll(target), QByteArray("old configuration"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"k.ini"}); // no temporary left
}

void TestSaveDevice::deviceWrite() {
    TProgram p;
    const QString drive = p.ws.Path(QStringLiteral("drive"));
    p.ws.Write(QStringLiteral("drive/config.cry"), "encrypted");
    p.ws.Write(QStringLiteral("drive/config.ini"), "old");
    p.dialogs.NextDrive(drive + QLatin1Char('/'));
    const QList<TDialogSeen> seen = p.Press(p.w->B_SaveToDevice, {QStringLiteral("BitBtnContinue")});
    QCOMPARE(Texts(seen, 0), (QStringList{"Операция выполнена", "Файлы успешно записаны в устройство"}));
    QCOMPARE(ReadAll(drive + "/config.ini"), p.Expected());
    QCOMPARE(ReadAll(drive + "/clock.txt"), QByteArray("ZIZIR K2MX clock file"));
    QCOMPARE(ReadAll(drive + "/config.cry"), QByteArray("encrypted"));
}

void TestSaveDevice::deviceWriteWithoutClockFile() {
    TProgram p;
    const QString drive = p.ws.Path(QStringLiteral("drive"));
    QDir(drive).mkpath(QStringLiteral("clock.txt")); // a folder where the file should go
    p.dialogs.NextDrive(drive);
    const QList<TDialogSeen> seen = p.Press(p.w->B_SaveToDevice, {QStringLiteral("BitBtnContinue")});
    QCOMPARE(Texts(seen, 0).value(1), QStringLiteral("Файлы успешно записаны в устройство"));
    QCOMPARE(ReadAll(drive + "/config.ini"), p.Expected());
}

void TestSaveDevice::deviceWriteFailures_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("recommendation");
    const QString created = QStringLiteral("Ошибка записи в файл - файл не может быть создан");
    const QString space = QStringLiteral("Проверьте отсутствие запрета записи и наличие свободного места");
    QTest::newRow("read back differs") << "corrupt" << created << space;
    QTest::newRow("read-only config.ini") << "readonly"
                                          << "Ошибка записи в файл - файл не может быть записан"
                                          << "Проверьте отсутствие запрета записи";
    QTest::newRow("drive removed") << "gone"
                                   << "Ошибка открытия файла"
                                   << "Проверьте наличие файла";
}

void TestSaveDevice::deviceWriteFailures() {
    QFETCH(QString, fault);
    QFETCH(QString, headline);
    QFETCH(QString, recommendation);
    TProgram p;
    const QString drive = p.ws.Path(QStringLiteral("drive"));
    const QString config = p.ws.Write(QStringLiteral("drive/config.ini"), "old");
    if (fault == "readonly") QFile::setPermissions(config, QFile::ReadOwner);
    std::unique_ptr<TCorruptingMedium> corrupting;
    if (fault == "corrupt") corrupting = std::make_unique<TCorruptingMedium>();
    p.dialogs.NextDrive(fault == "gone" ? p.ws.Path(QStringLiteral("pulled-out")) : drive);
    const QList<TDialogSeen> seen = p.Press(p.w->B_SaveToDevice, {QStringLiteral("B_Cancel")});
    QCOMPARE(seen.size(), 1);
    QCOMPARE(Texts(seen, 0).mid(1, 1) + Texts(seen, 0).mid(3, 1), (QStringList{headline, recommendation}));
    QVERIFY(!QFile::exists(drive + "/clock.txt"));
    if (fault != "gone") {
        QCOMPARE(ReadAll(config), QByteArray("old"));
        QCOMPARE(QDir(drive).entryList(QDir::Files | QDir::Hidden), QStringList{"config.ini"}); // no temporary left
    }
}

void TestSaveDevice::fullMedium_data() {
    QTest::addColumn<bool>("device"); // the device write, else the save
    QTest::addColumn<QString>("old"); // the file there before, "" for a new name
    QTest::addColumn<int>("free");    // bytes left free on the medium, in whole pages
    QTest::addColumn<bool>("fits");   // the new file fits
    const int config = 16 * 1024;     // the configuration's text takes about 16 KiB
    QTest::newRow("save over a file, nothing free") << false << "old.ini" << 0 << false;
    QTest::newRow("save over a file, 12 KiB free") << false << "old.ini" << 12 * 1024 << false;
    QTest::newRow("save to a new name, 12 KiB free") << false << "" << 12 * 1024 << false;
    QTest::newRow("save over a file, room enough") << false << "old.ini" << 2 * config << true;
    QTest::newRow("device write, nothing free") << true << "config.ini" << 0 << false;
    QTest::newRow("device write, 4 KiB free") << true << "config.ini" << 4 * 1024 << false;
    QTest::newRow("device write, room enough") << true << "config.ini" << 2 * config << true;
}

// The save and the device write onto a real file system that fills up: success only for a file that is
// there whole; otherwise the error, the old file byte for byte, and no temporary file left.
void TestSaveDevice::fullMedium() {
    QFETCH(bool, device);
    QFETCH(QString, old);
    QFETCH(int, free);
    QFETCH(bool, fits);
    TFullMedium medium;
    if (!medium.Mounted()) QSKIP(medium.WhyNot().c_str());
    const QString root = QString::fromStdString(medium.Root().string());
    const QByteArray oldBytes = "mg-1\r\noa-Old configuration\r\n";
    if (!old.isEmpty()) QVERIFY(WriteFileBytes(medium.Root() / old.toStdString(), oldBytes.toStdString()));
    if (device) QVERIFY(WriteFileBytes(medium.Root() / "clock.txt", "ZIZIR K2MX clock file"));
    QVERIFY(medium.LeaveFree(uintmax_t(free)));
    const QStringList before = Names(medium);

    TProgram p;
    QVERIFY(p.Expected().size() > 12 * 1024); // the text does not fit the smaller spaces
    const QString target = root + QLatin1Char('/') + (old.isEmpty() ? QStringLiteral("new.ini") : old);
    if (device)
        p.dialogs.NextDrive(root);
    else
        p.dialogs.NextFileName(target);
    const QList<TDialogSeen> seen = p.Press(device ? p.w->B_SaveToDevice : p.w->B_Save,
                                            {fits ? QStringLiteral("BitBtnContinue") : QStringLiteral("B_Cancel")});

    QCOMPARE(seen.size(), 1);
    if (fits) {
        QCOMPARE(Texts(seen, 0).value(1), device ? QStringLiteral("Файлы успешно записаны в устройство")
                                                 : QStringLiteral("Конфигурация сохранена"));
        QCOMPARE(ReadAll(target), p.Expected());
        QCOMPARE(Names(medium), before);
        return;
    }
    QCOMPARE(seen.first().name, QStringLiteral("FormErrorMessage"));
    QCOMPARE(Texts(seen, 0).mid(1, 1) + Texts(seen, 0).mid(3, 1),
             (QStringList{"Ошибка записи в файл - файл не может быть создан",
                          "Проверьте отсутствие запрета записи и наличие свободного места"}));
    if (old.isEmpty())
        QVERIFY(!QFile::exists(target));
    else
        QCOMPARE(ReadAll(target), oldBytes);
    if (device) QCOMPARE(ReadAll(root + QStringLiteral("/clock.txt")), QByteArray("ZIZIR K2MX clock file"));
    QCOMPARE(Names(medium), before); // nothing new, no temporary file
}

void TestSaveDevice::noDriveChosen() {
    TProgram p;
    const QList<TDialogSeen> seen = p.Press(p.w->B_SaveToDevice);
    QCOMPARE(seen.size(), 0);
    QCOMPARE(p.dialogs.Asked().size(), 1);
}

void TestSaveDevice::reset() {
    TProgram p;
    p.w->KeyDialog().EditKEYConfig->setText(QStringLiteral("KEY"));
    const QString caption = p.w->windowTitle();
    QList<TDialogSeen> seen = p.Press(p.w->B_Default, {QStringLiteral("BitBtnCancel")});
    QCOMPARE(Texts(seen, 0), (QStringList{"Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?",
                                          "(все введённые значения параметров будут потеряны)"}));
    QCOMPARE(seen.value(0).focus, QStringLiteral("BitBtnContinue"));
    QCOMPARE(p.w->windowTitle(), caption);
    QCOMPARE(FromCp1251(p.w->Device().GetDeviceName()), QStringLiteral("Склад"));

    p.Press(p.w->B_Default, {QStringLiteral("BitBtnContinue")});
    QCOMPARE(p.w->windowTitle(), kCaptionPrefix);
    QCOMPARE(p.w->Device().GetDeviceName(), std::string());
    // The command table's defaults, with their version text, which a later save writes in its first line.
    QCOMPARE(p.w->Device().GetVersion(), std::string("Config K2MX soft v.3.0"));
    QCOMPARE(p.w->findChild<QLabel*>(QStringLiteral("StaticTextStatus"))->text(),
             QStringLiteral("Конфигурация \"по-умолчанию\""));
    QCOMPARE(p.w->FileName(), QString());
    QCOMPARE(p.w->KeyDialog().EditKEYConfig->text(), QString());
    QVERIFY(p.w->PagesParam->isVisible());
}

// Started without a file, reset with "По-умолчанию", started on the command table's defaults (the fixture
// defaults.ini) or on the file `k2mx defaults` writes: one configuration, saved as the same bytes, and those
// are the bytes of `k2mx defaults`. The save refuses a configuration without a file key, so the key is typed
// in each time: its line is the only one that differs from the tool's.
void TestSaveDevice::freshStartIsTheDefaults() {
    TTempWorkspace ws;
    TFakePlatformDialogs dialogs;
    T_Command_DEVICE defaults;
    defaults.LoadDefaults();
    const auto saveWithKey = [&](TForm2& w, const QString& name) {
        RetypeField(w.findChild<QLineEdit*>(QStringLiteral("E_Common_KEY")), QStringLiteral("K2MXKEY"));
        dialogs.NextFileName(ws.Path(name));
        QCOMPARE(Click(w.B_Save, {QStringLiteral("BitBtnContinue")}).size(), 1);
    };

    auto w = StartProgram({});
    QVERIFY(w->Device() == defaults);
    saveWithKey(*w, QStringLiteral("fresh.ini"));
    Click(w->B_Default, {QStringLiteral("BitBtnContinue")});
    QVERIFY(w->Device() == defaults);
    saveWithKey(*w, QStringLiteral("reset.ini"));
    w.reset();

    w = StartProgram({ws.CopyFixture(QStringLiteral("defaults.ini"), QStringLiteral("defaults.ini"))});
    QCOMPARE(w->FileName(), ws.Path(QStringLiteral("defaults.ini")));
    QCOMPARE(ConfigFileBytes(w->Device()), ConfigFileBytes(defaults)); // read as written
    saveWithKey(*w, QStringLiteral("opened.ini"));

    const QByteArray fresh = ReadAll(ws.Path(QStringLiteral("fresh.ini")));
    QVERIFY(fresh.startsWith("Solanik-Config K2MX soft v.3.0 "));
    QCOMPARE(ReadAll(ws.Path(QStringLiteral("reset.ini"))).split('\n'), fresh.split('\n'));
    QCOMPARE(ReadAll(ws.Path(QStringLiteral("opened.ini"))).split('\n'), fresh.split('\n'));
    w.reset();

    std::ostringstream toolOut, toolErr;
    QCOMPARE(RunCli({"defaults"}, toolOut, toolErr), 0);
    const QByteArray tool = QByteArray::fromStdString(toolOut.str());
    {
        QFile file(ws.Path(QStringLiteral("tool.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tool);
    }
    w = StartProgram({ws.Path(QStringLiteral("tool.ini"))});
    saveWithKey(*w, QStringLiteral("tool-saved.ini"));
    QCOMPARE(ReadAll(ws.Path(QStringLiteral("tool-saved.ini"))).split('\n'), fresh.split('\n'));

    // Line by line, the window's save equals the tool's but for the key typed in.
    const QList<QByteArray> toolLines = tool.split('\n');
    const QList<QByteArray> savedLines = fresh.split('\n');
    QCOMPARE(savedLines.size(), toolLines.size());
    for (qsizetype i = 0; i < savedLines.size(); ++i) {
        if (savedLines.at(i) == toolLines.at(i)) continue;
        QVERIFY2(toolLines.at(i).startsWith("ks1-") && savedLines.at(i).trimmed() == "ks1-K2MXKEY",
                 (toolLines.at(i) + " / " + savedLines.at(i)).constData());
    }
}

void TestSaveDevice::clockFileOnAFullMedium_data() {
    QTest::addColumn<bool>("oldClock");    // a marker of an earlier write is there
    QTest::addColumn<QByteArray>("clock"); // the marker afterwards, "<missing>" for none
    QTest::newRow("no room for the marker") << false << QByteArray("<missing>");
    QTest::newRow("the old marker's room") << true << QByteArray("ZIZIR K2MX clock file");
}

// Room for config.ini and nothing more: the write counts, and the device finds no cut or stale marker.
void TestSaveDevice::clockFileOnAFullMedium() {
    QFETCH(bool, oldClock);
    QFETCH(QByteArray, clock);
    TFullMedium medium;
    if (!medium.Mounted()) QSKIP(medium.WhyNot().c_str());
    const QString root = QString::fromStdString(medium.Root().string());
    if (oldClock) QVERIFY(WriteFileBytes(medium.Root() / "clock.txt", "ZIZIR K2MX clock file"));
    TProgram p;
    QVERIFY(medium.LeaveFree(uintmax_t(p.Expected().size() + 4095) / 4096 * 4096));
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    p.dialogs.NextDrive(root);
    const QList<TDialogSeen> seen = p.Press(p.w->B_SaveToDevice, {QStringLiteral("BitBtnContinue")});
    QCOMPARE(Texts(seen, 0).value(1), QStringLiteral("Файлы успешно записаны в устройство"));
    QCOMPARE(ReadAll(root + QStringLiteral("/config.ini")), p.Expected());
    QCOMPARE(ReadAll(root + QStringLiteral("/clock.txt")), clock);
    if (oldClock) QVERIFY(QFileInfo(root + QStringLiteral("/clock.txt")).lastModified() >= start);
    const QStringList names =
        oldClock ? QStringList{"clock.txt", "config.ini", "filler"} : QStringList{"config.ini", "filler"};
    QCOMPARE(Names(medium), names); // no temporary file left
}

QTEST_MAIN(TestSaveDevice)
#include "tst_savedevice.moc"
