// The error, confirmation and key dialogs: visible buttons, focus, what Enter, Escape, the close box and the
// buttons give, the key field's filter and length, the last accepted key.
#include "Form2.h"
#include "FormError.h"
#include "FormOk.h"
#include "FormSetKeyFile.h"
#include "GuiHarness.h"
#include "QtTranslation.h"
#include "StartUp.h"
#include "Unit_SetColor.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Picks the window that titleBars checks. MainWindow takes its own path there: it creates the main
// window without showing it. The other three values each build one dialog that is then shown
// modally.
enum class TTitled { ErrorDialog, Confirmation, KeyDialog, MainWindow };

// Each value maps, in errorDialog, to exactly one setup call: PageCheck and PageCheckWithDefault
// call SetErrorContinue with false and true, while NoticeContinue and FileErrorFix call
// SetMessages with the Continue and Fix buttons.
enum class TErrorSetup { PageCheck, PageCheckWithDefault, NoticeContinue, FileErrorFix };

// How a test answers a dialog: a key, the close box, or a click on a named button.
TModalScript& Answer(TModalScript& script, const QString& how) {
    // Only these three words are special; any other string falls through to Click, so the data
    // rows put button object names such as "B_Cancel" or "BitBtnCancel" in the same answer column.
    if (how == QLatin1String("Enter")) return script.Key(Qt::Key_Return);
    if (how == QLatin1String("Escape")) return script.Key(Qt::Key_Escape);
    if (how == QLatin1String("close box")) return script.Close();
    return script.Click(how);
}

} // namespace

// Without these declarations QTest::addColumn and QFETCH could not carry the two enums in data
// rows.
Q_DECLARE_METATYPE(TErrorSetup)
Q_DECLARE_METATYPE(TTitled)

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void errorDialog_data();
    void errorDialog();
    void errorDialogLook();
    void confirmation_data();
    void confirmation();
    void keyFilter_data();
    void keyFilter();
    void keyDialogResults();
    void titleBars_data();
    void titleBars();
    void qtTextsAreRussian();
    void qtTranslationFound_data();
    void qtTranslationFound();
};

// The columns are the setup, the answer, the visible buttons in order, the object name that has
// focus on opening, and what exec returns. Escape gives mrRetry in the rows that try it, but the
// close box gives mrCancel, so these rows keep the two answers apart.
void TestDialogs::errorDialog_data() {
    QTest::addColumn<TErrorSetup>("setup");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("result");

    // With only B_Cancel listed, a PageCheck row also proves that B_Default is hidden again after
    // the earlier call that showed it.
    const QStringList fix{"B_Cancel"};
    QTest::newRow("check: Enter is retry") << TErrorSetup::PageCheck << "Enter" << fix << "B_Cancel" << int(mrRetry);
    QTest::newRow("check: Escape is retry") << TErrorSetup::PageCheck << "Escape" << fix << "B_Cancel" << int(mrRetry);
    QTest::newRow("check: close box is cancel")
        << TErrorSetup::PageCheck << "close box" << fix << "B_Cancel" << int(mrCancel);
    QTest::newRow("check with default: set default is OK")
        << TErrorSetup::PageCheckWithDefault << "B_Default" << QStringList{"B_Default", "B_Cancel"} << "B_Cancel"
        << int(mrOk);
    QTest::newRow("check with default: Enter is retry")
        << TErrorSetup::PageCheckWithDefault << "Enter" << QStringList{"B_Default", "B_Cancel"} << "B_Cancel"
        << int(mrRetry);
    QTest::newRow("notice: Enter continues")
        << TErrorSetup::NoticeContinue << "Enter" << QStringList{"B_Continue"} << "B_Continue" << int(mrOk);
    QTest::newRow("notice: Escape is retry")
        << TErrorSetup::NoticeContinue << "Escape" << QStringList{"B_Continue"} << "B_Continue" << int(mrRetry);
    // B_Cancel is the button whose painted caption is Исправить, as errorDialogLook checks, so
    // clicking it here gives mrRetry.
    QTest::newRow("file error: click Исправить")
        << TErrorSetup::FileErrorFix << "B_Cancel" << fix << "B_Cancel" << int(mrRetry);
}

