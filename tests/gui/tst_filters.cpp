// The six input filters on real line edits: which typed characters each lets through (judged by their
// Windows-1251 code), control characters, keyboard paste, and the cleaning of text pasted from the context
// menu.
#include "Filters.h"
#include "GuiHarness.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const TEditFilter kFilters[] = {TEditFilter::EditTextSpace, TEditFilter::EditText,
                                TEditFilter::EditPhoneNumber, TEditFilter::EditDigital,
                                TEditFilter::EditHex,         TEditFilter::EditHexAndStar};
const char* const kFilterNames[] = {"EditTextSpace", "EditText", "EditPhoneNumber",
                                    "EditDigital",   "EditHex",  "EditHexAndStar"};

// Sends one keystroke that produces `text` (no modifiers), as the keyboard does.
void Type(QWidget* target, const QString& text, Qt::Key key = Qt::Key_unknown) {
    QTest::sendKeyEvent(QTest::Press, target, key, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, key, text, Qt::NoModifier);
}

// Pastes the clipboard through the edit's own context menu.
bool PasteFromContextMenu(QLineEdit* edit) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 2000))
        return false;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* paste = nullptr;
    for (QAction* a : menu->actions()) // the menu's untranslated "&Paste" entry
        if (a->objectName() == u"edit-paste"_s || a->text().startsWith(u"&Paste"_s)) paste = a;
    if (!paste || !paste->isEnabled()) return false;
    paste->trigger();
    menu->close();
    return true;
}

struct TEditWindow {
    QWidget window;
    QLineEdit* edit;
    TEditWindow() : edit(new QLineEdit(&window)) {
        window.resize(300, 60);
        edit->setGeometry(10, 10, 280, 30);
        window.show();
        window.activateWindow();
        edit->setFocus();
    }
    bool Ready() { return QTest::qWaitForWindowActive(&window); }
};

} // namespace

