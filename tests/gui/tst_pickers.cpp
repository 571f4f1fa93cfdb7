// The drive and folder pickers over fake drives: which drives are offered, the selection and what the
// buttons return; the folder tree read level by level, its paths and its kept state. Also the system's own
// list of drives with folders declared removable.
#include "FormLogicalDisks.h"
#include "FormPathTree.h"
#include "GuiHarness.h"
#include "PlatformDialogs.h"
#include "PlatformDrives.h"
#include "SystemDialogs.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Builds a fake drive whose root goes through RootWithSeparator, the same form the tests use when
// they compare a picker's returned root with a folder path.
TDrive Drive(const QString& name, const QString& root, TDriveType type) {
    return {name, RootWithSeparator(root), type};
}

// Guard object that installs a TListedDrives over the given list for its lifetime and installs
// nullptr again in its destructor, so one test's fake drives do not carry over into the next.
struct TFakeDrives {
    explicit TFakeDrives(QList<TDrive> drives) { SetDrives(std::make_unique<TListedDrives>(std::move(drives))); }
    ~TFakeDrives() { SetDrives(nullptr); }
};

// Collects every row's text in list order, so a whole drive list can be compared at once.
QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// Returns only the column-0 names of the node's direct children, in tree order; deeper levels are
// not read.
QStringList Children(const QTreeWidgetItem* node) {
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i) names << node->child(i)->text(0);
    return names;
}

} // namespace

class TestPickers : public QObject {
    Q_OBJECT
private slots:
    void driveListOffersRemovableDrivesOnly();
    // By QtTest convention this slot supplies the rows that driveChoice runs once each.
    void driveChoice_data();
    void driveChoice();
    void noRemovableDrive();
    void driveListIsRebuiltAtEveryShowing();
    void driveLinesShowWhole();
    void folderTree();
    void folderTreeKeepsItsState();
    void declaredRemovableRoots();
    void systemFacadeShowsThePickers();
};

void TestPickers::driveListOffersRemovableDrivesOnly() {
    // Five drives of five types are given; only E and G are removable, and they must be the only
    // lines, in the order given.
    TFakeDrives fake({Drive("C", "/c", TDriveType::Fixed), Drive("E", "/e", TDriveType::Removable),
                      Drive("F", "/f", TDriveType::Optical), Drive("G", "/g", TDriveType::Removable),
                      Drive("N", "/n", TDriveType::Network)});
    TFormLogicalDisks picker;
    TModalScript script;
    // Queued before exec, which blocks; Finished afterwards shows the scripted Escape was actually
    // used to close the dialog.
    script.Key(Qt::Key_Escape);
    picker.exec();
    QVERIFY(script.Finished());
    QCOMPARE(Lines(picker.ListBoxDisks), (QStringList{"Disk E: [сменный диск]", "Disk G: [сменный диск]"}));
    // The first dialog the script recorded had focus on BtnCancel, so the picker opens with the
    // cancel button focused and not OK.
    QCOMPARE(script.Seen().first().focus, QStringLiteral("BtnCancel"));
    QCOMPARE(picker.windowTitle(), QStringLiteral("Выбор диска устройства:"));
}

void TestPickers::driveChoice_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("letter");

    // Row -1 clicks nothing and OK still returns E, so the first line is already selected when the
    // picker shows.
    QTest::newRow("first line is selected at show") << -1 << "BtnOK" << int(mrOk) << "E";
    QTest::newRow("the second line") << 1 << "BtnOK" << int(mrOk) << "G";
    QTest::newRow("Enter takes the selection") << 1 << "Enter" << int(mrOk) << "G";
    // G is clicked and then cancelled, yet the letter is ' ' and SelectedDrive is null, so
    // cancelling drops the clicked selection.
    QTest::newRow("Отказаться clears the selection") << 1 << "BtnCancel" << int(mrCancel) << " ";
    QTest::newRow("Escape clears the selection") << 0 << "Escape" << int(mrCancel) << " ";
}

