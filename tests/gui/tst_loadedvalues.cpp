// A value read from a file is shown and written as it was read until the user changes it: showing a page,
// opening a cell and leaving it, and saving change nothing but the normalisations the pages are meant to
// apply. Key numbers of an SMS-К set beyond the users are shown and kept.
#include "FakePlatformDialogs.h"
#include "Form2.h"
#include "GridEditors.h"
#include "GuiHarness.h"
#include "Page.h"
#include "StringGrid.h"

#include "CheckRunner.h"
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "Cp1251.h"
#include "EdgeNormalisations.h"
#include "TextBox.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray Cp1251Bytes(const QString& text) { return QByteArray::fromStdString(Cp1251FromUtf8(text.toStdString())); }

// The lines of a configuration file, in UTF-8, without the blanks that fill them to the comment column.
QStringList FileLines(const QByteArray& bytes) {
    QStringList lines = QString::fromStdString(Utf8FromCp1251(bytes.toStdString())).split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1) == u' ') --end;
        line.truncate(end);
    }
    return lines;
}

// The default configuration (with a file key) as a file, with each of `lines` in place of the line of the same
// command and index.
QByteArray DefaultsWith(const QStringList& lines) {
    T_Command_DEVICE d;
    d.LoadDefaults();
    d.SetFileKey1("key");
    QStringList file = FileLines(QByteArray::fromStdString(ConfigFileBytes(d)));
    for (const QString& line : lines) {
        const QString head = line.left(line.indexOf(u'-') + 1);
        bool replaced = false;
        for (QString& old : file)
            if (old.startsWith(head)) old = line, replaced = true;
        if (!replaced) file.append(line);
    }
    return Cp1251Bytes(file.join(u"\r\n"_s) + u"\r\n"_s);
}

// The program started on config.ini made of `file`.
struct TLoadedProgram {
    TTempWorkspace ws;
    TFakePlatformDialogs dialogs;
    std::unique_ptr<TForm2> w;

    explicit TLoadedProgram(const QByteArray& file) {
        ws.Write(u"config.ini"_s, file);
        w = StartProgram({});
        w->activateWindow();
    }
    bool Ready() { return QTest::qWaitForWindowActive(w.get()); }

    // Shows every page a user can reach, in tab order.
    void VisitEveryPage() {
        for (int i = 0; i < w->PagesParam->count(); ++i) {
            if (!w->PagesParam->isTabVisible(i)) continue;
            w->PagesParam->setCurrentIndex(i);
            QApplication::processEvents();
        }
    }

    // Opens cell (col, row) of the grid `gridName` with Enter, on its page, and leaves the editor with `leave`
    // without changing anything (a list is closed with the key, which ends its editing).
    bool OpenAndLeave(const QString& gridName, int col, int row, Qt::Key leave) {
        auto* grid = w->findChild<TStringGrid*>(gridName);
        if (!grid) return false;
        QWidget* page = grid->parentWidget();
        while (page && w->PagesParam->indexOf(page) < 0) page = page->parentWidget();
        w->PagesParam->setCurrentWidget(page);
        grid->setFocus();
        grid->SetCurrentCell(col, row);
        QTest::keyClick(grid, Qt::Key_Return);
        QWidget* editor = grid->ColumnEditor(col);
        if (!editor || !QTest::qWaitFor([&] { return editor->hasFocus() || QApplication::activePopupWidget(); }))
            return false;
        if (auto* list = qobject_cast<TSGComboBox*>(editor)) {
            if (!QTest::qWaitFor([&] { return list->view()->isVisible(); })) return false;
            QTest::keyClick(list->view(), leave);
        } else {
            QTest::keyClick(editor, leave);
        }
        return QTest::qWaitFor([&] { return !editor->isVisible() || grid->hasFocus(); });
    }

    // Presses the save button, saving into a new file; the texts of the first dialog that follows, closed by
    // its close box (the confirmation, or the error of the first failed check).
    QStringList PressSave() {
        dialogs.NextFileName(ws.Path(u"saved.ini"_s));
        TModalScript script;
        script.Close();
        QTest::mouseClick(w->B_Save, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return script.Finished(); })) return {};
        return script.Seen().value(0).texts;
    }

    // Saves; the saved file's lines, or nothing when the save failed.
    QStringList Save() {
        const QStringList seen = PressSave();
        if (!seen.contains(u"Конфигурация сохранена"_s)) {
            qWarning("%s", qPrintable(seen.join(u" | "_s)));
            return {};
        }
        QFile saved(ws.Path(u"saved.ini"_s));
        return saved.open(QIODevice::ReadOnly) ? FileLines(saved.readAll()) : QStringList();
    }
};