class TestFilters : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // One row per character; `accepted` holds one mark per filter in the order EditTextSpace, EditText,
    // EditPhoneNumber, EditDigital, EditHex, EditHexAndStar.
    void keyFilter_data() {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<QString>("accepted");
        const QList<std::pair<const char*, std::pair<QString, QString>>> rows = {
            {"digit 0", {u"0"_s, u"111111"_s}},
            {"digit 9", {u"9"_s, u"111111"_s}},
            {"A", {u"A"_s, u"110011"_s}},
            {"F", {u"F"_s, u"110011"_s}},
            {"f", {u"f"_s, u"110011"_s}},
            {"G", {u"G"_s, u"110000"_s}},
            {"z", {u"z"_s, u"110000"_s}},
            {"[ 0x5B", {u"["_s, u"110000"_s}},
            {"` 0x60", {u"`"_s, u"110000"_s}},
            {"space", {u" "_s, u"100000"_s}},
            {"Cyrillic A 0xC0", {u"А"_s, u"110000"_s}},
            {"Cyrillic ya 0xFF", {u"я"_s, u"110000"_s}},
            {"Yo 0xA8", {u"Ё"_s, u"010000"_s}},
            {"yo 0xB8", {u"ё"_s, u"010000"_s}},
            {"{ 0x7B", {u"{"_s, u"010000"_s}},
            {"~ 0x7E", {u"~"_s, u"010000"_s}},
            {"euro 0x88", {u"€"_s, u"010000"_s}},
            {"numero 0xB9", {u"№"_s, u"010000"_s}},
            {"#", {u"#"_s, u"001000"_s}},
            {"*", {u"*"_s, u"001001"_s}},
            {"+", {u"+"_s, u"001000"_s}},
            {"-", {u"-"_s, u"000000"_s}},
            {"@ 0x40", {u"@"_s, u"000000"_s}},
            {"! 0x21", {u"!"_s, u"000000"_s}},
            {"a umlaut, not in the code page", {u"ä"_s, u"000000"_s}},
            {"CJK, not in the code page", {u"中"_s, u"000000"_s}},
            {"outside the BMP", {u"😀"_s, u"000000"_s}},
            {"Ctrl+V character 0x16", {QString(QChar(0x16)), u"000000"_s}},
            {"Ctrl+C character 0x03", {QString(QChar(0x03)), u"000000"_s}},
            {"Ctrl+X character 0x18", {QString(QChar(0x18)), u"000000"_s}},
        };
        for (const auto& [name, row] : rows)
            QTest::newRow(name) << row.first << row.second;
    }
    void keyFilter() {
        QFETCH(QString, ch);
        QFETCH(QString, accepted);
        TEditWindow w;
        QVERIFY(w.Ready());
        for (int f = 0; f < 6; ++f) {
            SetKeyFilter(w.edit, kFilters[f]);
            w.edit->clear();
            Type(w.edit, ch);
            const QString expected = accepted[f] == u'1' ? ch : QString();
            QVERIFY2(w.edit->text() == expected,
                     qPrintable(QString::fromLatin1(kFilterNames[f]) + u": got \""_s + w.edit->text() + u'"'));
        }
    }

    // Backspace passes every filter; Enter still reaches the edit.
    void backspaceAndEnter() {
        TEditWindow w;
        QVERIFY(w.Ready());
        SetEditFilter(w.edit, TEditFilter::EditDigital);
        TypeText(w.edit, u"123"_s);
        QTest::keyClick(w.edit, Qt::Key_Backspace);
        QCOMPARE(w.edit->text(), u"12"_s);
        QSignalSpy enter(w.edit, &QLineEdit::returnPressed);
        QTest::keyClick(w.edit, Qt::Key_Return);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(w.edit->text(), u"12"_s);
    }

    // Text pasted from the context menu is cleaned by the change filter; the caret goes to the end.
    void pasteFromContextMenu_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("phone") << 2 << QString() << u"+7 (900) 000-00-01"_s << u"+79000000001"_s;
        QTest::newRow("phone with # and *") << 2 << QString() << u"*#1 2"_s << u"*#12"_s;
        QTest::newRow("digits") << 3 << u"5"_s << u"12 34x"_s << u"51234"_s;
        QTest::newRow("text with spaces") << 0 << QString() << u"Зона №1 Ёж"_s << u"Зона 1 ж"_s;
        QTest::newRow("text") << 1 << QString() << u"a b-c Ё"_s << u"abcЁ"_s;
        QTest::newRow("hex") << 4 << QString() << u"0x1F g"_s << u"01F"_s;
        QTest::newRow("hex and star") << 5 << QString() << u"*12 ab"_s << u"*12ab"_s;
        QTest::newRow("nothing to clean") << 3 << QString() << u"42"_s << u"42"_s;
    }
    void pasteFromContextMenu() {
        QFETCH(int, filter);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        TEditWindow w;
        QVERIFY(w.Ready());
        SetEditFilter(w.edit, kFilters[filter]);
        w.edit->setText(before);
        QApplication::clipboard()->setText(pasted);
        QVERIFY(PasteFromContextMenu(w.edit));
        QCOMPARE(w.edit->text(), expected);
        QCOMPARE(w.edit->cursorPosition(), int(expected.size()));
    }

    // After every change of a cleaned field the caret goes after the last character, also when nothing had
    // to be removed; a field with a key filter only keeps its caret where the typing left it.
    void caretAfterAChange_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("cleaned");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        QTest::newRow("digits, typed in the middle") << 3 << true << int(Qt::Key_unknown) << u"5"_s << u"1523"_s << 4;
        QTest::newRow("phone, typed in the middle") << 2 << true << int(Qt::Key_unknown) << u"+"_s << u"1+23"_s << 4;
        QTest::newRow("digits, backspace in the middle")
            << 3 << true << int(Qt::Key_Backspace) << QString() << u"23"_s << 2;
        QTest::newRow("key filter only, typed in the middle")
            << 1 << false << int(Qt::Key_unknown) << u"5"_s << u"1523"_s << 2;
    }
    void caretAfterAChange() {
        QFETCH(int, filter);
        QFETCH(bool, cleaned);
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        TEditWindow w;
        QVERIFY(w.Ready());
        if (cleaned)
            SetEditFilter(w.edit, kFilters[filter]);
        else
            SetKeyFilter(w.edit, kFilters[filter]);
        w.edit->setText(u"123"_s);
        w.edit->setCursorPosition(1);
        if (key == Qt::Key_Backspace)
            QTest::keyClick(w.edit, Qt::Key_Backspace);
        else
            Type(w.edit, typed);
        QCOMPARE(w.edit->text(), expected);
        QCOMPARE(w.edit->cursorPosition(), caret);
    }

    // Ctrl+V types the clipboard: refused characters are left out, also where no change filter cleans.
    void pasteByKeyboard() {
        TEditWindow w;
        QVERIFY(w.Ready());
        SetKeyFilter(w.edit, TEditFilter::EditText);
        QApplication::clipboard()->setText(u"ab c-d\n"_s);
        QTest::keyClick(w.edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.edit->text(), u"abcd"_s);
        QTest::keyClick(w.edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(w.edit->text(), u"abcdabcd"_s);
        // Other shortcuts keep their meaning.
        QTest::keyClick(w.edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.edit->selectedText(), u"abcdabcd"_s);
    }

    // A second key filter replaces the first (the users grid turns EditHex into EditHexAndStar).
    void replacingAFilter() {
        TEditWindow w;
        QVERIFY(w.Ready());
        SetKeyFilter(w.edit, TEditFilter::EditHex);
        TypeText(w.edit, u"*a"_s);
        QCOMPARE(w.edit->text(), u"a"_s);
        SetKeyFilter(w.edit, TEditFilter::EditHexAndStar);
        QCOMPARE(KeyFilterOf(w.edit), std::optional(TEditFilter::EditHexAndStar));
        QCOMPARE(ChangeFilterOf(w.edit), std::nullopt);
        TypeText(w.edit, u"*"_s);
        QCOMPARE(w.edit->text(), u"a*"_s);
    }
};

QTEST_MAIN(TestFilters)
#include "tst_filters.moc"