void TestDialogs::errorDialog() {
    QFETCH(TErrorSetup, setup);
    QFETCH(QString, answer);
    QFETCH(QStringList, buttons);
    QFETCH(QString, focus);
    QFETCH(int, result);

    TFormErrorMessage dialog;
    // A previous showing with other buttons must not leak into this one.
    dialog.SetErrorContinue(QStringLiteral("x"), QStringLiteral("y"), true);
    // The second call must replace the buttons set by the first one. For example, PageCheck after
    // a call with true must leave only B_Cancel visible.
    switch (setup) {
    case TErrorSetup::PageCheck:
        dialog.SetErrorContinue(QStringLiteral("Заголовок"), QStringLiteral("Совет"), false);
        break;
    case TErrorSetup::PageCheckWithDefault:
        dialog.SetErrorContinue(QStringLiteral("Заголовок"), QStringLiteral("Совет"), true);
        break;
    case TErrorSetup::NoticeContinue:
        dialog.SetMessages(QStringLiteral("Заголовок"), QStringLiteral("Совет"), TErrorButtons::Continue);
        break;
    case TErrorSetup::FileErrorFix:
        dialog.SetMessages(QStringLiteral("Заголовок"), QStringLiteral("Совет"), TErrorButtons::Fix);
        break;
    }
    // The script is prepared before exec because exec blocks until the dialog closes. The answer
    // is given while the dialog is on screen.
    TModalScript script;
    Answer(script, answer);
    const int got = dialog.exec();

    QVERIFY(script.Finished());
    const TDialogSeen& seen = script.Seen().first();
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.focus, focus);
    // The two fixed labels always frame the title and advice passed to the setup, whichever button
    // set is chosen.
    QCOMPARE(seen.texts, (QStringList{"Ошибка:", "Заголовок", "Рекомендация:", "Совет"}));
    QCOMPARE(got, result);
}

void TestDialogs::errorDialogLook() {
    TFormErrorMessage dialog;
    dialog.SetMessages(QStringLiteral("a"), QStringLiteral("b"), TErrorButtons::FixAndContinue);
    TModalScript script;
    QColor background;
    QString captionFix;
    QColor fixFace;
    // Background, caption and button face are read while the dialog is shown, because focus only
    // exists then. Enter on the focused widget then closes the dialog so that exec returns.
    script.Then([&](QWidget* d) {
        background = d->palette().color(QPalette::Window);
        auto* fix = d->findChild<QPushButton*>(QStringLiteral("B_Cancel"));
        captionFix = PaintedCaption(fix);
        // The focused button's face is yellow inside its 2-pixel frame.
        const QImage face = fix->icon().pixmap(fix->iconSize()).toImage();
        // Sampling at width−4 on the middle row stays clear of the frame. For a face 100 pixels
        // wide, x is 96, while the frame takes 98 and 99.
        fixFace = face.pixelColor(face.width() - 4, face.height() / 2);
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    });
    dialog.exec();
    QCOMPARE(dialog.size(), QSize(615, 282));
    QCOMPARE(background, QColor(255, 255, 150));
    QCOMPARE(captionFix, QStringLiteral("Исправить"));
    QCOMPARE(fixFace, kFocusColour);
    QCOMPARE(PaintedCaption(dialog.B_Continue), QStringLiteral("Продолжить"));
    QCOMPARE(PaintedCaption(dialog.B_Default), QStringLiteral("Установить \"по-умолчанию\""));
    // The caption is drawn, not held in text(): text() is empty even though the painted caption
    // read above is Исправить.
    QCOMPARE(dialog.B_Cancel->text(), QString());
    QCOMPARE(dialog.L_Error->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(dialog.ST_Recomendation->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

// continueLeft is the expected x of BitBtnContinue: 328 when the refuse button is also shown, and
// 184 when it is alone. BitBtnCancel stays at x 48 in every row.
void TestDialogs::confirmation_data() {
    QTest::addColumn<bool>("withRefuse");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("continueLeft");

    QTest::newRow("question: Enter confirms") << true << "Enter" << int(mrOk) << 328;
    QTest::newRow("question: Escape refuses") << true << "Escape" << int(mrCancel) << 328;
    QTest::newRow("question: close box refuses") << true << "close box" << int(mrCancel) << 328;
    QTest::newRow("question: Отказаться") << true << "BitBtnCancel" << int(mrCancel) << 328;
    QTest::newRow("notice: Enter") << false << "Enter" << int(mrOk) << 184;
    QTest::newRow("notice: Продолжить") << false << "BitBtnContinue" << int(mrOk) << 184;
}

void TestDialogs::confirmation() {
    QFETCH(bool, withRefuse);
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(int, continueLeft);

    TFormOkMessage dialog;
    // The first call uses the opposite flag, so the second call has to undo its button layout. A
    // true last argument shows BitBtnCancel, as the buttons compared below show.
    dialog.SetMessages(QStringLiteral("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"),
                       QStringLiteral("(все введённые значения параметров будут потеряны)"), !withRefuse);
    dialog.SetMessages(QStringLiteral("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"),
                       QStringLiteral("(все введённые значения параметров будут потеряны)"), withRefuse);
    TModalScript script;
    Answer(script, answer);
    // Unlike the error dialog, Escape and the close box both give mrCancel here.
    QCOMPARE(dialog.exec(), result);

    const TDialogSeen& seen = script.Seen().first();
    // Focus starts on BitBtnContinue whether or not the refuse button is shown.
    QCOMPARE(seen.focus, QStringLiteral("BitBtnContinue"));
    QCOMPARE(seen.buttons,
             (withRefuse ? QStringList{"BitBtnCancel", "BitBtnContinue"} : QStringList{"BitBtnContinue"}));
    QCOMPARE(dialog.BitBtnContinue->x(), continueLeft);
    QCOMPARE(dialog.BitBtnCancel->x(), 48);
    QCOMPARE(dialog.size(), QSize(617, 282));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0, 255, 0));
}

// The rows trace the accepted set. For example, "a!b-c" keeps "abc", while Ё, ё, the signs after z
// and characters without a Windows-1251 code are dropped. A run of 33 K characters keeps 32, so
// the field holds at most 32 characters.
void TestDialogs::keyFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("exclamation mark and hyphen refused") << "a!b-c"
                                                         << "abc";
    QTest::newRow("underscore and the signs between Z and a") << "Z[\\]^_`a"
                                                              << "Z[\\]^_`a";
    QTest::newRow("digits and space") << "0 9"
                                      << "0 9";
    QTest::newRow("Cyrillic letters") << "ЖжАяЮ"
                                      << "ЖжАяЮ";
    QTest::newRow("Ё and ё are outside 192..255") << "ЁёЖ"
                                                  << "Ж";
    QTest::newRow("signs after z refused") << "z{|}~"
                                           << "z";
    QTest::newRow("characters without a Windows-1251 code") << "k€中ł"
                                                            << "k";
    QTest::newRow("33rd character refused") << QString(33, 'K') << QString(32, 'K');
}

