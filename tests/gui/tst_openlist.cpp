// Opening configurations: the standard open dialog, and list mode with the open list of the save folder
// (entries read at once and by the timer, the position label, sorting, opening entries of both kinds, a
// file that vanished, files that cannot be read, the armed-device marker).
#include "CryProducer.h"
#include "FakePlatformDialogs.h"
#include "Form2.h"
#include "FormSetKeyFile.h"
#include "GuiHarness.h"
#include "OpenList.h"
#include "QtText.h"

#include "ConfigFileKind.h"
#include "ConfigWriter.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

namespace {

// Builds the bytes of an encrypted file with cry::Make and returns them as a QByteArray, so the
// workspace can write them as they are. Tests that only need some encrypted file keep the default
// alias and identifier.
QByteArray MakeCryFile(const std::string& text, const std::string& key, const std::string& alias = "ALIAS",
                       const std::string& identifier = "0123456789AB") {
    return QByteArray::fromStdString(cry::Make(text, key, alias, identifier));
}

// Builds a plain configuration file: device defaults, then the name converted to CP1251 and the
// identifier. The default identifier 00AB12CD34EF appears in the list's identifier column as
// 00AB-12CD-34EF, as twelvePlainFiles checks.
QByteArray Config(const std::string& alias, const std::string& identifier = "00AB12CD34EF") {
    T_Command_DEVICE d;
    // Defaults are loaded before the two setters, so every field not set here has a defined value
    // in the written bytes.
    d.LoadDefaults();
    d.SetDeviceName(ToCp1251(QString::fromStdString(alias)));
    d.SetIdentifier(identifier);
    return QByteArray::fromStdString(ConfigFileBytes(d));
}

// The program in list mode over the folder "archive" of its workspace.
struct TListProgram {
    // Declared before w, so the window is destroyed before the temporary workspace that holds its
    // files and settings. Members are destroyed in reverse order.
    TTempWorkspace ws;
    // Tests queue a file name with NextFileName before clicking Open, and read the requests the
    // program made through Asked. Declared before w, so it outlives the window.
    TFakePlatformDialogs dialogs;
    std::unique_ptr<TForm2> w;
    QTreeWidget* list = nullptr;

