// The error, confirmation and key dialogs: visible buttons, focus, what Enter, Escape, the close box and the
// buttons give, the key field's filter and length, the last accepted key.
#include "FormError.h"
#include "FormOk.h"
#include "FormSetKeyFile.h"
#include "GuiHarness.h"
#include "Unit_SetColor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

enum class TErrorSetup { PageCheck, PageCheckWithDefault, NoticeContinue, FileErrorFix };

// How a test answers a dialog: a key, the close box, or a click on a named button.
TModalScript& Answer(TModalScript& script, const QString& how) {
    if (how == QLatin1String("Enter")) return script.Key(Qt::Key_Return);
    if (how == QLatin1String("Escape")) return script.Key(Qt::Key_Escape);
    if (how == QLatin1String("close box")) return script.Close();
    return script.Click(how);
}

} // namespace

Q_DECLARE_METATYPE(TErrorSetup)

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
};

void TestDialogs::errorDialog_data() {
    QTest::addColumn<TErrorSetup>("setup");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("result");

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
    switch (setup) {
    case TErrorSetup::PageCheck:
        dialog.SetErrorContinue(QStringLiteral("Заголовок"), QStringLiteral("Совет"), false);
        break;
    case TErrorSetup::PageCheckWithDefault:
        dialog.SetErrorContinue(QStringLiteral("Заголовок"), QStringLiteral("Совет"), true);
        break;
    case TErrorSetup::NoticeContinue:
        dialog.SetMessages(QStringLiteral("Заголовок"), QStringLiteral("Совет"), false, true);
        break;
    case TErrorSetup::FileErrorFix:
        dialog.SetMessages(QStringLiteral("Заголовок"), QStringLiteral("Совет"), true, false);
        break;
    }
    TModalScript script;
    Answer(script, answer);
    const int got = dialog.exec();

    QVERIFY(script.Finished());
    const TDialogSeen& seen = script.Seen().first();
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.focus, focus);
    QCOMPARE(seen.texts, (QStringList{"Ошибка:", "Заголовок", "Рекомендация:", "Совет"}));
    QCOMPARE(got, result);
}

void TestDialogs::errorDialogLook() {
    TFormErrorMessage dialog;
    dialog.SetMessages(QStringLiteral("a"), QStringLiteral("b"), true, true);
    TModalScript script;
    QColor background;
    QString captionFix;
    QColor fixFace;
    script.Then([&](QWidget* d) {
        background = d->palette().color(QPalette::Window);
        auto* fix = d->findChild<QPushButton*>(QStringLiteral("B_Cancel"));
        captionFix = PaintedCaption(fix);
        // The focused button's face is yellow inside its 2-pixel frame.
        const QImage face = fix->icon().pixmap(fix->iconSize()).toImage();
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
    QCOMPARE(dialog.B_Cancel->text(), QString());
    QCOMPARE(dialog.L_Error->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(dialog.ST_Recomendation->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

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
    dialog.SetMessages(QStringLiteral("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"),
                       QStringLiteral("(все введённые значения параметров будут потеряны)"), !withRefuse);
    dialog.SetMessages(QStringLiteral("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"),
                       QStringLiteral("(все введённые значения параметров будут потеряны)"), withRefuse);
    TModalScript script;
    Answer(script, answer);
    QCOMPARE(dialog.exec(), result);

    const TDialogSeen& seen = script.Seen().first();
    QCOMPARE(seen.focus, QStringLiteral("BitBtnContinue"));
    QCOMPARE(seen.buttons,
             (withRefuse ? QStringList{"BitBtnCancel", "BitBtnContinue"} : QStringList{"BitBtnContinue"}));
    QCOMPARE(dialog.BitBtnContinue->x(), continueLeft);
    QCOMPARE(dialog.BitBtnCancel->x(), 48);
    QCOMPARE(dialog.size(), QSize(617, 282));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0, 255, 0));
}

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
    QCOMPARE(dialog.EditKEYConfig->text(), QStringLiteral("2"));

    // Enter in the field accepts.
    TModalScript third;
    third.Key(Qt::Key_Return);
    QCOMPARE(dialog.exec(), int(mrOk));
    QCOMPARE(dialog.LastKey(), QStringLiteral("2"));
    QCOMPARE(PaintedCaption(dialog.BtnOK), QStringLiteral("Применить"));
    QCOMPARE(PaintedCaption(dialog.BtnCancel), QStringLiteral("Отказаться"));
    QCOMPARE(dialog.width(), 780);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
