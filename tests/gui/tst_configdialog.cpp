// The settings dialog through its controls: the stored values it shows, the example of the file-name mask,
// the refused characters, enabling, the hide-tooltips box, the folder picker, and what "Применить" and
// "Отказаться" store.
#include "Form2.h"
#include "FormConfig.h"
#include "FormError.h"
#include "FormPathTree.h"
#include "GuiHarness.h"
#include "Help.h"
#include "PlatformDrives.h"
#include "SystemDialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Clicks with the left button at the button's centre, as a user would.
void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The dialog over the settings read from a store holding `ini`.
struct TConfigFixture {
    // Members are destroyed in reverse order, so the dialog goes first, before the settings and
    // error form passed to it, and the workspace goes last.
    TTempWorkspace ws;
    TProgramSettings settings;
    TFormErrorMessage errors;
    std::unique_ptr<TDialogConfig> dialog;

    // With an empty ini no file is written and the defaults load. ProgramPath must point into the
    // workspace before LoadProgramSettings runs, or the settings would be read from elsewhere.
    explicit TConfigFixture(const QByteArray& ini = {}) {
        if (!ini.isEmpty()) ws.Write(QStringLiteral("settings/PPKOPK2MX2.ini"), "[General]\n" + ini + "\n");
        settings.ProgramPath = ws.Path() + QLatin1Char('/');
        LoadProgramSettings(settings);
        dialog = std::make_unique<TDialogConfig>(settings, errors);
    }
    // Resets the drive list and pickers installed by folderButtonUsesPicker, so they do not leak
    // into later tests.
    ~TConfigFixture() {
        SetDrives(nullptr);
        SetPickers(nullptr, nullptr);
    }

    // Shows the dialog, lets `act` work in it, then clicks `button`.
    int Run(const std::function<void(TDialogConfig&)>& act, const QString& button = QStringLiteral("B_OK")) {
        // The script's step runs once the dialog is shown: the act callback, then the click that
        // ends exec. QVERIFY expands to a plain return and cannot be used in a function that
        // returns int, so an unfinished script only warns.
        TModalScript script;
        script.Then([&](QWidget*) {
            act(*dialog);
            Click(dialog->findChild<QPushButton*>(button));
        });
        const int result = dialog->exec();
        if (!script.Finished()) qWarning("the dialog script did not finish");
        return result;
    }
    // Reads the ini file straight from disk, independently of TProgramSettings, to see what was
    // actually written.
    QSettings Store() const { return QSettings(ws.SettingsFile(), QSettings::IniFormat); }
};

// Runs `action` from the event loop, so that a modal dialog it opens can be answered by the script.
void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

// Clears and types key by key, so the edit's filters see each character as if the user typed it.
void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, text);
}

// Slot is the mask position and code the element chosen for it; the rows use codes 0 to 4.
QAbstractButton* Element(TDialogConfig& d, int slot, int code) {
    return d.findChild<QRadioButton*>(QStringLiteral("RB_Mask%1_%2").arg(slot).arg(code));
}

} // namespace

class TestConfigDialog : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test function; example_data feeds the rows of example.
    void showsStoredSettings();
    void example_data();
    void example();
    void refusedCharacters();
    void enabling();
    void captionsShowWholeInTheirColours();
    void hideHintsActsAtOnce();
    void applyStoresEverything();
    void cancelStoresNothing();
    void emptyFolderIsStoredAsSeparator();
    void unwritableStoreIsReported();
    void folderButtonUsesPicker();
    void settingsButtonOfTheMainWindow();
};