    // The steps run in a fixed order. The archive folder is made first, so the callback can write
    // into it. The settings file is written before StartProgram, so it is there when the program
    // starts. For example, listMode false writes ListModeOpenSave=0.
    explicit TListProgram(const std::function<void(TTempWorkspace&)>& files, bool listMode = true) {
        QDir(ws.Path()).mkpath(QStringLiteral("archive"));
        files(ws);
        // The folder path ends with a slash, as written into ListPathSave.
        const QString folder = ws.Path(QStringLiteral("archive")) + QLatin1Char('/');
        ws.Write(QStringLiteral("settings/PPKOPK2MX2.ini"),
                 "[General]\nListModeOpenSave=" + QByteArray(listMode ? "1" : "0") +
                     "\nListPathSave=" + folder.toUtf8() + "\n");
        // The program is started with no arguments. The list widget is cached once, because every
        // test reads it many times.
        w = StartProgram({});
        list = w->FileList();
        // Keys reach shortcuts and the focused control only in the active window.
        w->activateWindow();
        // A window that does not become active only gives a warning. The test still runs, and key
        // presses may then go nowhere.
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("the main window is not active");
    }
    QString Archive(const QString& name) const { return ws.Path(QStringLiteral("archive/") + name); }
    // Collects one column's text from the top-level rows in their current display order, so
    // sorting can be checked as a list. The tests use column 0 for the kind, 1 for the alias, 2
    // for the identifier and 3 for the file name.
    QStringList Column(int column) const {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
        return texts;
    }
    // Clicks 10 pixels right of the section's left edge, at half the header's height, so the click
    // lands inside the section and not on a border between sections.
    void ClickHeader(int column) {
        QHeaderView* header = list->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    }
    // Clicks the centre of the row's rectangle in the viewport. Selecting a row this way also
    // updates the position label.
    void Select(int row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // Reads the WindowText colour of the position label. The tests compare it with red while some
    // entries are still unread, and with the palette's Link colour once all are read.
    QColor LabelColour() const { return w->LabelPozList->palette().color(QPalette::WindowText); }
    // The status label is found by its object name, because the form gives no accessor for it.
    QString Status() const { return w->findChild<QLabel*>(QStringLiteral("StaticTextStatus"))->text(); }
};

} // namespace

// QTest runs each private slot as a separate test, in declaration order. Each test builds its own
// TListProgram, so no state passes from one test to the next.
class TestOpenList : public QObject {
    Q_OBJECT
private slots:
    void openThroughTheStandardDialog();
    void encryptedThroughTheStandardDialog_data();
    void encryptedThroughTheStandardDialog();
    void twelvePlainFiles();
    void emptyFolder();
    void sorting();
    void encryptedEntries();
    void vanishedEntryChangesNothing();
    void unreadableEntries();
    void armedDevice();
    void leavingListMode();
    void rowsScrollUpAndDownOnly();
};

// With list mode off, Open goes through the fake platform dialog. The test checks the request
// (four filters, index 3 selected, default suffix ini) and that the file is loaded. A second open
// of a missing file shows an error and leaves the loaded device as it was.
void TestOpenList::openThroughTheStandardDialog() {
    TListProgram p([](TTempWorkspace& ws) { ws.Write(QStringLiteral("archive/k.gsm"), Config("ГСМ")); }, false);
    // The name is queued before the click, because the fake dialog answers with it while the click
    // is being handled.
    p.dialogs.NextFileName(p.Archive(QStringLiteral("k.gsm")));
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    const TFileDialogRequest& r = p.dialogs.Asked().first().request;
    QCOMPARE(r.selectedFilter, 3);
    QCOMPARE(r.filters.size(), 4);
    QCOMPARE(r.defaultSuffix, QStringLiteral("ini"));
    QCOMPARE(FromCp1251(p.w->Device().GetDeviceName()), QStringLiteral("ГСМ"));
    QCOMPARE(p.w->windowTitle(), kCaptionPrefix + p.Archive(QStringLiteral("k.gsm")));
    // A file gone before it was opened: said so, nothing changes.
    p.dialogs.NextFileName(p.Archive(QStringLiteral("gone.ini")));
    // The script is armed before the click, because the error dialog is modal and appears while
    // the click is still being handled. B_Cancel closes it.
    TModalScript script;
    script.Click(QStringLiteral("B_Cancel"));
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    // value(3) returns an empty string when the dialog had fewer texts, so a missing line fails
    // the comparison instead of crashing.
    QCOMPARE(script.Seen().value(0).texts.value(3), QStringLiteral("Проверьте наличие файла"));
    QCOMPARE(FromCp1251(p.w->Device().GetDeviceName()), QStringLiteral("ГСМ"));
}

void TestOpenList::encryptedThroughTheStandardDialog_data() {
    QTest::addColumn<QString>("lastKey");     // accepted in the key dialog when the first file was opened
    QTest::addColumn<QString>("field");       // the key field's text when the second file is chosen
    QTest::addColumn<QByteArray>("content");  // the second file
    QTest::addColumn<QStringList>("answers"); // typed into the key dialog, one per showing; "<cancel>"
    QTest::addColumn<QList<bool>>("notes");   // "(текущий ключ не верный)" visible at each showing
    QTest::addColumn<QString>("error");       // headline of the error dialog that ends the open, or ""

    // The valid second file holds the device named ВТОРОЙ, encrypted under RIGHT.
    const QByteArray good = MakeCryFile(Config("ВТОРОЙ").toStdString(), "RIGHT", "ALIAS", "0011223344AA");
    // These bytes are not made by MakeCryFile. The open must fail its signature check and end in
    // the error dialog.
    const QByteArray foreign("OTHER DEVICE\r\n0123456789012345678901234567890123456789");
    QTest::newRow("the field's key opens it, the last accepted one would not")
        << "OTHER"
        << "RIGHT" << good << QStringList{} << QList<bool>{} << QString();
    QTest::newRow("empty field asks, although the last accepted key would open it")
        << "RIGHT"
        << "" << good << QStringList{"RIGHT"} << QList<bool>{false} << QString();
    QTest::newRow("the field's key is wrong: asked with the note")
        << "RIGHT"
        << "WRONG" << good << QStringList{"RIGHT"} << QList<bool>{true} << QString();
    // Trace of this row: the field is empty, so the dialog is shown without the note. WRONG fails,
    // so it is shown again with the note. RIGHT then opens the file, which gives notes {false,
    // true}.
    QTest::newRow("wrong key typed, then the right one")
        << "OTHER"
        << "" << good << QStringList{"WRONG", "RIGHT"} << QList<bool>{false, true} << QString();
    QTest::newRow("wrong key typed, then cancelled")
        << "OTHER"
        << "" << good << QStringList{"WRONG", "<cancel>"} << QList<bool>{false, true} << QString();
    QTest::newRow("cancelled at once") << "RIGHT"
                                       << "" << good << QStringList{"<cancel>"} << QList<bool>{false} << QString();
    // The expected headline is matched as one whole element of the dialog's texts, so the 41
    // blanks and the quoted name must match exactly.
    QTest::newRow("another device's file")
        << "OTHER"
        << "RIGHT" << foreign << QStringList{} << QList<bool>{}
        << QStringLiteral("Ошибка контрольной сигнатуры файла конфигурации - файл не относится к устройству") +
               QString(41, QLatin1Char(' ')) + QStringLiteral("\"VOZUD СОЛАНИК-K2MX v.2 \"");
    // Dropping the last 3 bytes of an otherwise valid file must give the size error, not a key
    // prompt.
    QTest::newRow("cut short") << "OTHER"
                               << "RIGHT" << good.left(good.size() - 3) << QStringList{} << QList<bool>{}
                               << QStringLiteral("Ошибка размера файла конфигурации - файл не верный ");
}

void TestOpenList::encryptedThroughTheStandardDialog() {
    QFETCH(QString, lastKey);
    QFETCH(QString, field);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, answers);
    QFETCH(QList<bool>, notes);
    QFETCH(QString, error);