// For each of `heads` in order, the first line of `lines` that begins with it ("" when none does).
QStringList Picked(const QStringList& lines, const QStringList& heads) {
    QStringList picked;
    for (const QString& head : heads) {
        QString found;
        for (const QString& line : lines)
            if (line.startsWith(head)) {
                found = line;
                break;
            }
        picked.append(found);
    }
    return picked;
}

// The command and index of each line ("ks1-", "ua03-"; a command without parameters is its line).
QStringList Heads(const QStringList& lines) {
    QStringList heads;
    for (const QString& line : lines) heads.append(line.contains(u'-') ? line.left(line.indexOf(u'-') + 1) : line);
    return heads;
}

// The headline of the first failure `k2mx check` reports for `file`, or "" when it passes.
QString CommandCheckHeadline(const QByteArray& file) {
    T_Command_DEVICE config;
    ReadConfigText(config, TextBoxForm(file.toStdString()), "");
    UnloadAllPages(config);
    const std::vector<TCheckFailure> failures = CheckAllPages(config);
    return failures.empty() ? QString() : QString::fromStdString(Utf8FromCp1251(failures.front().headline));
}

struct TCell {
    QString grid; // empty: no cell is opened
    int col = 0;
    int row = 0;
};

} // namespace

Q_DECLARE_METATYPE(TCell)