void TestConfigDialog::showsStoredSettings() {
    // MaskIdent2=7 is outside the codes the radio buttons offer, and MaskPref holds ":", which
    // typing would refuse.
    TConfigFixture f("ListModeOpenSave=1\nListPathSave=/srv/a/very/long/archive/folder/\nMaskDelim2=--\n"
                     "MaskPref=Склад:1\nMaskIdent2=7\nPortTM=4");
    TDialogConfig& d = *f.dialog;
    QString focus;
    QStringList example;
    f.Run(
        [&](TDialogConfig& dlg) {
            // Read while the dialog is shown, because focus and visibility are only meaningful
            // then. A QVERIFY inside the lambda only returns from the lambda.
            focus = dlg.focusWidget()->objectName();
            example << dlg.ST_Example->text();
            QVERIFY(!dlg.ME_PortTM->isVisible() && !dlg.L_PortTM->isVisible());
        },
        QStringLiteral("B_Cancel"));
    QCOMPARE(focus, QStringLiteral("B_Cancel"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Параметры работы"));
    QVERIFY(d.RB_OpenList->isChecked());
    // Stored texts are shown whole, even where fewer characters may be typed.
    QCOMPARE(d.E_SavePath->text(), QStringLiteral("/srv/a/very/long/archive/folder/"));
    // E_MaskDelimiter[1] is the delimiter after slot 2, stored as MaskDelim2.
    QCOMPARE(d.E_MaskDelimiter[1]->text(), QStringLiteral("--"));
    QCOMPARE(d.E_MaskPref->text(), QStringLiteral("Склад:1"));
    // MaskIdent2 = 7 reads as the slot's default, the alias.
    QVERIFY(Element(d, 2, 2)->isChecked());
    // Compared with the defaults row, the prefix becomes "Склад:1" and delimiter 2 becomes "--";
    // the rest of the example is unchanged.
    QCOMPARE(example.value(0), QStringLiteral("Склад:1_ПСЕВДОНИМN--AAAABBBBCCCC.ini"));
    // Hint numbers of the mask box and of one radio button, so help opens for each.
    QCOMPARE(HintNumber(d.CB_SaveMask), 2007);
    QCOMPARE(HintNumber(Element(d, 3, 4)), 2125);
}

void TestConfigDialog::example_data() {
    QTest::addColumn<QByteArray>("ini");
    // Pairs of slot and code are read two at a time by example().
    QTest::addColumn<QList<int>>("elements"); // slot and code pairs clicked in turn
    QTest::addColumn<QString>("delimiter2");
    QTest::addColumn<QString>("expected");

    QTest::newRow("defaults") << QByteArray() << QList<int>{} << QString() << "K2MX_ПСЕВДОНИМN_AAAABBBBCCCC.ini";
    // Emptying slot 2 removes the alias and also delimiter 2, so the "-" typed there does not
    // appear; delimiter 1 "_" stays.
    QTest::newRow("slot 2 empty, delimiter 2 '-'") << QByteArray() << QList<int>{2, 0} << "-"
                                                   << "K2MX_AAAABBBBCCCC.ini";
    // With every slot empty only the extension is left.
    QTest::newRow("all empty") << QByteArray() << QList<int>{1, 0, 2, 0, 3, 0, 4, 0} << QString() << ".ini";
    // Code 4 in slot 1 places the stored suffix "кв" and code 1 places the prefix "K2MX".
    // Delimiter 1 "_" and the retyped delimiter 2 "+" join them, and slot 4 is empty:
    // "кв_K2MX+K2MX.ini".
    QTest::newRow("suffix first, prefix twice")
        << QByteArray("MaskSuff=кв") << QList<int>{1, 4, 2, 1, 3, 1, 4, 0} << "+"
        << "кв_K2MX+K2MX.ini";
}

void TestConfigDialog::example() {
    QFETCH(QByteArray, ini);
    QFETCH(QList<int>, elements);
    QFETCH(QString, delimiter2);
    QFETCH(QString, expected);

    TConfigFixture f(ini);
    QString shown;
    f.Run(
        [&](TDialogConfig& d) {
            // A trailing odd element would be ignored by the i + 1 bound.
            for (int i = 0; i + 1 < elements.size(); i += 2) Click(Element(d, elements[i], elements[i + 1]));
            // Delimiter 2 is retyped only when the row gives one.
            if (!delimiter2.isEmpty()) Retype(d.E_MaskDelimiter[1], delimiter2);
            shown = d.ST_Example->text();
        },
        QStringLiteral("B_Cancel"));
    QCOMPARE(shown, expected);
}

void TestConfigDialog::refusedCharacters() {
    TConfigFixture f;
    QStringList texts;
    f.Run([&](TDialogConfig& d) {
        Retype(d.E_MaskPref, QStringLiteral("a\"*/:<>?\\|b Жж"));
        Retype(d.E_MaskSuff, QStringLiteral("?с:"));
        Retype(d.E_MaskDelimiter[0], QStringLiteral(":-"));
        texts << d.E_MaskPref->text() << d.E_MaskSuff->text() << d.E_MaskDelimiter[0]->text() << d.ST_Example->text();
    });
    // The example uses the filtered texts: delimiter 1 "-" and the suffix "с" appended after
    // delimiter 3.
    QCOMPARE(texts, (QStringList{"ab Жж", "с", "-", "ab Жж-ПСЕВДОНИМN_AAAABBBBCCCC_с.ini"}));
    // Run ends with B_OK, so the filtered prefix reaches the settings.
    QCOMPARE(f.settings.MaskPref, QStringLiteral("ab Жж"));
}

void TestConfigDialog::enabling() {
    // The mask is stored as off and the folder mode as the default, so every dependent control
    // starts disabled.
    TConfigFixture f("MaskMode=0");
    QList<bool> states;
    QList<QColor> captions;
    QString focusAfterModeLabel;
    f.Run(
        [&](TDialogConfig& d) {
            // Normal mode: the folder controls are off; the mask is off as stored.
            states << d.E_SavePath->isEnabled() << d.B_SavePath->isEnabled() << d.GB_Mask[2]->isEnabled()
                   << d.E_MaskPref->isEnabled() << d.ST_Example->isEnabled();
            // A disabled group caption is drawn grey.
            captions << d.GB_SaveMask->palette().color(QPalette::Disabled, QPalette::WindowText);
            // Choosing list mode enables the folder controls, and ticking the mask box enables the
            // mask controls.
            Click(d.RB_OpenList);
            Click(d.CB_SaveMask);
            states << d.E_SavePath->isEnabled() << d.B_SavePath->isEnabled() << d.GB_Mask[2]->isEnabled()
                   << d.E_MaskPref->isEnabled() << d.ST_Example->isEnabled();
            captions << d.GB_Mask[3]->palette().color(QPalette::Active, QPalette::WindowText);
            QTest::mouseClick(d.L_OpenMode, Qt::LeftButton);
            focusAfterModeLabel = d.focusWidget()->objectName();
        },
        QStringLiteral("B_Cancel"));
    // Five states before the clicks and five after.
    QCOMPARE(states, (QList<bool>{false, false, false, false, false, true, true, true, true, true}));
    // Grey while disabled, maroon for an active group caption.
    QCOMPARE(captions, (QList<QColor>{QColor(128, 128, 128), QColor(128, 0, 0)}));
    // Clicking the mode caption moves the focus to the list-mode radio button.
    QCOMPARE(focusAfterModeLabel, QStringLiteral("RB_OpenList"));
}

void TestConfigDialog::captionsShowWholeInTheirColours() {
    TConfigFixture f;
    QStringList clipped, crowded;
    QList<int> lefts;
    QList<QColor> on, off;
    auto colours = [](TDialogConfig& d, QPalette::ColorGroup group) {
        return QList<QColor>{d.GB_Mask[0]->palette().color(group, QPalette::WindowText),
                             d.L_MaskPref->palette().color(group, QPalette::WindowText),
                             Element(d, 1, 2)->palette().color(group, QPalette::WindowText),
                             d.ST_Example->palette().color(group, QPalette::WindowText)};
    };
    f.Run(
        [&](TDialogConfig& d) {
            for (QWidget* w : d.findChildren<QWidget*>()) {
                const bool caption = qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                                     qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w);
                // A caption whose size hint is wider than its widget is clipped.
                if (caption && w->isVisible() && w->sizeHint().width() > w->width()) clipped << w->objectName();
            }
            // Each delimiter edit must start at least 4 pixels right of its label.
            for (int i = 0; i < 3; ++i)
                if (d.E_MaskDelimiter[i]->x() < d.L_MaskDelimiter[i]->geometry().right() + 4)
                    crowded << d.E_MaskDelimiter[i]->objectName();
            // The check boxes carry their text on the left: it starts where the captions start.
            for (QCheckBox* box : {d.CB_HideHint, d.CB_SaveMask})
                lefts << box->x() + box->width() - box->sizeHint().width();
            // The check boxes' text start, computed from the right edge minus the size hint, must
            // line up with the two labels at x = 10.
            lefts << d.L_OpenMode->x() << d.L_SavePath->x();
            on = colours(d, QPalette::Active);
            // The mask is on by default, so this click turns it off for the disabled colours.
            Click(d.CB_SaveMask);
            off = colours(d, QPalette::Disabled);
        },
        QStringLiteral("B_Cancel"));
    QCOMPARE(clipped, QStringList());
    QCOMPARE(crowded, QStringList());
    QCOMPARE(lefts, (QList<int>{10, 10, 10, 10}));
    // Maroon group captions over controls in their own colours; all grey while the mask is off.
    const QColor maroon(128, 0, 0), grey(128, 128, 128);
    // Order: group caption, prefix label, radio button, example.
    QCOMPARE(on, (QList<QColor>{maroon, QColor(Qt::black),
                                QApplication::palette().color(QPalette::Active, QPalette::WindowText), maroon}));
    QCOMPARE(off, (QList<QColor>{grey, grey, grey, grey}));
}

void TestConfigDialog::hideHintsActsAtOnce() {
    TConfigFixture f;
    // Hints are enabled through a global switch, so the test sets a known start state.
    SetHintsEnabled(true);
    bool duringShow = true;
    f.Run(
        [&](TDialogConfig& d) {
            Click(d.CB_HideHint);
            duringShow = HintsEnabled();
        },
        QStringLiteral("B_Cancel"));
    // The box hides hints at once, while the dialog is still open.
    QVERIFY(!duringShow);
    QVERIFY(!HintsEnabled()); // until the next showing
    // Cancel stored nothing, so HideHint in the settings stays false.
    QVERIFY(!f.settings.HideHint);
    bool atNextShow = false;
    f.Run([&](TDialogConfig&) { atNextShow = HintsEnabled(); }, QStringLiteral("B_Cancel"));
    // The next showing resets the hint switch from the settings.
    QVERIFY(atNextShow);
}

void TestConfigDialog::applyStoresEverything() {
    // PortTM is not shown in the dialog, yet applying must keep it.
    TConfigFixture f("PortTM=5");
    const int result = f.Run([&](TDialogConfig& d) {
        Click(d.CB_HideHint);
        Click(d.RB_OpenList);
        Retype(d.E_SavePath, QStringLiteral("/tmp/k2mx"));
        // Two clicks leave the mask on, so MaskMode is stored as 1.
        Click(d.CB_SaveMask);
        Click(d.CB_SaveMask);
        Retype(d.E_MaskPref, QStringLiteral("ПР"));
        Retype(d.E_MaskSuff, QStringLiteral("S"));
        Retype(d.E_MaskDelimiter[2], QStringLiteral("~"));
        Click(Element(d, 1, 3));
        Click(Element(d, 4, 0));
    });
    QCOMPARE(result, int(mrOk));
    // Resets the global hint switch that the HideHint click turned off.
    SetHintsEnabled(true);
    QSettings store = f.Store();
    // Exactly 14 keys are written, including the untouched PortTM.
    QCOMPARE(store.allKeys().size(), 14);
    QCOMPARE(store.value("HideHint").toInt(), 1);
    QCOMPARE(store.value("PortTM").toInt(), 5); // never shown, kept
    QCOMPARE(store.value("ListModeOpenSave").toInt(), 1);
    // The folder is stored with a trailing "/" added to what was typed.
    QCOMPARE(store.value("ListPathSave").toString(), QStringLiteral("/tmp/k2mx/"));
    QCOMPARE(store.value("MaskMode").toInt(), 1);
    QCOMPARE(store.value("MaskPref").toString(), QStringLiteral("ПР"));
    QCOMPARE(store.value("MaskSuff").toString(), QStringLiteral("S"));
    QCOMPARE(store.value("MaskDelim3").toString(), QStringLiteral("~"));
    QCOMPARE(store.value("MaskIdent1").toInt(), 3);
    QCOMPARE(store.value("MaskIdent4").toInt(), 0);
    // Apply also updates the in-memory settings.
    QCOMPARE(f.settings.ListPathSave, QStringLiteral("/tmp/k2mx/"));
    QVERIFY(f.settings.HideHint);
}

void TestConfigDialog::cancelStoresNothing() {
    TConfigFixture f;
    const TProgramSettings before = f.settings;
    const int result = f.Run(
        [&](TDialogConfig& d) {
            Click(d.RB_OpenList);
            Retype(d.E_MaskPref, QStringLiteral("X"));
            Click(Element(d, 2, 0));
        },
        QStringLiteral("B_Cancel"));
    QCOMPARE(result, int(mrCancel));
    // Nothing is written on cancel, and the in-memory settings keep their values.
    QVERIFY(f.Store().allKeys().isEmpty());
    QCOMPARE(f.settings.MaskPref, before.MaskPref);
    QCOMPARE(f.settings.ListModeOpenSave, false);
    QCOMPARE(f.settings.MaskIdent, before.MaskIdent);
    // The next showing starts again from the stored settings.
    QString pref;
    f.Run([&](TDialogConfig& d) { pref = d.E_MaskPref->text(); }, QStringLiteral("B_Cancel"));
    // The default prefix comes back, not the "X" typed before cancelling.
    QCOMPARE(pref, QStringLiteral("K2MX"));
}

void TestConfigDialog::emptyFolderIsStoredAsSeparator() {
    TConfigFixture f("ListModeOpenSave=1");
    f.Run([&](TDialogConfig& d) {
        d.E_SavePath->setFocus();
        d.E_SavePath->selectAll();
        QTest::keyClick(d.E_SavePath, Qt::Key_Delete);
    });
    // An emptied folder is stored as the bare directory separator.
    QCOMPARE(f.Store().value("ListPathSave").toString(), QString(QDir::separator()));
}

void TestConfigDialog::unwritableStoreIsReported() {
    TConfigFixture f;
    // The store's folder is a plain file: nothing can be written there, whatever the user's rights.
    QDir(f.ws.Path(QStringLiteral("settings"))).removeRecursively();
    f.ws.Write(QStringLiteral("settings"), "not a folder");
    TModalScript script;
    script
        .Then([&](QWidget*) {
            Click(f.dialog->RB_OpenList);
            // B_OK is clicked from the event loop, so the error dialog it opens is answered by the
            // next script step, B_Continue.
            Later([&] { Click(f.dialog->B_OK); });
        })
        .Click(QStringLiteral("B_Continue"));
    const int result = f.dialog->exec();
    QVERIFY(script.Finished());
    // Saving fails, yet the dialog still closes with mrOk.
    QCOMPARE(result, int(mrOk));
    // The config dialog and then the error message are seen.
    QCOMPARE(script.Seen().size(), 2);
    QCOMPARE(script.Seen().at(1).name, QStringLiteral("FormErrorMessage"));
    QVERIFY(script.Seen().at(1).texts.value(1).contains(QStringLiteral("не могут быть сохранены")));
    // The choice holds for this run.
    QVERIFY(f.settings.ListModeOpenSave);
}

void TestConfigDialog::folderButtonUsesPicker() {
    TTempWorkspace drives;
    // The drive root gets one subfolder, "Архив", so it is the root's first child in the tree.
    QDir(drives.Path()).mkpath(QStringLiteral("Архив/2024"));
    SetDrives(std::make_unique<TListedDrives>(
        QList<TDrive>{{QStringLiteral("D"), RootWithSeparator(drives.Path()), TDriveType::Fixed}}));
    // The old path /old/ differs from the folder chosen later, so the final checks prove that the
    // choice was stored.
    TConfigFixture f("ListModeOpenSave=1\nListPathSave=/old/");
    // The system's façade shows the program's own folder picker.
    TFormSelectPathTree picker;
    // The second slot of SetPickers is the folder picker that B_SavePath opens.
    SetPickers(nullptr, &picker);

    TModalScript script;
    bool okBeforeSelection = true;
    QString pathBeforeSelection;
    script
        .Then([&](QWidget*) {
            // The picker is answered by the next action, once this one has returned.
            Later([&] {
                // The B_SavePath click runs the picker modally and returns only once it closes, so
                // B_OK is clicked after the choice.
                Click(f.dialog->B_SavePath);
                Click(f.dialog->B_OK);
            });
        })
        .Then([&](QWidget*) {
            okBeforeSelection = picker.BtnOK->isEnabled();
            pathBeforeSelection = picker.StaticText_TempPath->text();
            QTreeWidgetItem* root = picker.TV_Path->topLevelItem(0);
            picker.TV_Path->expandItem(root);
            // Selects "Архив", the root's only child.
            picker.TV_Path->setCurrentItem(root->child(0));
            Click(picker.BtnOK);
        });
    f.dialog->exec();
    QVERIFY(script.Finished());
    QVERIFY(!okBeforeSelection);
    QCOMPARE(pathBeforeSelection, QStringLiteral("<none>"));
    // The chosen path ends with a separator and reaches the picker, the settings and the store
    // alike.
    const QString chosen = RootWithSeparator(drives.Path(QStringLiteral("Архив")));
    QCOMPARE(picker.ChosenPath, chosen);
    QCOMPARE(f.settings.ListPathSave, chosen);
    QCOMPARE(f.Store().value("ListPathSave").toString(), chosen);
}

void TestConfigDialog::settingsButtonOfTheMainWindow() {
    TTempWorkspace ws;
    // Starts the main window, whose settings button opens the same dialog.
    auto window = StartProgram({});
    TModalScript script;
    script.Then([](QWidget* d) {
        auto* dialog = qobject_cast<TDialogConfig*>(d);
        QVERIFY(dialog);
        Click(dialog->RB_OpenList);
        Click(dialog->B_OK);
    });
    // The click runs the dialog modally; the script answers it and returns.
    QTest::mouseClick(window->B_Config, Qt::LeftButton);
    QVERIFY(script.Finished());
    QCOMPARE(script.Seen().first().name, QStringLiteral("DialogConfig"));
    // The new settings take effect at their next use.
    QVERIFY(window->ProgramSettings().ListModeOpenSave);
    QCOMPARE(QSettings(ws.SettingsFile(), QSettings::IniFormat).value("ListModeOpenSave").toInt(), 1);
}

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestConfigDialog)
#include "tst_configdialog.moc"