    // The same first device is written twice, under OTHER in the archive and under RIGHT in
    // archive/more. This lets lastKey open one of them, which then leaves LastKey equal to
    // lastKey. List mode is off, so both opens use the standard dialog.
    TListProgram p(
        [&](TTempWorkspace& ws) {
            ws.Write(QStringLiteral("archive/first.cry"), MakeCryFile(Config("ПЕРВЫЙ").toStdString(), "OTHER"));
            ws.Write(QStringLiteral("archive/more/first.cry"), MakeCryFile(Config("ПЕРВЫЙ").toStdString(), "RIGHT"));
            ws.Write(QStringLiteral("archive/second.cry"), content);
        },
        false);
    // The first file is opened with `lastKey` typed into the key dialog.
    const QString first =
        p.Archive(lastKey == "OTHER" ? QStringLiteral("first.cry") : QStringLiteral("more/first.cry"));
    // The queued name is the file that lastKey can open, so the first open always succeeds.
    p.dialogs.NextFileName(first);
    {
        TModalScript script;
        script.TypeThenClick(lastKey, QStringLiteral("BtnOK"));
        QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
        QVERIFY(script.Finished());
    }
    QCOMPARE(p.w->FileName(), first);
    QCOMPARE(p.w->KeyDialog().LastKey(), lastKey);
    // The field is set apart from the last accepted key, so each row can show which of the two the
    // second open uses.
    p.w->KeyDialog().EditKEYConfig->setText(field);
    // Caption and status are saved to prove that a failed or cancelled open leaves them as they
    // were.
    const QString caption = p.w->windowTitle();
    const QString status = p.Status();