class TestLoadedValues : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // Each file line, loaded, is written back the same after every page was shown and, where a cell is named,
    // after that cell was opened and left with Esc (which stores, as Enter does) and, separately, with Enter.
    void writtenAsLoaded_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<TCell>("cell");
        const TCell none;
        QTest::newRow("file key with signs and Ё") << QStringList{u"ks1-Ключ-Ёлка,2026 я{}"_s} << none;
        QTest::newRow("previous key with №") << QStringList{u"ks2-~Старый№ключ_[x]"_s} << none;
        QTest::newRow("password with a blank and a comma") << QStringList{u"!!-K2MX ро,Дверь"_s} << none;
        QTest::newRow("device phone with brackets") << QStringList{u"ph1-+7 (900) 000-00-00"_s} << none;
        QTest::newRow("balance code with a blank") << QStringList{u"cb1-48.*100 #"_s} << none;
        QTest::newRow("SMS alias with a blank") << QStringList{u"oa-Мой объект"_s} << none;
        QTest::newRow("APN with a tab") << QStringList{u"ga1-inter\tnet,ru"_s} << none;
        QTest::newRow("GPRS login with DEL") << QStringList{u"gl2-us\u007Fer"_s} << none;
        QTest::newRow("GPRS password with a tab") << QStringList{u"gp1-pa\tss"_s} << none;
        QTest::newRow("DNS name with a tab") << QStringList{u"gs1-host\tname,ru.10001"_s} << none;
        QTest::newRow("user name with a blank")
            << QStringList{u"ua01-Ab Cd     .100000000000"_s} << TCell{u"SG_Keys"_s, 1, 1};
        QTest::newRow("duress user named !Double")
            << QStringList{u"ua02-!!Double  .200000000000"_s} << TCell{u"SG_Keys"_s, 1, 2};
        QTest::newRow("code with letters beyond F")
            << QStringList{u"ua03-          .000000LKJIHG"_s} << TCell{u"SG_Keys"_s, 3, 3};
        QTest::newRow("user type list") << QStringList{u"ua04-*Патрульн1.ABCDEF012345"_s} << TCell{u"SG_Keys"_s, 2, 4};
        QTest::newRow("zone name with № and brackets")
            << QStringList{u"la1-Зона №1 (вход)"_s} << TCell{u"SG_Shleifs"_s, 1, 1};
        QTest::newRow("SMS phone with brackets")
            << QStringList{u"sn1-8.+7 (900) 111-22-33"_s} << TCell{u"SG_SMS"_s, 1, 1};
        QTest::newRow("SMS-К phone with blanks") << QStringList{u"su2-5.+7 900 1"_s} << TCell{u"SG_SMSK"_s, 1, 2};
        QTest::newRow("SMS-К keys beyond the users")
            << QStringList{u"su1-3,251.+79001112233"_s} << TCell{u"SG_SMSK"_s, 2, 1};
        QTest::newRow("call phone with blanks") << QStringList{u"dn1-4.+7 900 555"_s} << TCell{u"SG_GSM"_s, 1, 1};
    }
    void writtenAsLoaded() {
        QFETCH(QStringList, lines);
        QFETCH(TCell, cell);
        for (const Qt::Key leave : {Qt::Key_Escape, Qt::Key_Return}) {
            TLoadedProgram p(DefaultsWith(lines));
            QVERIFY(p.Ready());
            p.VisitEveryPage();
            if (!cell.grid.isEmpty()) QVERIFY(p.OpenAndLeave(cell.grid, cell.col, cell.row, leave));
            QCOMPARE(Picked(p.Save(), Heads(lines)), lines);
            if (cell.grid.isEmpty()) break;
        }
    }

    // The window refuses to save exactly the files `k2mx check` fails, at the same first failure.
    void windowJudgesAsTheCheckCommand_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("headline"); // "" when both pass
        const QString noKey = u"Не задан ключ шифрования файла конфигурации"_s;
        const QString shortPassword = u"Пароль удаленного управления должен иметь длину 5 символов"_s;
        QTest::newRow("key of signs alone") << QStringList{u"ks1-"_s, u"KS2- ,.."_s} << QString();
        QTest::newRow("no key at all") << QStringList{u"ks1-"_s} << noKey;
        QTest::newRow("password of five with a comma") << QStringList{u"!!-ab,cd"_s} << QString();
        QTest::newRow("password of four") << QStringList{u"!!-abcd"_s} << shortPassword;
        QTest::newRow("balance code of a sign alone") << QStringList{u"cb1-1.-"_s} << QString();
    }
    void windowJudgesAsTheCheckCommand() {
        QFETCH(QStringList, lines);
        QFETCH(QString, headline);
        const QByteArray file = DefaultsWith(lines);
        QCOMPARE(CommandCheckHeadline(file), headline);
        TLoadedProgram p(file);
        QVERIFY(p.Ready());
        p.VisitEveryPage();
        const QStringList seen = p.PressSave();
        QVERIFY2(seen.contains(headline.isEmpty() ? u"Конфигурация сохранена"_s : headline),
                 qPrintable(seen.join(u" | "_s)));
    }

    // A set with a key number beyond the users shows it in its cell; the list opened on it keeps it while its
    // marks stay as they opened, and stores the marked users alone once the user changes a mark.
    void keysBeyondTheUsers() {
        TLoadedProgram p(DefaultsWith({u"su1-3,251.+79001112233"_s}));
        QVERIFY(p.Ready());
        auto* grid = p.w->findChild<TStringGrid*>(u"SG_SMSK"_s);
        QVERIFY(grid);
        QCOMPARE(grid->Cells(2, 1), u"3,251"_s);
        QVERIFY(p.OpenAndLeave(u"SG_SMSK"_s, 2, 1, Qt::Key_Escape));
        QCOMPARE(p.w->Device().GetKeySmsKeys(1), (KeySet{3, 251}));
        QCOMPARE(grid->Cells(2, 1), u"3,251"_s);

        grid->setFocus();
        grid->SetCurrentCell(2, 1);
        QTest::keyClick(grid, Qt::Key_Return);
        auto* list = qobject_cast<TSGCheckListBox*>(grid->ColumnEditor(2));
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->CheckedItems(), (std::vector<int>{3}));
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Space); // marks user 1
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(p.w->Device().GetKeySmsKeys(1), (KeySet{1, 3}));
        QCOMPARE(grid->Cells(2, 1), u"1,3"_s);
    }

    // A file with a value at an edge in every field, opened, every page shown, saved without an edit: every
    // line comes back as it was, but those the pages normalise, each listed with what it becomes
    // (EdgeNormalisations.h, which `k2mx normalize` follows too).
    void roundTripOfEdgeValues() {
        QFile fixture(QStringLiteral(K2MX_TEST_DATA "/edges.ini"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QStringList loaded = FileLines(fixture.readAll());
        TLoadedProgram p(Cp1251Bytes(loaded.join(u"\r\n"_s) + u"\r\n"_s));
        QVERIFY(p.Ready());
        p.VisitEveryPage();
        const QStringList saved = p.Save();
        QVERIFY(!saved.isEmpty());
        QStringList expected = loaded;
        for (const auto& [utf8Before, utf8After] : EdgeNormalisations()) {
            const QString before = QString::fromStdString(utf8Before), after = QString::fromStdString(utf8After);
            const qsizetype at = expected.indexOf(before);
            QVERIFY2(at >= 0, qPrintable(before));
            expected[at] = after;
        }
        const QStringList heads = Heads(loaded);
        const QStringList written = Picked(saved, heads);
        for (qsizetype i = 0; i < heads.size(); ++i)
            if (written.at(i) != expected.at(i))
                qWarning("%s -> %s", qPrintable(expected.at(i)), qPrintable(written.at(i)));
        QCOMPARE(written, Picked(expected, heads));
    }
};

QTEST_MAIN(TestLoadedValues)
#include "tst_loadedvalues.moc"