void TestPickers::driveChoice() {
    QFETCH(int, row);
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QString, letter);

    // Two distinct temporary folders serve as the roots of E and G, so the returned root can be
    // matched to one of them.
    TTempWorkspace e, g;
    TFakeDrives fake({Drive("E", e.Path(), TDriveType::Removable), Drive("G", g.Path(), TDriveType::Removable)});
    TFormLogicalDisks picker;
    TModalScript script;
    script.Then([&](QWidget*) {
        // Keys go where the focus is only in the active window.
        picker.activateWindow();
        // Waits until the window is really active, because the keys sent below reach the focused
        // widget only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        if (row >= 0) {
            QListWidget* list = picker.ListBoxDisks;
            // Clicks the centre of the row's visual rectangle through the viewport, selecting it
            // the way a user would.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        }
        if (answer == QLatin1String("Enter")) {
            // Return is sent with focus in the list, and the "Enter" row expects mrOk, so Return
            // in the list must act like the OK button.
            picker.ListBoxDisks->setFocus();
            QTest::keyClick(picker.ListBoxDisks, Qt::Key_Return);
        } else if (answer == QLatin1String("Escape"))
            QTest::keyClick(picker.ListBoxDisks, Qt::Key_Escape);
        else
            QTest::mouseClick(picker.findChild<QPushButton*>(answer), Qt::LeftButton);
    });
    QCOMPARE(picker.exec(), result);
    // letter.at(0) turns the data string into the QChar compared with SelectedDriveLetter; for
    // both cancel rows that is ' '.
    QCOMPARE(picker.SelectedDriveLetter(), letter.at(0));
    // On OK the returned root must be the chosen letter's temp folder in RootWithSeparator form,
    // the same form the fake drive was given.
    if (result == mrOk)
        QCOMPARE(picker.SelectedDrive()->root, RootWithSeparator((letter == "E" ? e : g).Path()));
    else
        QVERIFY(!picker.SelectedDrive());
}

void TestPickers::noRemovableDrive() {
    // Only a fixed drive exists, so the list is empty; OK must be disabled, Return must do
    // nothing, and the letter stays ' '.
    TFakeDrives fake({Drive("C", "/c", TDriveType::Fixed)});
    TFormLogicalDisks picker;
    TModalScript script;
    // Starts true, so the check after exec also fails if the scripted step never ran to read the
    // button.
    bool okEnabled = true;
    script.Then([&](QWidget*) {
        okEnabled = picker.BtnOK->isEnabled();
        QTest::keyClick(picker.ListBoxDisks, Qt::Key_Return); // the disabled default button does nothing
        QTest::mouseClick(picker.BtnCancel, Qt::LeftButton);
    });
    QCOMPARE(picker.exec(), int(mrCancel));
    QVERIFY(!okEnabled);
    QCOMPARE(picker.ListBoxDisks->count(), 0);
    QCOMPARE(picker.SelectedDriveLetter(), QChar(u' '));
}

void TestPickers::driveListIsRebuiltAtEveryShowing() {
    // Held on the heap only to be created without drives; its destructor still installs nullptr at
    // the end of the test, after the replacement source set below.
    auto fake = std::make_unique<TFakeDrives>(QList<TDrive>{});
    TFormLogicalDisks picker;
    TModalScript script;
    // Two answers for two showings: Escape closes the empty first showing, and a click on OK ends
    // the second.
    script.Key(Qt::Key_Escape).Click(QStringLiteral("BtnOK"));
    picker.exec();
    // A device plugged in while the program runs is offered at the next showing.
    SetDrives(std::make_unique<TListedDrives>(QList<TDrive>{Drive("H", "/h", TDriveType::Removable)}));
    // The same picker object shows H on its second exec, so the list is read at each showing, not
    // once at construction.
    QCOMPARE(picker.exec(), int(mrOk));
    QCOMPARE(picker.SelectedDriveLetter(), QChar(u'H'));
}

