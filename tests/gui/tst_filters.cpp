// The six input filters on real line edits: which typed characters each lets through (judged by their
// Windows-1251 code), control characters, editing keys, and the cleaning of every insertion (typed, pasted,
// dropped) before the maximum length applies; the whole value given to a field with a maximum length.
#include "Filters.h"
#include "GuiHarness.h"
#include "WholeText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const TEditFilter kFilters[] = {TEditFilter::EditTextSpace, TEditFilter::EditText,
                                TEditFilter::EditPhoneNumber, TEditFilter::EditDigital,
                                TEditFilter::EditHex,         TEditFilter::EditHexAndStar,
                                TEditFilter::EditWord,        TEditFilter::EditDottedWord};
const char* const kFilterNames[] = {"EditTextSpace", "EditText", "EditPhoneNumber",
                                    "EditDigital",   "EditHex",  "EditHexAndStar"};

// Sends one keystroke that produces `text` (no modifiers), as the keyboard does.
void Type(QWidget* target, const QString& text, Qt::Key key = Qt::Key_unknown) {
    QTest::sendKeyEvent(QTest::Press, target, key, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, key, text, Qt::NoModifier);
}

// Sends one key event with the text the platform gives it.
void SendKey(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

enum TAction { Delete, ShiftDelete, ContextPaste, CtrlV, ShiftInsert, Drop };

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

Q_DECLARE_METATYPE(TAction)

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

    // Editing keys and every way of inserting text, for every filter kind, on a field set up as the pages and
    // grid editors set theirs up (key filter, with or without the change filter, and a maximum length). Delete
    // and Shift+Delete carry the text the X11 platform gives them ("\x7f"): they keep their meaning. Inserted
    // text is cleaned by the field's set before the maximum length cuts it, also where no change filter runs.
    void editingAndInsertion_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("cleaned");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("before");
        QTest::addColumn<TAction>("action");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("expected");
        const QString none;
        // Delete at the start of the text, after Home.
        QTest::newRow("text with spaces: Delete") << 0 << false << 8 << u"ab"_s << Delete << none << u"b"_s;
        QTest::newRow("text: Delete") << 1 << false << 8 << u"ab"_s << Delete << none << u"b"_s;
        QTest::newRow("phone: Delete") << 2 << true << 16 << u"+7"_s << Delete << none << u"7"_s;
        QTest::newRow("digits: Delete") << 3 << true << 3 << u"90"_s << Delete << none << u"0"_s;
        QTest::newRow("hex: Delete") << 4 << false << 12 << u"AF"_s << Delete << none << u"F"_s;
        QTest::newRow("hex and star: Delete") << 5 << false << 12 << u"*1"_s << Delete << none << u"1"_s;
        QTest::newRow("word: Delete") << 6 << true << 8 << u"a b"_s << Delete << none << u" b"_s;
        QTest::newRow("dotted word: Delete") << 7 << true << 8 << u".b"_s << Delete << none << u"b"_s;
        // Shift+Delete cuts the selection.
        QTest::newRow("digits: Shift+Delete") << 3 << true << 3 << u"90"_s << ShiftDelete << none << QString();
        QTest::newRow("hex: Shift+Delete") << 4 << false << 12 << u"AF"_s << ShiftDelete << none << QString();
        // Pastes and drops, each cleaned before the maximum length applies.
        QTest::newRow("phone: context menu")
            << 2 << true << 16 << none << ContextPaste << u"+7 (900) 000-00-01"_s << u"+79000000001"_s;
        QTest::newRow("phone with # and *: Ctrl+V") << 2 << true << 16 << none << CtrlV << u"*#1 2"_s << u"*#12"_s;
        QTest::newRow("digits: context menu") << 3 << true << 3 << none << ContextPaste << u" 120"_s << u"120"_s;
        QTest::newRow("digits: drop") << 3 << true << 5 << u"5"_s << Drop << u"12 34x"_s << u"51234"_s;
        QTest::newRow("text: context menu") << 1 << false << 8 << none << ContextPaste << u"a.b, c"_s << u"abc"_s;
        QTest::newRow("text: drop") << 1 << false << 8 << none << Drop << u"a.b c-Ё|"_s << u"abcЁ|"_s;
        QTest::newRow("text: Shift+Insert") << 1 << false << 4 << none << ShiftInsert << u"a b-c.de"_s << u"abcd"_s;
        QTest::newRow("text with spaces: context menu")
            << 0 << false << 8 << none << ContextPaste << u"Зона №1, Ёж"_s << u"Зона 1 ж"_s;
        QTest::newRow("hex: drop") << 4 << false << 4 << none << Drop << u"0x1F-2A"_s << u"01F2"_s;
        QTest::newRow("hex and star: context menu") << 5 << false << 3 << none << ContextPaste << u"*1 2"_s << u"*12"_s;
        QTest::newRow("word: context menu") << 6 << true << 6 << none << ContextPaste << u"a.b;c d"_s << u"abc d"_s;
        QTest::newRow("dotted word: drop") << 7 << false << 10 << none << Drop << u"internet.;ru"_s << u"internet.r"_s;
        QTest::newRow("nothing to clean") << 3 << true << 3 << none << ContextPaste << u"42"_s << u"42"_s;
    }
    void editingAndInsertion() {
        QFETCH(int, filter);
        QFETCH(bool, cleaned);
        QFETCH(int, maxLength);
        QFETCH(QString, before);
        QFETCH(TAction, action);
        QFETCH(QString, payload);
        QFETCH(QString, expected);
        TEditWindow w;
        QVERIFY(w.Ready());
        if (cleaned)
            SetEditFilter(w.edit, kFilters[filter]);
        else
            SetKeyFilter(w.edit, kFilters[filter]);
        w.edit->setMaxLength(maxLength);
        w.edit->setText(before);
        QApplication::clipboard()->setText(payload);
        switch (action) {
        case Delete:
            QTest::keyClick(w.edit, Qt::Key_Home);
            SendKey(w.edit, Qt::Key_Delete, u"\x7f"_s);
            break;
        case ShiftDelete:
            w.edit->selectAll();
            SendKey(w.edit, Qt::Key_Delete, u"\x7f"_s, Qt::ShiftModifier);
            QCOMPARE(QApplication::clipboard()->text(), before);
            break;
        case ContextPaste:
            QVERIFY(PasteFromContextMenu(w.edit));
            break;
        case CtrlV:
            SendKey(w.edit, Qt::Key_V, u"\x16"_s, Qt::ControlModifier);
            break;
        case ShiftInsert:
            SendKey(w.edit, Qt::Key_Insert, QString(), Qt::ShiftModifier);
            break;
        case Drop:
            QVERIFY(DropText(w.edit, payload));
            break;
        }
        QCOMPARE(w.edit->text(), expected);
        // The caret stays where the edit left it: at the start after Delete there, after the insertion else.
        QCOMPARE(w.edit->cursorPosition(), action == Delete ? 0 : int(expected.size()));
    }

    // The caret stays where the edit left it, in every kind of filtered field; a change that had characters
    // removed puts it just after what remains of the insertion. A value given to the field keeps the
    // characters the set refuses: typing next to them judges the typed characters alone. `keys`: characters
    // typed one by one; "<" Home, ">" the right arrow, "~" Delete, "\b" Backspace, "^" Ctrl+V of the clipboard "1a2".
    void caretStaysWhereTheEditLeftIt_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("parts"); // "key", "change" or "both"
        QTest::addColumn<QString>("value"); // given to the field before the keys
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        QTest::newRow("time editor: 90, Home, Delete, 4") << 3 << u"both"_s << QString() << u"90<~4"_s << u"40"_s << 1;
        QTest::newRow("key field: Home and three Deletes")
            << 0 << u"both"_s << u"abcdef"_s << u"<~~~"_s << u"def"_s << 0;
        QTest::newRow("phone: typed in the middle") << 2 << u"both"_s << u"123"_s << u"<>+"_s << u"1+23"_s << 2;
        QTest::newRow("digits: Backspace in the middle")
            << 3 << u"both"_s << u"1234"_s << u"<~~5\b6"_s << u"634"_s << 1;
        QTest::newRow("text, key filter only: typed after Home")
            << 1 << u"key"_s << u"bc"_s << u"<a"_s << u"abc"_s << 1;
        QTest::newRow("digits, change filter only: paste cleaned in the middle")
            << 3 << u"change"_s << u"90"_s << u"<~9^"_s << u"9120"_s << 3;
        QTest::newRow("loaded refused characters stay when typing after them")
            << 0 << u"both"_s << u"Ключ-Ёлка,2026"_s << u">!я"_s << u"Ключ-Ёлка,2026я"_s << 15;
        QTest::newRow("loaded refused characters stay when deleting before them")
            << 4 << u"both"_s << u"AxZ"_s << u"<~"_s << u"xZ"_s << 0;
    }
    void caretStaysWhereTheEditLeftIt() {
        QFETCH(int, filter);
        QFETCH(QString, parts);
        QFETCH(QString, value);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(int, caret);
        TEditWindow w;
        QVERIFY(w.Ready());
        if (parts != u"change"_s) SetKeyFilter(w.edit, kFilters[filter]);
        if (parts != u"key"_s) SetChangeFilter(w.edit, kFilters[filter]);
        SetWholeText(w.edit, value);
        QCOMPARE(w.edit->text(), value);
        w.edit->end(false);
        QApplication::clipboard()->setText(u"1a2"_s);
        for (QChar key : keys) {
            if (key == u'<')
                QTest::keyClick(w.edit, Qt::Key_Home);
            else if (key == u'>')
                QTest::keyClick(w.edit, Qt::Key_Right);
            else if (key == u'~')
                SendKey(w.edit, Qt::Key_Delete, u"\x7f"_s);
            else if (key == u'\b')
                QTest::keyClick(w.edit, Qt::Key_Backspace);
            else if (key == u'^')
                SendKey(w.edit, Qt::Key_V, u"\x16"_s, Qt::ControlModifier);
            else
                Type(w.edit, QString(key));
        }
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

    // A value given to a field with SetWholeText shows whole, also beyond the maximum length, and stays whole
    // until the user shortens it; typing and pasting never make it longer. `keys`: characters typed one by
    // one, "\b" for Backspace, "^" for Ctrl+V of the clipboard "9".
    void wholeValueGivenToAField_data() {
        QTest::addColumn<bool>("digitFilter");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("longer value shown whole") << false << u"12345"_s << QString() << u"12345"_s;
        QTest::newRow("typing adds nothing to it") << false << u"12345"_s << u"6"_s << u"12345"_s;
        QTest::newRow("nor does a paste") << true << u"12345"_s << u"^"_s << u"12345"_s;
        QTest::newRow("deleting shortens it down to the limit") << false << u"12345"_s << u"\b\b\b90"_s << u"129"_s;
        QTest::newRow("a shorter value keeps the limit") << true << u"12"_s << u"34"_s << u"123"_s;
    }
    void wholeValueGivenToAField() {
        QFETCH(bool, digitFilter);
        QFETCH(QString, value);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        TEditWindow w;
        QVERIFY(w.Ready());
        if (digitFilter) SetEditFilter(w.edit, TEditFilter::EditDigital);
        w.edit->setMaxLength(3);
        SetWholeText(w.edit, u"ab"_s); // an earlier value must not leave its length behind
        SetWholeText(w.edit, value);
        w.edit->end(false);
        QApplication::clipboard()->setText(u"9"_s);
        for (QChar key : keys) {
            if (key == u'\b')
                QTest::keyClick(w.edit, Qt::Key_Backspace);
            else if (key == u'^')
                QTest::keyClick(w.edit, Qt::Key_V, Qt::ControlModifier);
            else
                Type(w.edit, QString(key));
        }
        QCOMPARE(w.edit->text(), expected);
        QCOMPARE(TypingLimit(w.edit), 3);
        // The next value given to the field is judged against its own maximum length again.
        SetWholeText(w.edit, u"7"_s);
        TypeText(w.edit, u"888"_s);
        QCOMPARE(w.edit->text(), u"788"_s);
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