    TModalScript script;
    QList<bool> notesSeen;
    QStringList fieldsShown;
    // One step is added per answer. The answer is captured by value, because the steps run later,
    // inside the click. Each step records whether the note is visible and what the field shows,
    // then presses Escape for "<cancel>" or replaces the text and presses Return.
    for (const QString& answer : answers)
        script.Then([&notesSeen, &fieldsShown, answer](QWidget* dialog) {
            notesSeen << dialog->findChild<QLabel*>(QStringLiteral("StaticTextErrorKey"))->isVisible();
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("EditKEYConfig"));
            fieldsShown << edit->text();
            if (answer == QLatin1String("<cancel>")) return QTest::keyClick(edit, Qt::Key_Escape);
            edit->selectAll();
            TypeText(edit, answer);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    // For error rows, the error dialog is one more modal showing after any key steps, and it is
    // closed with B_Cancel.
    if (!error.isEmpty()) script.Click(QStringLiteral("B_Cancel"));
    p.dialogs.NextFileName(p.Archive(QStringLiteral("second.cry")));
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);

    QVERIFY(script.Finished());
    QCOMPARE(notesSeen, notes);
    // Every showing starts from what the field holds: the text it was given, then the key last typed.
    if (!answers.isEmpty()) QCOMPARE(fieldsShown.first(), field);
    if (!error.isEmpty()) {
        const TDialogSeen& seen = script.Seen().last();
        QCOMPARE(seen.name, QStringLiteral("FormErrorMessage"));
        QVERIFY2(seen.texts.contains(error), qPrintable(seen.texts.join(QLatin1Char('|'))));
        QVERIFY(seen.texts.contains(QStringLiteral("Проверьте источник файла")));
    }
    // value(size - 1) gives an empty string when answers is empty, so a row with no answers and no
    // error counts as opened. Only a last answer of "<cancel>" or an error keeps the first file.
    const bool opened = error.isEmpty() && answers.value(answers.size() - 1) != QLatin1String("<cancel>");
    if (opened) {
        QCOMPARE(FromCp1251(p.w->Device().GetDeviceName()), QStringLiteral("ВТОРОЙ"));
        QCOMPARE(p.w->FileName(), p.Archive(QStringLiteral("second.cry")));
        QCOMPARE(p.w->windowTitle(), kCaptionPrefix + p.Archive(QStringLiteral("second.cry")));
        QVERIFY(p.Status().startsWith(QStringLiteral("Конфигурация сохраненная")));
    } else {
        QCOMPARE(FromCp1251(p.w->Device().GetDeviceName()), QStringLiteral("ПЕРВЫЙ"));
        QCOMPARE(p.w->FileName(), first);
        QCOMPARE(p.w->windowTitle(), caption);
        QCOMPARE(p.Status(), status);
    }
}

// The folder holds 12 plain files, UPPER.INI, .hidden.ini and a directory named folder.ini. The
// list shows 14 entries (12 + 1 + 1), so the directory is left out, while the hidden file and the
// upper-case extension are kept.
void TestOpenList::twelvePlainFiles() {
    TListProgram p([](TTempWorkspace& ws) {
        for (int i = 1; i <= 12; ++i)
            ws.Write(QStringLiteral("archive/f%1.ini").arg(i, 2, 10, QLatin1Char('0')),
                     Config("A" + std::to_string(i)));
        ws.Write(QStringLiteral("archive/UPPER.INI"), Config("Верх"));
        ws.Write(QStringLiteral("archive/.hidden.ini"), Config("H"));
        QDir(ws.Path()).mkpath(QStringLiteral("archive/folder.ini"));
    });
    // The timer is stopped before the click and again right after it, so only the ticks this test
    // calls read the remaining entries.
    p.w->TimerTestListConfig->stop();
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    QVERIFY(p.list->isVisible());
    QVERIFY(!p.w->PagesParam->isVisible());
    QVERIFY(p.w->TimerTestListConfig->isActive());
    p.w->TimerTestListConfig->stop(); // ticks are driven by the test from here
    QCOMPARE(p.list->topLevelItemCount(), 14);
    QCOMPARE(p.Column(3).first(), QStringLiteral(".hidden.ini"));
    QCOMPARE(p.Column(3).last(), QStringLiteral("UPPER.INI"));
    // Five of the 14 rows still show the placeholders, so 9 were read at once when the list
    // opened.
    QCOMPARE(p.Column(1).count(QStringLiteral("??????????")), 5);
    QCOMPARE(p.Column(2).count(QStringLiteral("????"
                                              "-????"
                                              "-????")),
             5);
    // The label counts from 1: the first row of 14. It stays red while placeholders remain.
    QCOMPARE(p.w->LabelPozList->text(), QStringLiteral("1 из 14"));
    QCOMPARE(p.LabelColour(), QColor(Qt::red));
    QVERIFY(p.w->B_OpenLIst->isEnabled());
    const QColor link = p.w->LabelPozList->palette().color(QPalette::Link);
    QList<int> left;
    // Unread counts after each tick are 3, 1, 0, 0, so each tick here reads two entries, and later
    // ticks change nothing.
    for (int tick = 0; tick < 4; ++tick) {
        p.w->OpenList().TimerTestListConfigTimer();
        left << int(p.Column(1).count(QStringLiteral("??????????")));
    }
    QCOMPARE(left, (QList<int>{3, 1, 0, 0}));
    // Once every entry is read, the label takes the palette's Link colour that was saved before
    // the ticks.
    QCOMPARE(p.LabelColour(), link);
    // The last row in listing order, UPPER.INI, was read by a timer tick, and its row now shows
    // the file's alias and identifier.
    QCOMPARE(p.Column(1).last(), QStringLiteral("Верх"));
    QCOMPARE(p.Column(2).last(), QStringLiteral("00AB-12CD-34EF"));
}

