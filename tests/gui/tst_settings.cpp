// The program settings and their store: defaults when values are absent, the element-code rule, what is
// written and how, and the default save folder.
#include "GuiHarness.h"
#include "ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void storedValues_data();
    void storedValues();
    void saveWritesEverything();
    void saveFolderWhenProgramFolderIsReadOnly();
};

// Each call to LoadProgramSettings here starts from a folder with no settings file.
void TestSettings::defaults() {
    TTempWorkspace ws;
    TProgramSettings s;
    // ProgramPath ends in '/', and the default ListPathSave must equal it exactly, slash included.
    s.ProgramPath = ws.Path() + QLatin1Char('/');
    QVERIFY(!QFile::exists(ws.SettingsFile()));
    LoadProgramSettings(s);
    // The first start creates the store, still without values.
    QVERIFY(QFile::exists(ws.SettingsFile()));
    // The store exists after loading but holds no keys, so loading fills in the defaults without
    // writing them.
    QVERIFY(QSettings(ws.SettingsFile(), QSettings::IniFormat).allKeys().isEmpty());
    QCOMPARE(s.HideHint, false);
    QCOMPARE(s.PortTM, 0);
    QCOMPARE(s.ListModeOpenSave, false);
    QCOMPARE(s.ListPathSave, s.ProgramPath);
    QCOMPARE(s.MaskMode, true);
    QCOMPARE(s.MaskPref, QStringLiteral("K2MX"));
    QCOMPARE(s.MaskDelim1, QStringLiteral("_"));
    QCOMPARE(s.MaskDelim2, QStringLiteral("_"));
    QCOMPARE(s.MaskDelim3, QStringLiteral("_"));
    QCOMPARE(s.MaskSuff, QString());
    // By default each of the four MaskIdent slots holds its own number, 1 to 4.
    QCOMPARE(s.MaskIdent, (std::array<int, 4>{1, 2, 3, 4}));
}

// Each row writes one ini line, names the member to read back and gives the value expected.
void TestSettings::storedValues_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("HideHint 1") << "HideHint=1"
                                << "HideHint" << QVariant(true);
    // A boolean reads as true for any non-zero value, not only 1.
    QTest::newRow("any non-zero is true") << "ListModeOpenSave=7"
                                          << "ListModeOpenSave" << QVariant(true);
    QTest::newRow("MaskMode 0") << "MaskMode=0"
                                << "MaskMode" << QVariant(false);
    QTest::newRow("PortTM") << "PortTM=3"
                            << "PortTM" << QVariant(3);
    // The file is written as UTF-8, so the Cyrillic value must come back unchanged.
    QTest::newRow("Cyrillic prefix") << "MaskPref=Склад"
                                     << "MaskPref" << QVariant(QStringLiteral("Склад"));
    QTest::newRow("empty delimiter") << "MaskDelim2="
                                     << "MaskDelim2" << QVariant(QString());
    // A MaskIdent value the loader rejects falls back to that slot's default. For example, 7 in
    // slot 2 reads as 2 and -1 in slot 3 reads as 3. The values 0 and 1 are kept as written.
    QTest::newRow("MaskIdent2 = 7 reads as the alias") << "MaskIdent2=7"
                                                       << "MaskIdent2" << QVariant(2);
    QTest::newRow("MaskIdent3 = -1 reads as the identifier") << "MaskIdent3=-1"
                                                             << "MaskIdent3" << QVariant(3);
    QTest::newRow("MaskIdent1 = 0 is kept") << "MaskIdent1=0"
                                            << "MaskIdent1" << QVariant(0);
    QTest::newRow("MaskIdent4 = 1 is kept") << "MaskIdent4=1"
                                            << "MaskIdent4" << QVariant(1);
    QTest::newRow("ListPathSave") << "ListPathSave=/srv/archive/"
                                  << "ListPathSave" << QVariant(QStringLiteral("/srv/archive/"));
}