void TestPickers::driveLinesShowWhole() {
    const QString longName = QStringLiteral("/media/installer/PANEL K2MX 2");
    // An owner in the middle of the screen, so that the picker centred on it is not pushed back onto it.
    QWidget owner;
    // Sets 700 px width at x 50, so the owner's centre lies at about x 400, leaving room on both
    // sides for a widened picker.
    owner.setGeometry(50, 50, 700, 500);
    owner.show();
    TFormLogicalDisks picker(&owner);
    struct TShown {
        // Geometry recorded inside the script, that is, while the dialog is shown at the size it
        // chose for that drive name.
        QRect frame, outer, list, ok, cancel;
        int textWidth = 0;
    };
    QList<TShown> shown;
    TModalScript script;
    // One scripted step per showing; each one measures the dialog and then cancels it.
    for (int i = 0; i < 3; ++i)
        script.Then([&](QWidget*) {
            QListWidget* lines = picker.ListBoxDisks;
            TShown s;
            // Pixel width of the first line in the list's own font, the width the viewport must
            // reach for that line to show whole.
            s.textWidth = QFontMetrics(lines->font()).horizontalAdvance(lines->item(0)->text());
            // The viewport's rectangle mapped into picker coordinates, so its right edge can be
            // compared with the picker's width.
            s.list = QRect(lines->viewport()->mapTo(&picker, QPoint()), lines->viewport()->size());
            s.ok = picker.BtnOK->geometry();
            s.cancel = picker.BtnCancel->geometry();
            s.frame = picker.geometry();
            s.outer = picker.frameGeometry();
            shown << s;
            QTest::mouseClick(picker.BtnCancel, Qt::LeftButton);
        });
    // A drive letter, a drive named by its mount folder, a drive letter again.
    for (const QString& name : {QStringLiteral("E"), longName, QStringLiteral("E")}) {
        // The guard lives for one loop pass only, so each exec sees exactly one removable drive
        // under that pass's name.
        TFakeDrives fake({Drive(name, "/mnt/device", TDriveType::Removable)});
        picker.exec();
    }
    QVERIFY(script.Finished());
    QCOMPARE(shown.at(0).frame.size(), QSize(370, 221));
    QCOMPARE(shown.at(2).frame.size(), QSize(370, 221));
    // Only the long mount-folder name widens the dialog; its height stays 221 and the third
    // showing returns to 370 x 221.
    QVERIFY(shown.at(1).frame.width() > 370);
    QCOMPARE(shown.at(1).frame.height(), 221);
    for (const TShown& s : shown) {
        // The whole line shows; the buttons stay in the middle.
        QVERIFY2(s.list.width() >= s.textWidth,
                 qPrintable(QStringLiteral("%1 < %2").arg(s.list.width()).arg(s.textWidth)));
        // The list's right edge stays inside the client width, so the widened list is not cut by
        // the dialog edge.
        QVERIFY(s.list.right() < s.frame.width());
        // OK's left edge plus Cancel's right edge equals the width when the pair is centred: with
        // width 370, OK at 100 and Cancel ending at 270, 100 + 270 = 370.
        QVERIFY(std::abs(s.ok.left() + s.cancel.right() - s.frame.width()) <= 2);
        // Centred on its owner at every size.
        QVERIFY(std::abs(s.outer.center().x() - owner.frameGeometry().center().x()) <= 2);
    }
    // The tooltip repeats the line text, so a line can also be read in full from its tooltip.
    QCOMPARE(picker.ListBoxDisks->item(0)->toolTip(), picker.ListBoxDisks->item(0)->text());
}