// An empty folder gives "0 из 0" and a disabled open button. Return with no row selected keeps the
// list open.
void TestOpenList::emptyFolder() {
    TListProgram p([](TTempWorkspace&) {});
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    QCOMPARE(p.w->LabelPozList->text(), QStringLiteral("0 из 0"));
    QVERIFY(!p.w->B_OpenLIst->isEnabled());
    QTest::keyClick(p.list, Qt::Key_Return); // nothing selected: nothing happens
    QVERIFY(p.list->isVisible());
}

// Sorting is done by the program, not by the widget's own sorting, which stays off. One direction
// is shared by all columns and flips on every header click: descending, then ascending, then
// descending.
void TestOpenList::sorting() {
    TListProgram p([](TTempWorkspace& ws) {
        ws.Write(QStringLiteral("archive/b.ini"), Config("ярус"));
        ws.Write(QStringLiteral("archive/a.ini"), Config("Бета"));
        ws.Write(QStringLiteral("archive/c.ini"), Config("альфа"));
        // The encrypted entry's alias is shown as stored, so the one-letter alias appears padded
        // with blanks to 10 characters.
        ws.Write(QStringLiteral("archive/d.cry"), MakeCryFile("x", "K", ToCp1251(QStringLiteral("Щ"))));
    });
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    p.ClickHeader(1); // first sort of the run: descending
    // The header keeps the alias as it stands, blanks included.
    QCOMPARE(p.Column(1), (QStringList{"ярус", QStringLiteral("Щ").leftJustified(10), "Бета", "альфа"}));
    p.ClickHeader(3); // the direction is shared: ascending
    QCOMPARE(p.Column(3), (QStringList{"a.ini", "b.ini", "c.ini", "d.cry"}));
    p.ClickHeader(0); // by kind, descending
    QCOMPARE(p.Column(3).first(), QStringLiteral("d.cry"));
    QVERIFY(!p.list->isSortingEnabled());
    // Opening the list again rebuilds the entries but keeps the direction.
    QTest::mouseClick(p.w->B_CancelOpenList, Qt::LeftButton);
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    // After three clicks the direction is descending, and it is reported as -1 even though the
    // list was rebuilt.
    QCOMPARE(p.w->OpenList().SortDirection(), -1);
}

