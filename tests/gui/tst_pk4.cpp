// The IP/UDP page in the running program: its controls, the identifier and key edits (shown grouped, stored
// bare, blanks filled with "0" when left), key generation and the standard key, the session numbers with
// their spin buttons, the check with each answer of the error dialog, and the lines written after editing.
#include "GuiHarness.h"
#include "Help.h"
#include "PagePK4.h"
#include "PageProgram.h"
#include "Unit_SetColor.h"
#include "UpDown.h"

#include "PK4Checks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

struct TProgram : TPageProgram<TPagePK4> {
    // Opens the program on the page named "Tab_PK4"; setUp fills the device record whose values
    // the page then shows, as redrawAndUnload checks.
    explicit TProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {}) : TPageProgram(u"Tab_PK4"_s, setUp) {}
    // Clicks into `edit` at its first position and types `text` over what is there.
    void TypeOver(QLineEdit* edit, const QString& text) {
        // Clicks 4 px in from the left at mid-height, on the first character cell; a failing
        // QVERIFY here returns from TypeOver only, but the failure is still recorded.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
        QVERIFY(edit->hasFocus());
        // The cursor is set to 0 after the click, so typing overwrites the mask from its first
        // position.
        edit->setCursorPosition(0);
        TypeText(edit, text);
    }
    // Select all and Backspace empty the edit first, so the typed text does not mix with the old
    // value.
    void Replace(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TypeText(edit, text);
    }
    // Moves focus to a button, so the edit that had the focus sees focus leave and handles
    // leaving.
    void Leave() { page->B_PK4_KeyClear->setFocus(); }
    // The key edits in order 1 to 4, matching GetPacketKey(1) to GetPacketKey(4).
    QList<QLineEdit*> Keys() const { return {page->E_PK4_Key1, page->E_PK4_Key2, page->E_PK4_Key3, page->E_PK4_Key4}; }
};

// The widest child of `group` must lie inside it: nothing is clipped.
void VerifyInside(QWidget* group) {
    // Only direct children are checked; labels must also be at least as wide as their size hint,
    // so their text is not cut.
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* label = qobject_cast<QLabel*>(child))
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        QVERIFY2(group->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
}

} // namespace

class TestPK4 : public QObject {
    Q_OBJECT

private slots:
    void controls() {
        TProgram p;
        QVERIFY(p.Ready());
        TPagePK4* page = p.page;
        QCOMPARE(p.w->PagesParam->tabText(p.w->PagesParam->indexOf(page)), u"IP/UDP"_s);
        // In a Qt input mask ">" upper-cases, "h" takes an optional hex digit and ";0" shows
        // blanks as '0'; 12 digits and 2 dashes give maxLength 14.
        QCOMPARE(page->E_PK4_Ident->inputMask(), u">hhhh-hhhh-hhhh;0"_s);
        QCOMPARE(page->E_PK4_Ident->maxLength(), 14);
        for (QLineEdit* key : p.Keys()) {
            // Eight pairs of hex digits with seven dashes: 16 digits, 23 characters.
            QCOMPARE(key->inputMask(), u">hh-hh-hh-hh-hh-hh-hh-hh;0"_s);
            QCOMPARE(key->maxLength(), 23);
            QCOMPARE(HintNumber(key), 1112);
        }
        QCOMPARE(page->GB_PK4_Ident->title(), u"Параметры идентификации:"_s);
        QCOMPARE(page->GB_PK4_Session->title(), u"Параметры сеансов связи:"_s);
        QCOMPARE(page->L_PK4_Ident->text(), u"Идентификатор    :"_s);
        QCOMPARE(page->L_PK4_Key->text(), u"Ключ шифрации  :"_s);
        QCOMPARE(page->L_PK4_Duty2->text(), u"тип 2 :"_s);
        QCOMPARE(page->L_PK4_Duty1Unit->text(), u" сек.,"_s);
        // The key buttons: captions from rows 11 and 12 of the main button table, no picture.
        QCOMPARE(ButtonTag(page->B_PK4_KeyGenerate), -11);
        // A negative tag is paired with a painted caption rather than a picture.
        QCOMPARE(ButtonTag(page->B_PK4_KeyClear), -12);
        QCOMPARE(PaintedCaption(page->B_PK4_KeyGenerate), u"Генерация ключа"_s);
        QCOMPARE(PaintedCaption(page->B_PK4_KeyClear), u"Очистка ключа"_s);
        // Each row pairs an edit with its spin: the edit's length, the spin's range, and a hint
        // number shared by both.
        const struct {
            QLineEdit* edit;
            TUpDown* spin;
            int maxLength, minimum, maximum, hint;
        } rows[] = {{page->E_PK4_Duty1, page->UD_PK4_Duty1, 3, 0, 900, 1121},
                    {page->E_PK4_Duty2, page->UD_PK4_Duty2, 3, 0, 900, 1122},
                    {page->E_PK4_Answer, page->UD_PK4_Answer, 2, 5, 60, 1123},
                    {page->E_PK4_NoAnswer, page->UD_PK4_NoAnswer, 2, 1, 99, 1124}};
        // Answer's spin range 5..60 and NoAnswer's 1..99 differ from the check ranges 2..60 and
        // 1..100 in check_data; spinButtons relies on that gap.
        for (const auto& row : rows) {
            QCOMPARE(row.edit->maxLength(), row.maxLength);
            QCOMPARE(row.spin->Associate(), row.edit);
            QCOMPARE(row.spin->Min(), row.minimum);
            QCOMPARE(row.spin->Max(), row.maximum);
            QCOMPARE(HintNumber(row.edit), row.hint);
            QCOMPARE(HintNumber(row.spin), row.hint);
        }
        // Hint numbers of the page, the groups, captions and buttons not covered by the rows
        // above.
        const std::pair<QWidget*, int> hints[] = {{page, 1100},
                                                  {page->GB_PK4_Ident, 1110},
                                                  {page->L_PK4_Ident, 1111},
                                                  {page->E_PK4_Ident, 1111},
                                                  {page->B_PK4_KeyGenerate, 1113},
                                                  {page->B_PK4_KeyClear, 1114},
                                                  {page->GB_PK4_Session, 1120},
                                                  {page->L_PK4_NoAnswer, 1124}};
        for (const auto& [control, number] : hints) QCOMPARE(HintNumber(control), number);
        VerifyInside(page->GB_PK4_Ident);
        VerifyInside(page->GB_PK4_Session);
        // The session group, placed below the identification group, must still lie within the
        // page.
        QVERIFY(page->rect().contains(page->GB_PK4_Session->geometry()));
    }