void TestDialogs::keyFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    TFormDialogSetKeyConfig dialog;
    TModalScript script;
    QString text;
    QColor fieldColour;
    // Everything runs inside the shown dialog: the field must already have focus when it opens.
    // The results go into locals because they are compared only after Escape has closed the dialog
    // and exec has returned.
    script.Then([&](QWidget* d) {
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("EditKEYConfig"));
        QCOMPARE(d->focusWidget(), field);
        TypeText(field, typed);
        text = field->text();
        fieldColour = ControlBackground(field);
        QTest::keyClick(field, Qt::Key_Escape);
    });
    dialog.exec();
    QVERIFY(script.Finished());
    QCOMPARE(text, kept);
    QCOMPARE(fieldColour, kFocusColour);
}

void TestDialogs::keyDialogResults() {
    // One dialog object is shown three times, so LastKey and the field text carry over between
    // showings.
    TFormDialogSetKeyConfig dialog;
    TModalScript script;
    script.TypeThenClick(QStringLiteral("ключ1"), QStringLiteral("BtnOK"));
    QCOMPARE(dialog.exec(), int(mrOk));
    QCOMPARE(dialog.LastKey(), QStringLiteral("ключ1"));

    // Showing again: the field keeps the key, selected, so typing replaces it; Escape refuses and the last
    // accepted key stays.
    TModalScript again;
    QString shownAgain;
    again.Then([&](QWidget* d) {
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("EditKEYConfig"));
        shownAgain = field->text();
        TypeText(field, QStringLiteral("2"));
        QTest::keyClick(field, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), int(mrCancel));
    QCOMPARE(shownAgain, QStringLiteral("ключ1"));
    QCOMPARE(dialog.LastKey(), QStringLiteral("ключ1"));
    // Escape does not restore the field. The "2" typed in the cancelled showing stays in it, while
    // LastKey keeps "ключ1".
    QCOMPARE(dialog.EditKEYConfig->text(), QStringLiteral("2"));

    // Enter in the field accepts.
    TModalScript third;
    // Enter accepts the "2" left over from the cancelled showing, so LastKey becomes "2" without
    // any new typing.
    third.Key(Qt::Key_Return);
    QCOMPARE(dialog.exec(), int(mrOk));
    QCOMPARE(dialog.LastKey(), QStringLiteral("2"));
    QCOMPARE(PaintedCaption(dialog.BtnOK), QStringLiteral("Применить"));
    QCOMPARE(PaintedCaption(dialog.BtnCancel), QStringLiteral("Отказаться"));
    QCOMPARE(dialog.width(), 780);
}

// The title the platform window gets: the dialogs have none, which must not let the platform show the
// program's name in its place; the main window has its caption from its creation, before the start-up load.
void TestDialogs::titleBars_data() {
    QTest::addColumn<TTitled>("window");
    QTest::addColumn<QString>("title");
    // The expected title is a single space, not an empty string.
    QTest::newRow("error dialog") << TTitled::ErrorDialog << u" "_s;
    QTest::newRow("confirmation dialog") << TTitled::Confirmation << u" "_s;
    QTest::newRow("key dialog") << TTitled::KeyDialog << u" "_s;
    QTest::newRow("main window before the start-up load") << TTitled::MainWindow << kCaptionPrefix;
}