// The alias and identifier of an encrypted entry are shown without any key being asked for.
// Opening the entry then goes through the key dialog.
void TestOpenList::encryptedEntries() {
    TListProgram p([](TTempWorkspace& ws) {
        ws.Write(QStringLiteral("archive/dev.cry"),
                 MakeCryFile(ConfigFileBytes(T_Command_DEVICE{}), "RIGHT", "ALIASCRY01", "0011223344AA"));
    });
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    QCOMPARE(p.Column(1), QStringList{"ALIASCRY01"});
    QCOMPARE(p.Column(2), QStringList{"0011-2233-44AA"});
    // Cancelled key dialog: still in list mode, nothing changed.
    {
        TModalScript script;
        script.Click(QStringLiteral("BtnCancel"));
        // Cancelling the key dialog leaves the program in list mode with no file loaded.
        QTest::mouseClick(p.w->B_OpenLIst, Qt::LeftButton);
        QVERIFY(script.Finished());
        QVERIFY(p.list->isVisible());
        QCOMPARE(p.w->FileName(), QString());
    }
    // A wrong key asks again with its note; the right one opens the file with the device status.
    {
        TModalScript script;
        // The first step types WRONG and confirms it. The second showing replaces the text with
        // RIGHT and confirms again.
        script.TypeThenClick(QStringLiteral("WRONG"), QStringLiteral("BtnOK")).Then([](QWidget* d) {
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("EditKEYConfig"));
            edit->selectAll();
            TypeText(edit, QStringLiteral("RIGHT"));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BtnOK")), Qt::LeftButton);
        });
        QTest::keyClick(p.list, Qt::Key_Return);
        QVERIFY(script.Finished());
        // The note appears only on the second showing, at index 1.
        QVERIFY(script.Seen().at(1).texts.contains(QStringLiteral("(текущий ключ не верный)")));
    }
    QVERIFY(!p.list->isVisible());
    QVERIFY(p.w->PagesParam->isVisible());
    QCOMPARE(p.w->FileName(), p.Archive(QStringLiteral("dev.cry")));
    QCOMPARE(p.w->windowTitle(), kCaptionPrefix + p.Archive(QStringLiteral("dev.cry")));
    // The last accepted key opens the entry again without asking, also after a reset emptied the field.
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    p.w->KeyDialog().EditKEYConfig->clear();
    // A script with no steps counts any dialog that appears. An answered count of 0 shows that the
    // last accepted key opened the entry without asking.
    TModalScript none;
    QTest::mouseClick(p.w->B_OpenLIst, Qt::LeftButton);
    QCOMPARE(none.Answered(), 0);
    QVERIFY(!p.list->isVisible());
}

// The only file is removed after the list was built. Return then opens the first row and gets an
// error dialog, while the device and file name stay empty.
void TestOpenList::vanishedEntryChangesNothing() {
    TListProgram p([](TTempWorkspace& ws) { ws.Write(QStringLiteral("archive/a.ini"), Config("Было")); });
    const std::string before = p.w->Device().GetDeviceName();
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    QFile::remove(p.Archive(QStringLiteral("a.ini")));
    TModalScript script;
    script.Click(QStringLiteral("B_Cancel"));
    QTest::keyClick(p.list, Qt::Key_Return);
    QVERIFY(script.Finished());
    // mid returns an empty list when the index is out of range, so a dialog with too few texts
    // fails the comparison cleanly.
    QCOMPARE(script.Seen().first().texts.mid(1, 1) + script.Seen().first().texts.mid(3, 1),
             (QStringList{"Ошибка открытия файла", "Проверьте наличие файла"}));
    QVERIFY(p.list->isVisible());
    QCOMPARE(p.w->Device().GetDeviceName(), before);
    QCOMPARE(p.w->FileName(), QString());
}