void TestSettings::storedValues() {
    QFETCH(QString, ini);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    TTempWorkspace ws;
    // The store lives at settings/PPKOPK2MX2.ini under the program folder. The keys go under
    // [General], where QSettings keeps top-level keys.
    ws.Write(QStringLiteral("settings/PPKOPK2MX2.ini"), ("[General]\n" + ini + "\n").toUtf8());
    TProgramSettings s;
    s.ProgramPath = ws.Path() + QLatin1Char('/');
    LoadProgramSettings(s);
    // Each field name is mapped to its member. Anything else is taken as MaskIdentN, indexed by
    // its last digit minus one; for example, "MaskIdent3" reads MaskIdent[2].
    const QVariant got = field == "HideHint"           ? QVariant(s.HideHint)
                         : field == "ListModeOpenSave" ? QVariant(s.ListModeOpenSave)
                         : field == "MaskMode"         ? QVariant(s.MaskMode)
                         : field == "PortTM"           ? QVariant(s.PortTM)
                         : field == "MaskPref"         ? QVariant(s.MaskPref)
                         : field == "MaskDelim2"       ? QVariant(s.MaskDelim2)
                         : field == "ListPathSave"     ? QVariant(s.ListPathSave)
                                                       : QVariant(s.MaskIdent[size_t(field.right(1).toInt() - 1)]);
    QCOMPARE(got, expected);
}

void TestSettings::saveWritesEverything() {
    TTempWorkspace ws;
    TProgramSettings s;
    s.ProgramPath = ws.Path() + QLatin1Char('/');
    s.HideHint = true;
    s.PortTM = 5;
    s.ListPathSave = QStringLiteral("/data/Конфигурации/");
    s.MaskSuff = QStringLiteral("кв");
    // A repeated code (3 twice) and a 0 are both written and read back unchanged.
    s.MaskIdent = {0, 3, 3, 4};
    QVERIFY(SaveProgramSettings(s));

    QSettings store(ws.SettingsFile(), QSettings::IniFormat);
    // 14 keys means every member is written, the untouched ones too: HideHint, PortTM,
    // ListModeOpenSave, ListPathSave, MaskMode, MaskPref, three delimiters, MaskSuff and four
    // MaskIdent slots.
    QCOMPARE(store.allKeys().size(), 14);
    // Booleans are stored as the integers 1 and 0.
    QCOMPARE(store.value("HideHint").toInt(), 1);
    QCOMPARE(store.value("ListModeOpenSave").toInt(), 0);
    QCOMPARE(store.value("MaskMode").toInt(), 1);
    QCOMPARE(store.value("MaskIdent1").toInt(), 0);

    // The load reads into a fresh object, so every value checked below comes from the store.
    TProgramSettings back;
    back.ProgramPath = s.ProgramPath;
    LoadProgramSettings(back);
    QCOMPARE(back.HideHint, true);
    QCOMPARE(back.PortTM, 5);
    QCOMPARE(back.ListPathSave, s.ListPathSave);
    QCOMPARE(back.MaskSuff, s.MaskSuff);
    QCOMPARE(back.MaskIdent, s.MaskIdent);
    // A delimiter left at its default is saved and comes back as "_".
    QCOMPARE(back.MaskDelim3, QStringLiteral("_"));
}

void TestSettings::saveFolderWhenProgramFolderIsReadOnly() {
    TTempWorkspace ws;
    const QString folder = ws.Path(QStringLiteral("program")) + QLatin1Char('/');
    QDir().mkpath(folder);
    // A writable program folder is itself the default save folder.
    QCOMPARE(DefaultSaveFolder(folder), folder);
    // Removing the owner's write permission makes the folder read-only.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // When the process can still write there, as a superuser can, the read-only case cannot be
    // shown, so the test is skipped.
    if (QFileInfo(folder).isWritable()) QSKIP("running with rights that write anywhere");
    QVERIFY(DefaultSaveFolder(folder) != folder);
    // The owner's write permission is given back before the workspace is left.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