void TestDialogs::titleBars() {
    QFETCH(TTitled, window);
    QFETCH(QString, title);
    if (window == TTitled::MainWindow) {
        // ws lives until the return, so the main window is created and checked inside the
        // temporary workspace.
        TTempWorkspace ws;
        auto w = CreateMainWindow({});
        w->winId(); // the platform window exists before the window is shown
        QVERIFY(w->windowHandle());
        QCOMPARE(w->windowHandle()->title(), title);
        return;
    }
    // At most one of the three assignments matches, because the MainWindow case has already
    // returned. Destroying the dialog through the QDialog pointer relies on QDialog's virtual
    // destructor.
    std::unique_ptr<QDialog> dialog;
    if (window == TTitled::ErrorDialog) dialog = std::make_unique<TFormErrorMessage>();
    if (window == TTitled::Confirmation) dialog = std::make_unique<TFormOkMessage>();
    if (window == TTitled::KeyDialog) dialog = std::make_unique<TFormDialogSetKeyConfig>();
    QString shown;
    TModalScript script;
    script.Then([&](QWidget* d) {
        // The placeholder text makes a missing platform window show up as a readable mismatch
        // instead of a crash.
        shown = d->windowHandle() ? d->windowHandle()->title() : u"<no platform window>"_s;
        QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
    });
    dialog->exec();
    QVERIFY(script.Finished());
    QCOMPARE(shown, title);
}

// After the program's start-up settings, the standard context menu of a field reads in Russian.
void TestDialogs::qtTextsAreRussian() {
    // The start-up settings are applied before the dialog is created, so the field's context menu
    // is built after them.
    SetUpApplication();
    TFormDialogSetKeyConfig dialog;
    QStringList entries;
    TModalScript script;
    script.Then([&](QWidget* d) {
        auto* field = d->findChild<QLineEdit*>(u"EditKEYConfig"_s);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &event);
        // The wait is at most 2000 ms. If no popup appears, entries stays empty, and the QVERIFY2
        // message below then prints the empty list.
        if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000)) {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (QAction* action : menu->actions())
                if (!action->isSeparator()) entries << action->text().section(u'\t', 0, 0);
            menu->close();
        }
        // Closing the menu alone leaves the dialog open; this Escape lets exec return.
        QTest::keyClick(field, Qt::Key_Escape);
    });
    dialog.exec();
    QVERIFY(script.Finished());
    QVERIFY2(entries.contains(u"В&ставить"_s), qPrintable(entries.join(u", "_s)));
    QVERIFY(entries.contains(u"&Копировать"_s));
}

// Where the translation is taken from: beside the program when it carries one, else from Qt's own folder.
void TestDialogs::qtTranslationFound_data() {
    QTest::addColumn<QString>("copyTo"); // where the program folder holds a copy; "-": no program folder
    QTest::addColumn<QString>("expected");
    QTest::newRow("no copy beside the program: Qt's own") << QString() << u"qt"_s;
    QTest::newRow("no program folder: Qt's own") << u"-"_s << u"qt"_s;
    QTest::newRow("translations folder beside the program") << u"translations"_s << u"translations"_s;
    QTest::newRow("the program's own folder") << u"."_s << u"."_s;
}

void TestDialogs::qtTranslationFound() {
    QFETCH(QString, copyTo);
    QFETCH(QString, expected);
    const QString qtFile = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(u"qtbase_ru.qm"_s);
    QVERIFY2(QFile::exists(qtFile), "qtbase_ru.qm is not installed");
    QTemporaryDir program;
    QVERIFY(program.isValid());
    // Only named subfolders get a copy. An empty copyTo leaves the program folder without one, and
    // "-" means no program folder at all.
    if (!copyTo.isEmpty() && copyTo != u"-"_s) {
        QVERIFY(QDir(program.path()).mkpath(copyTo));
        QVERIFY(QFile::copy(qtFile, QDir(program.path()).filePath(copyTo + u"/qtbase_ru.qm"_s)));
    }
    // For "-", an empty path is passed, so only Qt's own translations folder can match.
    const QString found = QtTranslationFile(copyTo == u"-"_s ? QString() : program.path());
    const QString expectedFile =
        expected == u"qt"_s ? qtFile : QDir::cleanPath(QDir(program.path()).filePath(expected + u"/qtbase_ru.qm"_s));
    // Both sides are cleaned so that "." or ".." segments in the found path do not cause a false
    // mismatch.
    QCOMPARE(QDir::cleanPath(found), QDir::cleanPath(expectedFile));
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