    // Stored identifier and key parts as shown, and what the next unload stores.
    void redrawAndUnload_data() {
        // The identifier shows right-aligned with '0' blanks in the 4-4-4 grouping and is stored
        // bare; a longer one keeps only its first 12 digits.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("storedAgain");
        // An empty identifier shows as all '0' blanks, and the unload stores twelve zeros.
        QTest::newRow("empty") << QString() << u"0000-0000-0000"_s << u"000000000000"_s;
        QTest::newRow("1F right-aligned") << u"1F"_s << u"0000-0000-001F"_s << u"00000000001F"_s;
        QTest::newRow("zeros inside survive") << u"100200300400"_s << u"1002-0030-0400"_s << u"100200300400"_s;
        // "ABCDEF0123456789" has 16 digits; only the first 12 fit, so it shows as "ABCD-EF01-2345"
        // and is stored as "ABCDEF012345".
        QTest::newRow("longer value cut") << u"ABCDEF0123456789"_s << u"ABCD-EF01-2345"_s << u"ABCDEF012345"_s;
    }
    void redrawAndUnload() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, storedAgain);
        TProgram p([&](T_Command_DEVICE& d) {
            d.SetIdentifier(stored.toStdString());
            // Only key 3 is set; keys 1 and 4 stay unset and show as zero pairs.
            d.SetPacketKey(3, "A0B0C0D0E0F00000");
        });
        QVERIFY(p.Ready());
        QCOMPARE(p.page->E_PK4_Ident->displayText(), shown);
        QCOMPARE(p.page->E_PK4_Key1->displayText(), u"00-00-00-00-00-00-00-00"_s);
        QCOMPARE(p.page->E_PK4_Key3->displayText(), u"A0-B0-C0-D0-E0-F0-00-00"_s);
        // Unload, redraw, unload: the values must survive a full round trip, not only the first
        // unload.
        p.w->UnLoad_All();
        p.w->Redraw_All();
        p.w->UnLoad_All();
        QCOMPARE(QString::fromStdString(p.D().GetIdentifier()), storedAgain);
        QCOMPARE(p.D().GetPacketKey(3), std::string("A0B0C0D0E0F00000"));
        // A key that was never set is still stored as 16 zeros.
        QCOMPARE(p.D().GetPacketKey(4), std::string("0000000000000000"));
    }

    // Typed over the first positions, then left (by Tab, by a click elsewhere, by Enter).
    void typingIdentifierAndKey() {
        // Starting from all F's, typing "12" over the whole selection and pressing Tab gives
        // "1200-0000-0000": the other positions become '0' blanks, not F's.
        TProgram p([](T_Command_DEVICE& d) { d.SetIdentifier("FFFFFFFFFFFF"); });
        QVERIFY(p.Ready());
        p.page->E_PK4_Ident->setFocus();
        p.page->E_PK4_Ident->selectAll();
        TypeText(p.page->E_PK4_Ident, u"12"_s);
        QTest::keyClick(p.page->E_PK4_Ident, Qt::Key_Tab);
        QVERIFY(!p.page->E_PK4_Ident->hasFocus());
        QCOMPARE(p.page->E_PK4_Ident->displayText(), u"1200-0000-0000"_s);

        // Lower-case letters are shown upper-case; other characters are refused.
        p.TypeOver(p.page->E_PK4_Key2, u"ab-1gz0"_s);
        // "ab-1gz0" gives "AB-10": a and b are upper-cased, the dash only meets the separator, 1
        // is taken, g and z are refused, and 0 completes the pair.
        p.Leave();
        QCOMPARE(p.page->E_PK4_Key2->displayText(), u"AB-10-00-00-00-00-00-00"_s);
        p.w->UnLoad_All();
        // Both values are stored without dashes: 12 digits for the identifier, 16 for the key.
        QCOMPARE(p.D().GetIdentifier(), std::string("120000000000"));
        QCOMPARE(p.D().GetPacketKey(2), std::string("AB10000000000000"));
    }

    void generateAndClearKey() {
        TProgram p;
        QVERIFY(p.Ready());
        // Each generated key must be eight upper-case hex pairs joined by dashes.
        const QRegularExpression form(u"^([0-9A-F]{2}-){7}[0-9A-F]{2}$"_s);
        QTest::mouseClick(p.page->B_PK4_KeyGenerate, Qt::LeftButton);
        QStringList first;
        for (QLineEdit* key : p.Keys()) {
            QVERIFY2(form.match(key->displayText()).hasMatch(), qPrintable(key->displayText()));
            first << key->displayText();
        }
        // Four distinct strings in the set mean no two generated keys are equal.
        QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 4);
        QCOMPARE(p.D().GetPacketKey(1), std::string()); // only the edits change until the next unload
        // A second click must produce a different set of keys.
        QTest::mouseClick(p.page->B_PK4_KeyGenerate, Qt::LeftButton);
        QStringList second;
        for (QLineEdit* key : p.Keys()) second << key->displayText();
        QVERIFY(first != second);
        p.w->UnLoad_All();
        // The stored key is the displayed text without its dashes.
        QCOMPARE(QString::fromStdString(p.D().GetPacketKey(4)), QString(second[3]).remove(u'-'));

        // Clearing sets every byte of all four keys to A5.
        QTest::mouseClick(p.page->B_PK4_KeyClear, Qt::LeftButton);
        for (QLineEdit* key : p.Keys()) QCOMPARE(key->displayText(), u"A5-A5-A5-A5-A5-A5-A5-A5"_s);
        p.w->UnLoad_All();
        QCOMPARE(p.D().GetPacketKey(1), std::string("A5A5A5A5A5A5A5A5"));
    }

    // The key buttons take the focus colour on their faces and are remembered as the page's last control.
    void keyButtonFocus() {
        TProgram p;
        QVERIFY(p.Ready());
        QPushButton* b = p.page->B_PK4_KeyClear;
        // The sample point is 3 logical pixels from the top at any screen scale, because the y
        // offset is multiplied by the device pixel ratio.
        auto faceCentre = [b] {
            const QImage face = b->icon().pixmap(b->iconSize()).toImage();
            return face.pixelColor(face.width() / 2, 3 * face.devicePixelRatio());
        };
        auto frame = [b] { return b->icon().pixmap(b->iconSize()).toImage().pixelColor(0, 0); };
        b->setFocus();
        // QTRY_COMPARE retries until the repainted face has the focus colour; pixel (0,0) must be
        // red while the button has focus.
        QTRY_COMPARE(faceCentre(), kFocusColour);
        QCOMPARE(frame(), QColor(Qt::red));
        p.page->E_PK4_Duty1->setFocus();
        QTRY_VERIFY(faceCentre() != kFocusColour);
        // Captions give their field the focus.
        QTest::mouseClick(p.page->L_PK4_Key, Qt::LeftButton);
        // A click on a caption moves focus into its field: the key caption to the first key edit,
        // the type 2 caption to Duty2.
        QVERIFY(p.page->E_PK4_Key1->hasFocus());
        QTest::mouseClick(p.page->L_PK4_Duty2, Qt::LeftButton);
        QVERIFY(p.page->E_PK4_Duty2->hasFocus());
        b->setFocus();
        p.w->PagesParam->setCurrentIndex(0);
        // Switching to page 0 and back must return the focus to the key button that last had it.
        p.w->PagesParam->setCurrentWidget(p.page);
        QTRY_VERIFY(b->hasFocus());
    }

    // The spin buttons step the edit's number within their own range and give the edit the focus; the edit
    // itself takes values the spin cannot reach.
    void spinButtons() {
        // An answer wait of 3 is loaded, below the spin's minimum of 5.
        TProgram p([](T_Command_DEVICE& d) { d.SetAnswerWait(3); });
        QVERIFY(p.Ready());
        QCOMPARE(p.page->E_PK4_Answer->text(), u"3"_s); // shown as loaded, not raised to the spin's 5
        // One up step turns 3 into 6, not 4, and moves the focus into the edit.
        QTest::mouseClick(p.page->UD_PK4_Answer->UpButton(), Qt::LeftButton);
        QVERIFY(p.page->E_PK4_Answer->hasFocus());
        QCOMPARE(p.page->E_PK4_Answer->text(), u"6"_s);
        p.Replace(p.page->E_PK4_NoAnswer, u"99"_s);
        // Up at the spin maximum 99 keeps 99; Down then gives 98.
        QTest::keyClick(p.page->E_PK4_NoAnswer, Qt::Key_Up);
        QCOMPARE(p.page->E_PK4_NoAnswer->text(), u"99"_s);
        QTest::keyClick(p.page->E_PK4_NoAnswer, Qt::Key_Down);
        QCOMPARE(p.page->E_PK4_NoAnswer->text(), u"98"_s);
        // The 'x' is refused, so "1x2" becomes 12, and one down step gives 11.
        p.Replace(p.page->E_PK4_Duty1, u"1x2"_s);
        QCOMPARE(p.page->E_PK4_Duty1->text(), u"12"_s);
        QTest::mouseClick(p.page->UD_PK4_Duty1->DownButton(), Qt::LeftButton);
        QCOMPARE(p.page->E_PK4_Duty1->text(), u"11"_s);
        // 3 is typed back after the spin raised it and is stored as typed, because the value
        // unloaded is the edit's own.
        p.Replace(p.page->E_PK4_Answer, u"3"_s);
        p.w->UnLoad_All();
        QCOMPARE(p.D().GetAnswerWait(), 3);
        QCOMPARE(p.D().GetNoAnswerCount(), 98);
        QCOMPARE(p.D().GetDutyPeriod1(), 11);
        // No steps are queued; Answered() == 0 shows Check_All raised no error dialog.
        TModalScript script;
        QVERIFY(p.w->Check_All(false)); // 3 lies within the descriptor's 2..60
        QCOMPARE(script.Answered(), 0);
    }

    // A value typed outside the descriptor range, each answer of the error dialog.
    void check_data() {
        // Each row gives the edit, the typed value, the dialog answer, the texts the dialog must
        // show, Check_All's result and the edit's text afterwards.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("recommendation");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("shownAfter");
        const QString duty1 = u"Недопустимая величина периода отправки сообщений дежурного режим первого типа (без "
                              u"подтверждения пульта)."_s;
        const QString period = u"Период отправки сообщений может быть задан в диапазоне 10..900 секунд"_s;
        // 5 lies below 10..900; B_Default puts 15 into the edit and the check passes.
        QTest::newRow("period 5, set default")
            << u"E_PK4_Duty1"_s << u"5"_s << u"B_Default"_s << duty1 << period << true << u"15"_s;
        QTest::newRow("period 5, fix") << u"E_PK4_Duty1"_s << u"5"_s << u"B_Cancel"_s << duty1 << period << false
                                       << u"5"_s;
        // Closing the dialog counts like B_Cancel: the check fails and 5 stays.
        QTest::newRow("period 5, close box")
            << u"E_PK4_Duty1"_s << u"5"_s << u"close"_s << duty1 << period << false << u"5"_s;
        // An empty Duty2 edit is rejected and stays empty after B_Cancel.
        QTest::newRow("type 2 empty, fix")
            << u"E_PK4_Duty2"_s << QString() << u"B_Cancel"_s
            << u"Недопустимая величина периода отправки сообщений дежурного режим второго типа (с подтверждением от "
               u"пульта)."_s
            << period << false << QString();
        // 61 lies above 60; B_Default puts 5 into the edit.
        QTest::newRow("answer 61, set default")
            << u"E_PK4_Answer"_s << u"61"_s << u"B_Default"_s
            << u"Недопустимая величина времени ожидания ответа на переданное сообщение."_s
            << u"Время ожидания может быть задано в диапазоне 2..60 секунд"_s << true << u"5"_s;
        // 0 lies below 1..100 and stays after B_Cancel; this check allows 100 although the spin
        // stops at 99.
        QTest::newRow("no answers 0, fix")
            << u"E_PK4_NoAnswer"_s << u"0"_s << u"B_Cancel"_s
            << u"Недопустимая величина числа неответов на переданное сообщение, после которого происходит снижение "
               u"темпа повторов сообщения."_s
            << u"Допустимое число неответов может быть задано в диапазоне 1..100"_s << false << u"0"_s;
    }
    void check() {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, headline);
        QFETCH(QString, recommendation);
        QFETCH(bool, result);
        QFETCH(QString, shownAfter);
        TProgram p;
        QVERIFY(p.Ready());
        // The edit is found by the object name taken from the data row.
        auto* field = p.page->findChild<QLineEdit*>(edit);
        QVERIFY(field);
        p.Replace(field, typed);
        // Page 0 is shown before the check, so the test can see whether the check switches back to
        // this page.
        p.w->PagesParam->setCurrentIndex(0);
        p.w->UnLoad_All();
        TModalScript script;
        p.Answer(script, answer);
        QCOMPARE(p.w->Check_All(false), result);
        // Waits until the queued answer has been used before reading what the dialog showed.
        QTRY_VERIFY(script.Finished());
        QCOMPARE(script.Answered(), 1);
        const TDialogSeen& seen = script.Seen().first();
        QVERIFY(seen.texts.contains(headline));
        QVERIFY(seen.texts.contains(recommendation));
        QCOMPARE(seen.buttons, (QStringList{u"B_Default"_s, u"B_Cancel"_s}));
        QCOMPARE(field->text(), shownAfter);
        // B_Cancel brings the page back with focus in the rejected edit; B_Default leaves page 0
        // current.
        if (answer == u"B_Cancel"_s) {
            QCOMPARE(p.w->PagesParam->currentWidget(), p.page);
            QTRY_COMPARE(p.w->focusWidget(), static_cast<QWidget*>(field));
        } else {
            QCOMPARE(p.w->PagesParam->currentIndex(), 0);
        }
    }

    // Everything edited on the page reaches the written lines.
    void writtenLines() {
        TProgram p;
        QVERIFY(p.Ready());
        p.page->E_PK4_Ident->setFocus();
        p.page->E_PK4_Ident->selectAll();
        // Typed in lower case and written upper case, as "gi-00C0FFEE0042".
        TypeText(p.page->E_PK4_Ident, u"00c0ffee0042"_s);
        // Clearing sets all four keys to A5 pairs before key 4 alone is typed over.
        QTest::mouseClick(p.page->B_PK4_KeyClear, Qt::LeftButton);
        p.TypeOver(p.page->E_PK4_Key4, u"0102030405060708"_s);
        p.Replace(p.page->E_PK4_Duty1, u"900"_s);
        p.Replace(p.page->E_PK4_Duty2, u"10"_s);
        p.Replace(p.page->E_PK4_Answer, u"2"_s);
        p.Replace(p.page->E_PK4_NoAnswer, u"99"_s);
        p.w->UnLoad_All();
        TModalScript script;
        QVERIFY(p.w->Check_All(false));
        const std::vector<std::string> expected = {"gd-900.10",
                                                   "gt-2.99",
                                                   "gi-00C0FFEE0042",
                                                   "gk1-A5A5A5A5A5A5A5A5",
                                                   "gk2-A5A5A5A5A5A5A5A5",
                                                   "gk3-A5A5A5A5A5A5A5A5",
                                                   "gk4-0102030405060708"};
        // Only the written lines with these prefixes are kept; gd- holds both duty periods and gt-
        // holds the answer wait and the no-answer count.
        QCOMPARE(p.Lines({"gd-", "gt-", "gi-", "gk"}), expected);
    }
};

QTEST_MAIN(TestPK4)
#include "tst_pk4.moc"