void TestOpenList::unreadableEntries() {
    TListProgram p([](TTempWorkspace& ws) {
        ws.Write(QStringLiteral("archive/a.ini"), Config("Склад"));
        // Two FIFOs, one with each extension, a symlink to a missing target, and a file one byte
        // over kPlainConfigSizeLimit each give an entry that cannot be read.
        QVERIFY(MakeFifo(ws.Path(QStringLiteral("archive/fifo.ini")).toStdU16String()));
        QVERIFY(MakeFifo(ws.Path(QStringLiteral("archive/pipe.cry")).toStdU16String()));
        QVERIFY(QFile::link(ws.Path(QStringLiteral("archive/nowhere")), ws.Path(QStringLiteral("archive/link.ini"))));
        QFile big(ws.Path(QStringLiteral("archive/big.ini")));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(kPlainConfigSizeLimit) + 1));
        for (int i = 1; i <= 10; ++i) // the last ones are left to the timer
            ws.Write(QStringLiteral("archive/z%1.ini").arg(i, 2, 10, QLatin1Char('0')), Config("Z"));
    });
    p.w->TimerTestListConfig->stop();
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    p.w->TimerTestListConfig->stop(); // ticks are driven by the test from here
    QCOMPARE(p.Column(3).mid(0, 4), (QStringList{"a.ini", "big.ini", "fifo.ini", "link.ini"}));
    QCOMPARE(p.Column(3).last(), QStringLiteral("pipe.cry"));
    // Five rows are left unread after the opening pass, and z10.ini is among them.
    QCOMPARE(p.Column(1).count(QStringLiteral("??????????")), 5);
    // Deleted after the listing, before the timer came to it.
    QVERIFY(QFile::remove(p.Archive(QStringLiteral("z10.ini"))));
    // After four ticks, the Link label colour and no remaining placeholders show that every entry
    // was handled.
    for (int tick = 0; tick < 4; ++tick) p.w->OpenList().TimerTestListConfigTimer();
    QCOMPARE(p.LabelColour(), p.w->LabelPozList->palette().color(QPalette::Link)); // all read
    QCOMPARE(p.Column(1).count(QStringLiteral("??????????")), 0);

    // Row 0 is a.ini, a readable file, so its alias colour is the baseline that unreadable rows
    // must differ from.
    const QColor normal = p.list->topLevelItem(0)->foreground(1).color();
    // Any tooltip is hidden first, so one left from the previous row is not read again. A ToolTip
    // help event is then sent at the row's centre, and the text is returned only if a tooltip is
    // shown.
    const auto tipAt = [&](int row) {
        QToolTip::hideText();
        const QPoint pos = p.list->visualItemRect(p.list->topLevelItem(row)).center();
        QHelpEvent event(QEvent::ToolTip, pos, p.list->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(p.list->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    struct Row {
        QString name;
        QString reason; // a word of the tooltip
    };
    const Row rows[] = {{"big.ini", "больше 4 МБ"},
                        {"fifo.ini", "не обычный файл"},
                        {"link.ini", "несуществующий файл"},
                        {"z10.ini", "удален после составления списка"},
                        {"pipe.cry", "не обычный файл"}};
    for (const Row& r : rows) {
        // indexOf gives -1 when the name is absent, and the guard reports which name was missing.
        const int row = int(p.Column(3).indexOf(r.name));
        QVERIFY2(row >= 0, qPrintable(r.name));
        QTreeWidgetItem* entry = p.list->topLevelItem(row);
        QCOMPARE(entry->text(1), QStringLiteral("не читается"));
        QCOMPARE(entry->text(2), QString());
        QVERIFY2(entry->foreground(1).color() != normal, qPrintable(r.name));
        const QString tip = tipAt(row);
        QVERIFY2(tip.contains(r.reason), qPrintable(r.name + ": " + tip));
    }
    // Readable rows keep what their files say, and their tooltip is not a reason.
    QCOMPARE(p.Column(1).first(), QStringLiteral("Склад"));
    QCOMPARE(p.Column(2).first(), QStringLiteral("00AB-12CD-34EF"));
    QVERIFY(!tipAt(0).contains(QStringLiteral("не читается")));
    // The marks stay when the list is sorted; an unreadable entry still opens to its error dialog.
    p.ClickHeader(1);
    const int link = int(p.Column(3).indexOf(QStringLiteral("link.ini")));
    QCOMPARE(p.list->topLevelItem(link)->text(1), QStringLiteral("не читается"));
    // The unreadable entry is selected and opened. It must end in an error dialog, and the program
    // stays in list mode.
    p.Select(link);
    TModalScript script;
    script.Click(QStringLiteral("B_Cancel"));
    QTest::keyClick(p.list, Qt::Key_Return);
    QVERIFY(script.Finished());
    QVERIFY(p.list->isVisible());
}

// With lock.txt in the folder, opening an entry shows a dialog that is answered with B_Continue.
// The file then loads read-only, and the save-to-device button is hidden.
void TestOpenList::armedDevice() {
    TListProgram p([](TTempWorkspace& ws) {
        ws.Write(QStringLiteral("archive/a.ini"), Config("Охрана"));
        ws.Write(QStringLiteral("archive/lock.txt"), "");
    });
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    TModalScript script;
    script.Click(QStringLiteral("B_Continue"));
    QTest::mouseClick(p.w->B_OpenLIst, Qt::LeftButton);
    QVERIFY(script.Finished());
    QVERIFY(p.w->ReadOnly());
    QVERIFY(!p.w->B_SaveToDevice->isVisible());
    QCOMPARE(FromCp1251(p.w->Device().GetDeviceName()), QStringLiteral("Охрана"));
}

// Escape closes the list without loading anything and stops the timer. A later B_OpenDirectly
// leaves list mode for the standard dialog, whose single recorded request is checked.
void TestOpenList::leavingListMode() {
    TListProgram p([](TTempWorkspace& ws) { ws.Write(QStringLiteral("archive/a.ini"), Config("A")); });
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    QTest::keyClick(p.list, Qt::Key_Escape);
    QVERIFY(!p.list->isVisible());
    QVERIFY(p.w->B_Open->isVisible());
    QVERIFY(!p.w->TimerTestListConfig->isActive());
    QCOMPARE(p.w->Device().GetDeviceName(), std::string());
    // "Выбрать файл "в ручную"": the standard dialog after all.
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    QTest::mouseClick(p.w->B_OpenDirectly, Qt::LeftButton);
    QVERIFY(!p.list->isVisible());
    QCOMPARE(p.dialogs.Asked().size(), 1);
}

// Forty long file names make the columns wider than the list, so a horizontal scroll bar exists.
void TestOpenList::rowsScrollUpAndDownOnly() {
    TListProgram p([](TTempWorkspace& ws) {
        for (int i = 1; i <= 40; ++i)
            ws.Write(QStringLiteral("archive/a-rather-long-file-name-%1.ini").arg(i, 2, 10, QLatin1Char('0')),
                     Config("A"));
    });
    QTest::mouseClick(p.w->B_Open, Qt::LeftButton);
    QScrollBar* across = p.list->horizontalScrollBar();
    QVERIFY(across->maximum() > 0); // the columns are wider than the list
    // A click on the file name selects the row without scrolling the alias and identifier away.
    QTreeWidgetItem* third = p.list->topLevelItem(2);
    QRect name = p.list->visualRect(p.list->indexFromItem(third, 3));
    // The name cell is clipped to the viewport's right edge, so its centre is a point that can
    // really be clicked.
    name.setRight(std::min(name.right(), p.list->viewport()->width() - 1));
    QTest::mouseClick(p.list->viewport(), Qt::LeftButton, {}, name.center());
    QCOMPARE(p.w->LabelPozList->text(), QStringLiteral("3 из 40"));
    QCOMPARE(across->value(), 0);
    // The keys still bring the selected row into view.
    QTest::keyClick(p.list, Qt::Key_End);
    QCOMPARE(p.w->LabelPozList->text(), QStringLiteral("40 из 40"));
    QVERIFY(p.list->verticalScrollBar()->value() > 0);
    QCOMPARE(across->value(), 0);
    // The list can still be scrolled across by hand, and a click leaves it where the user put it.
    across->setValue(200);
    QTest::mouseClick(p.list->viewport(), Qt::LeftButton, {},
                      QPoint(20, p.list->visualItemRect(p.list->topLevelItem(38)).center().y()));
    QCOMPARE(p.w->LabelPozList->text(), QStringLiteral("39 из 40"));
    QCOMPARE(across->value(), 200);
}

// QTEST_MAIN supplies main, which creates the application and runs every slot. The moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestOpenList)
#include "tst_openlist.moc"