void TestPickers::folderTree() {
    TTempWorkspace d;
    QDir root(d.Path());
    // Subfolders include a dot-folder and "files only", which gets only a file below; note.txt is
    // a loose file in the root.
    for (const char* folder : {"Configs/old", "archive", "Beta", "files only", ".hidden"})
        root.mkpath(QString::fromUtf8(folder));
    d.Write(QStringLiteral("files only/config.ini"), "x");
    d.Write(QStringLiteral("note.txt"), "x");
    // E's root does not exist, so only D may get a top-level item.
    TFakeDrives fake({Drive("D", d.Path(), TDriveType::Fixed), Drive("E", "/no/such/drive", TDriveType::Removable)});
    TFormSelectPathTree picker;
    QTreeWidget* tree = picker.TV_Path;

    // A root per existing drive, nothing selected, "Применить" off until a folder is chosen.
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* drive = tree->topLevelItem(0);
    // D shows an expand indicator before any of its children are read, so children are loaded when
    // it is expanded.
    QCOMPARE(drive->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    TModalScript script;
    QStringList seen;
    QList<bool> indicators;
    script.Then([&](QWidget*) {
        seen << picker.StaticText_TempPath->text() << QString::number(picker.BtnOK->isEnabled());
        tree->setFocus();
        seen << picker.StaticText_TempPath->text();
        // Expanding D lists the dot-folder but not note.txt, and sorts without regard to case:
        // archive, Beta, Configs.
        tree->expandItem(drive);
        seen << Children(drive).join('|');
        for (int i = 0; i < drive->childCount(); ++i)
            indicators << (drive->child(i)->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator);
        tree->setCurrentItem(drive);
        seen << picker.StaticText_TempPath->text();
        // Child 3 in ".hidden|archive|Beta|Configs|files only" is Configs; the label shows each
        // selected node's full path with a trailing separator.
        tree->setCurrentItem(drive->child(3));
        seen << picker.StaticText_TempPath->text();
        QTest::mouseClick(picker.BtnOK, Qt::LeftButton);
    });
    QCOMPARE(picker.exec(), int(mrOk));
    // The indicators list checks children in the same order: only Configs, which has "old" below
    // it, gets one; "files only" holds just a file.
    QCOMPARE(seen, (QStringList{"<none>", "0", "<none>", ".hidden|archive|Beta|Configs|files only",
                                RootWithSeparator(d.Path()), RootWithSeparator(d.Path("Configs"))}));
    // Expand buttons only where a subfolder exists.
    QCOMPARE(indicators, (QList<bool>{false, false, false, true, false}));
    // OK copies the current folder's path into ChosenPath.
    QCOMPARE(picker.ChosenPath, RootWithSeparator(d.Path("Configs")));

    // Folders are read again at every expansion.
    root.mkpath(QStringLiteral("Alpha"));
    // After exec has returned, collapsing and expanding D reads it again, so the new Alpha sorts
    // in at index 1, after ".hidden".
    tree->collapseItem(drive);
    tree->expandItem(drive);
    QCOMPARE(Children(drive).value(1), QStringLiteral("Alpha"));
    // An empty folder loses its expand button once expanded.
    QTreeWidgetItem* old = nullptr;
    // Configs is looked up by name because Alpha has shifted the indices.
    for (int i = 0; i < drive->childCount(); ++i)
        if (drive->child(i)->text(0) == QLatin1String("Configs")) old = drive->child(i);
    QVERIFY(old);
    tree->expandItem(old);
    QCOMPARE(Children(old), QStringList{"old"});
    tree->expandItem(old->child(0));
    // Expanding "old" finds no subfolder, so its indicator is switched off.
    QCOMPARE(old->child(0)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
}

void TestPickers::folderTreeKeepsItsState() {
    TTempWorkspace d;
    // One folder A with a subfolder B, so A gets an expand indicator and can be selected.
    QDir(d.Path()).mkpath(QStringLiteral("A/B"));
    TFakeDrives fake({Drive("D", d.Path(), TDriveType::Removable)});
    TFormSelectPathTree picker;
    QTreeWidget* tree = picker.TV_Path;
    TModalScript script;
    // First showing expands D, selects A and cancels; the second showing is closed by Escape.
    script
        .Then([&](QWidget*) {
            tree->expandItem(tree->topLevelItem(0));
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            QTest::mouseClick(picker.BtnCancel, Qt::LeftButton);
        })
        .Key(Qt::Key_Escape);
    // A preset value that a cancelled showing must leave in place.
    picker.ChosenPath = QStringLiteral("/before/");
    QCOMPARE(picker.exec(), int(mrCancel));
    QCOMPARE(picker.ChosenPath, QStringLiteral("/before/")); // a cancel chooses nothing
    // The drives are read once: a drive added later is not offered in this run.
    SetDrives(std::make_unique<TListedDrives>(QList<TDrive>{}));
    // The drive source is now empty; the second showing still has one top-level item, so the tree
    // is not rebuilt from the drives.
    picker.exec();
    QCOMPARE(tree->topLevelItemCount(), 1);
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    // The current folder survives the cancel even though ChosenPath does not take it, and OK is
    // enabled again at the next showing.
    QCOMPARE(picker.StaticText_TempPath->text(), RootWithSeparator(d.Path("A")));
    QVERIFY(picker.BtnOK->isEnabled());
}

void TestPickers::declaredRemovableRoots() {
    TTempWorkspace a, b;
    // Colon-separated list: two real folders, a missing folder and an empty entry between "::";
    // only the two real folders may come back.
    qputenv("K2MX_REMOVABLE_ROOTS", (a.Path() + ":/no/such/folder::" + b.Path()).toLocal8Bit());
    const QList<TDrive> drives = SystemDrives()->List();
    // Unset right after List(), which has already read it, so the variable does not reach later
    // tests.
    qunsetenv("K2MX_REMOVABLE_ROOTS");
    QList<TDrive> declared;
    for (const TDrive& drive : drives)
        if (drive.root == RootWithSeparator(a.Path()) || drive.root == RootWithSeparator(b.Path())) declared << drive;
    QCOMPARE(declared.size(), 2);
    for (const TDrive& drive : declared) QCOMPARE(drive.type, TDriveType::Removable);
    // The entry with the smaller path comes first among the declared drives, and its name uses
    // native separators.
    QCOMPARE(declared.first().name, QDir::toNativeSeparators(a.Path() < b.Path() ? a.Path() : b.Path()));
    // The root folder itself is always there, and never removable.
    QVERIFY(std::any_of(drives.begin(), drives.end(), [](const TDrive& d) { return d.root == QLatin1String("/"); }));
}

void TestPickers::systemFacadeShowsThePickers() {
    TTempWorkspace e;
    TFakeDrives fake({Drive("E", e.Path(), TDriveType::Removable)});
    TFormLogicalDisks drives;
    TFormSelectPathTree folders;
    // The facade's dialogs use these two picker objects; the three scripted clicks answer the
    // three calls below in order.
    SetPickers(&drives, &folders);
    TModalScript script;
    script.Click(QStringLiteral("BtnOK")).Click(QStringLiteral("BtnCancel")).Click(QStringLiteral("BtnCancel"));
    // OK on the drive picker yields E's root; the second call's Cancel yields an empty optional.
    QCOMPARE(PlatformDialogs().ChooseRemovableDrive(nullptr), std::optional<QString>(RootWithSeparator(e.Path())));
    QCOMPARE(PlatformDialogs().ChooseRemovableDrive(nullptr), std::optional<QString>());
    // Cancel on the folder picker yields an empty optional whatever start path was passed.
    QCOMPARE(PlatformDialogs().ChooseFolder(nullptr, QStringLiteral("/start/")), std::optional<QString>());
    QVERIFY(script.Finished());
    // Uninstalled before the local pickers are destroyed, so the facade keeps no pointers to them.
    SetPickers(nullptr, nullptr);
}

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
