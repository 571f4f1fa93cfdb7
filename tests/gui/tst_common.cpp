// The Common page in the running program: captions, limits and filters of its fields, redraw from a loaded
// file, editing and unloading (written out as the user typed it), the spin buttons, label clicks and focus
// memory, and the check with each answer of the error dialog.
#include "Filters.h"
#include "Help.h"
#include "PageCommon.h"
#include "PageProgram.h"
#include "QtText.h"
#include "UpDown.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Test fixture over TPageProgram for the page opened under the name "Tab_Common". The optional
// setUp callback receives the T_Command_DEVICE; redraw and spinButtons use it to fill the loaded
// configuration before the page shows it.
struct TProgram : TPageProgram<TPageCommon> {
    explicit TProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {})
        : TPageProgram(u"Tab_Common"_s, setUp) {}
    // Finds the edit by object name anywhere under the page. findChild returns null for an unknown
    // name, and most callers dereference the result at once, so the names they pass must exist.
    QLineEdit* Edit(const QString& name) { return page->findChild<QLineEdit*>(name); }
    // Returns null when the field has no spin; fields() relies on that to skip the spin checks for
    // text fields.
    TUpDown* Spin(const QString& name) { return page->findChild<TUpDown*>(name); }
};

} // namespace

// Each test function builds its own TProgram, so no page or descriptor state carries from one test
// to the next.
class TestCommon : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test function. The loop closes popups until none is
    // active, since closing one popup can leave another one active, and a leftover popup would
    // grab input in the next test.
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // Each field: its caption, maximum length, filter and hint; each numeric field its initial text and spin.
    void fields_data() {
        // Holds the name without its prefix; fields() adds E_, L_ and UD_ to reach the edit, its
        // caption and its spin.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("hint");
        // The filters travel through the data table as plain ints and are turned back into
        // TEditFilter in fields().
        const int space = int(TEditFilter::EditTextSpace), text = int(TEditFilter::EditText),
                  phone = int(TEditFilter::EditPhoneNumber), digits = int(TEditFilter::EditDigital);
        // Rows of one kind share their length, filter and hint. Captions are compared exactly, so
        // the padding spaces inside them are part of what is tested.
        QTest::newRow("key") << u"Common_KEY"_s << u"Ключ шифрования конфигурации :"_s << 32 << space << 101;
        QTest::newRow("old key") << u"Common_KEYOld"_s << u"\"Старый\" ключ (для смены ключа):"_s << 32 << space << 102;
        // The password takes at most 5 characters; check_data expects a length other than 5 to
        // fail the check.
        QTest::newRow("password") << u"Common_Password"_s << u"Пароль удаленного управления    :"_s << 5 << text << 103;
        QTest::newRow("phone 1") << u"Common_PhoneNumber1"_s << u"Номер телефона SIM-карты №1:"_s << 16 << phone << 105;
        QTest::newRow("phone 2") << u"Common_PhoneNumber2"_s << u"Номер телефона SIM-карты №2:"_s << 16 << phone << 105;
        QTest::newRow("code 1") << u"Common_BalancePhone1"_s << u"Код запроса баланса SIM-карты №1                 :"_s
                                << 16 << phone << 107;
        QTest::newRow("code 2") << u"Common_BalancePhone2"_s << u"Код запроса баланса SIM-карты №2                 :"_s
                                << 16 << phone << 107;
        // Period and threshold fields take 3 digits, enough for the largest range value, 255.
        QTest::newRow("period 1") << u"Common_BalanceDelay1"_s << u"период опроса баланса SIM-карты №1 (0..48):"_s << 3
                                  << digits << 108;
        QTest::newRow("period 2") << u"Common_BalanceDelay2"_s << u"Период опроса баланса SIM-карты №2 (0..48):"_s << 3
                                  << digits << 108;
        QTest::newRow("threshold 1") << u"Common_BalanceVal1"_s << u"Порог оповещения о низком балансе счета   :"_s << 3
                                     << digits << 109;
        QTest::newRow("threshold 2") << u"Common_BalanceVal2"_s << u"Порог оповещения о низком балансе счета   :"_s << 3
                                     << digits << 109;
    }
    // Each row builds a fresh program and checks one field, its caption label and, when there is
    // one, its spin.
    void fields() {
        QFETCH(QString, edit);
        QFETCH(QString, caption);
        QFETCH(int, maxLength);
        QFETCH(int, filter);
        QFETCH(int, hint);
        TProgram p;
        QVERIFY(p.Ready());
        QLineEdit* e = p.Edit(u"E_"_s + edit);
        QLabel* label = p.page->findChild<QLabel*>(u"L_"_s + edit);
        QVERIFY(e && label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(e->maxLength(), maxLength);
        // Both the key filter and the change filter must be installed and equal the row's filter;
        // a missing filter yields std::nullopt and fails the comparison.
        QCOMPARE(KeyFilterOf(e), std::optional(TEditFilter(filter)));
        QCOMPARE(ChangeFilterOf(e), std::optional(TEditFilter(filter)));
        // The edit and its caption carry the same hint number, so help opens at the same place
        // from either widget.
        QCOMPARE(HintNumber(e), hint);
        QCOMPARE(HintNumber(label), hint);
        // Nothing is cut off: the caption is as wide as its text and ends left of its edit.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));
        // QRect::right() is left + width − 1, so this strict test means that the caption and the
        // edit do not overlap.
        QVERIFY(label->geometry().right() < e->x());
        // Only the period and threshold fields have a spin; for those, the spin shares the hint
        // and is bound to this edit.
        if (TUpDown* spin = p.Spin(u"UD_"_s + edit)) {
            QCOMPARE(HintNumber(spin), hint);
            QCOMPARE(spin->Associate(), e);
        }
    }

    // The group boxes are dereferenced without a null check, so a renamed group crashes the test
    // instead of failing it.
    void groupsAndUnits() {
        TProgram p;
        QVERIFY(p.Ready());
        auto* phones = p.page->findChild<QGroupBox*>(u"GB_Common_Phones"_s);
        auto* balance = p.page->findChild<QGroupBox*>(u"GB_Common_Balance"_s);
        QCOMPARE(phones->title(), u"Номера используемых SIM-карт (для справки, прибором в работе не используются)"_s);
        QCOMPARE(balance->title(), u"Контроль баланса"_s);
        QCOMPARE(HintNumber(phones), 104);
        QCOMPARE(HintNumber(balance), 106);
        // Both SIM slots have the same two unit labels, each starting with two spaces.
        for (int sim : {1, 2}) {
            QCOMPARE(p.page->findChild<QLabel*>(u"L_Common_BalanceDelayUnit%1"_s.arg(sim))->text(), u"  час."_s);
            QCOMPARE(p.page->findChild<QLabel*>(u"L_Common_BalanceValUnit%1"_s.arg(sim))->text(),
                     u"  единиц тарификации"_s);
        }
        // The whole page fits: every group inside the page, every child inside its group.
        for (QGroupBox* group : {phones, balance}) {
            // The group geometry is in the page's coordinates and is tested against page->rect(),
            // so the whole group must lie inside the page.
            QVERIFY(p.page->rect().contains(group->geometry()));
            // Only direct children are taken, so their geometry is in the group's own coordinates
            // and is tested against group->rect(). The message names the child that sticks out.
            for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(group->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    // A loaded file is shown whole, with the spin positions and descriptor ranges; an empty current key in the
    // file was completed with the previous one by the reader.
    void redraw() {
        // Key 1 is left empty and key 2 is set. Threshold 1, delay 2 and code 2 are never set, so
        // the expected values 10, 0 and empty show what the page displays for unset entries.
        TProgram p([](T_Command_DEVICE& d) {
            d.SetFileKey1("");
            d.SetFileKey2(Cp1251FromUtf8("Старый ключ 1"));
            d.SetSmsPassword("Ab9Zz");
            d.SetDevicePhone(1, "+79001234567");
            d.SetDevicePhone(2, "*#123");
            d.SetBalanceDelay(1, 24);
            d.SetBalancePhone(1, "*100#");
            d.SetBalanceThreshold(2, 255);
        });
        QVERIFY(p.Ready());
        // Shows worked values: key 1 shows key 2's text, and threshold 2, set to 255, shows "255".
        const QMap<QString, QString> shown = {
            {u"E_Common_KEY"_s, u"Старый ключ 1"_s},   {u"E_Common_KEYOld"_s, u"Старый ключ 1"_s},
            {u"E_Common_Password"_s, u"Ab9Zz"_s},      {u"E_Common_PhoneNumber1"_s, u"+79001234567"_s},
            {u"E_Common_PhoneNumber2"_s, u"*#123"_s},  {u"E_Common_BalanceDelay1"_s, u"24"_s},
            {u"E_Common_BalancePhone1"_s, u"*100#"_s}, {u"E_Common_BalanceVal1"_s, u"10"_s},
            {u"E_Common_BalanceDelay2"_s, u"0"_s},     {u"E_Common_BalancePhone2"_s, QString()},
            {u"E_Common_BalanceVal2"_s, u"255"_s},
        };
        // QCOMPARE returns from the test at the first mismatch and reports the key's value.
        for (auto it = shown.begin(); it != shown.end(); ++it) QCOMPARE(p.Edit(it.key())->text(), it.value());
        // Periods run from 0 to 48 and thresholds from 1 to 255; each position must match the
        // number shown in its edit (24, 10, 0, 255).
        const struct {
            const char16_t* spin;
            int min, max, position;
        } spins[] = {{u"UD_Common_BalanceDelay1", 0, 48, 24},
                     {u"UD_Common_BalanceVal1", 1, 255, 10},
                     {u"UD_Common_BalanceDelay2", 0, 48, 0},
                     {u"UD_Common_BalanceVal2", 1, 255, 255}};
        for (const auto& s : spins) {
            TUpDown* spin = p.Spin(QString::fromUtf16(s.spin));
            QCOMPARE(spin->Min(), s.min);
            QCOMPARE(spin->Max(), s.max);
            QCOMPARE(spin->Position(), s.position);
        }
    }

    // Every field typed by the user reaches the written configuration as typed (texts untrimmed).
    void editUnloadWrite() {
        TProgram p;
        QVERIFY(p.Ready());
        // The leading and trailing spaces in the key texts check that neither the page nor the
        // descriptor trims them.
        const std::pair<const char16_t*, QString> typed[] = {
            {u"E_Common_KEY", u"Новый ключ "_s},
            {u"E_Common_KEYOld", u" old"_s},
            {u"E_Common_Password", u"Пар12"_s},
            {u"E_Common_PhoneNumber1", u"+79001112233"_s},
            {u"E_Common_PhoneNumber2", u"89161234567"_s},
            {u"E_Common_BalancePhone1", u"*100#"_s},
            {u"E_Common_BalanceDelay1", u"12"_s},
            {u"E_Common_BalanceVal1", u"200"_s},
            {u"E_Common_BalancePhone2", u"#102#"_s},
            {u"E_Common_BalanceDelay2", u"48"_s},
            {u"E_Common_BalanceVal2", u"1"_s},
        };
        for (const auto& [name, text] : typed) p.Retype(p.Edit(QString::fromUtf16(name)), text);
        // UnLoad_All copies the edits into the descriptor before Check_All reads them. The script
        // is created before the check, so any dialog it opens would be counted; valid input must
        // raise none.
        p.w->UnLoad_All();
        TModalScript script;
        QVERIFY(p.w->Check_All(false));
        QCOMPARE(script.Answered(), 0);
        // The keys round-trip through CP1251, and the descriptor keeps the trailing space of
        // "Новый ключ ".
        QCOMPARE(FromCp1251(p.D().GetFileKey1()), u"Новый ключ "_s);
        QCOMPARE(FromCp1251(p.D().GetFileKey2()), u" old"_s);
        // Line returns the written line that starts with the given prefix. The ks1 line ends
        // without the typed trailing space, while ks2 keeps the leading space of " old".
        QCOMPARE(p.Line(u"ks1-"_s), u"ks1-Новый ключ"_s);
        QCOMPARE(p.Line(u"ks2-"_s), u"ks2- old"_s);
        QCOMPARE(p.Line(u"!!-"_s), u"!!-Пар12"_s);
        QCOMPARE(p.Line(u"ph1-"_s), u"ph1-+79001112233"_s);
        QCOMPARE(p.Line(u"ph2-"_s), u"ph2-89161234567"_s);
        // A cb line joins the period and the code with a dot, so 12 and "*100#" give
        // "cb1-12.*100#".
        QCOMPARE(p.Line(u"cb1-"_s), u"cb1-12.*100#"_s);
        QCOMPARE(p.Line(u"cb2-"_s), u"cb2-48.#102#"_s);
        // A ct line holds only the threshold.
        QCOMPARE(p.Line(u"ct1-"_s), u"ct1-200"_s);
        QCOMPARE(p.Line(u"ct2-"_s), u"ct2-1"_s);
    }

    // The input filters drop what the field cannot take; an emptied numeric field stores 0.
    void filtersAndEmptyNumbers() {
        TProgram p;
        QVERIFY(p.Ready());
        // The password filter drops the space and the dot, so "a b.c" becomes "abc".
        p.Retype(p.Edit(u"E_Common_Password"_s), u"a b.c"_s);
        QCOMPARE(p.Edit(u"E_Common_Password"_s)->text(), u"abc"_s);
        // The phone filter keeps "+" and digits and drops spaces, brackets and "-", so "+7 (900)
        // 1-2" becomes "+790012".
        p.Retype(p.Edit(u"E_Common_PhoneNumber1"_s), u"+7 (900) 1-2"_s);
        QCOMPARE(p.Edit(u"E_Common_PhoneNumber1"_s)->text(), u"+790012"_s);
        // The digit filter drops "x"; 42 is not range-checked while it is typed.
        p.Retype(p.Edit(u"E_Common_BalanceDelay1"_s), u"4x2"_s);
        QCOMPARE(p.Edit(u"E_Common_BalanceDelay1"_s)->text(), u"42"_s);
        // Both numeric fields are left empty to see what an empty field stores.
        p.Retype(p.Edit(u"E_Common_BalanceDelay2"_s), QString());
        p.Retype(p.Edit(u"E_Common_BalanceVal2"_s), QString());
        // Only this page is unloaded, with no check. An empty field stores 0, even for the
        // threshold, whose spin minimum is 1.
        p.page->UnLoad_Common();
        QCOMPARE(p.D().GetBalanceDelay(1), 42);
        QCOMPARE(p.D().GetBalanceDelay(2), 0);
        QCOMPARE(p.D().GetBalanceThreshold(2), 0);
    }

    // The arrows step within the spin's range from what the edit holds and give the edit the focus; a typed
    // value beyond the range stays as typed until an arrow is used.
    void spinButtons() {
        // The period starts at 47, one below the spin's maximum of 48, so one up step reaches the
        // limit.
        TProgram p([](T_Command_DEVICE& d) {
            d.SetBalanceDelay(1, 47);
            d.SetBalancePhone(1, "*100#");
        });
        QVERIFY(p.Ready());
        QLineEdit* edit = p.Edit(u"E_Common_BalanceDelay1"_s);
        TUpDown* spin = p.Spin(u"UD_Common_BalanceDelay1"_s);
        // Focus is put elsewhere first, so the later focus check proves that the arrow gave the
        // focus to the edit.
        p.Edit(u"E_Common_KEY"_s)->setFocus();
        QCOMPARE(edit->text(), u"47"_s);
        QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
        QCOMPARE(edit->text(), u"48"_s);
        QCOMPARE(p.w->focusWidget(), edit);
        // A second up click at the maximum leaves the text at 48.
        QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
        QCOMPARE(edit->text(), u"48"_s);
        // Down in the edit steps the value as the spin's down button would.
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(edit->text(), u"47"_s);
        // 99 is beyond the maximum, yet unloading stores it unchanged.
        p.Retype(edit, u"99"_s);
        p.page->UnLoad_Common();
        QCOMPARE(p.D().GetBalanceDelay(1), 99);
        // A down click from 99 gives 47, one below the maximum 48 rather than 98.
        QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
        QCOMPARE(edit->text(), u"47"_s);
    }

    // A click on a caption or unit label focuses its edit; the page gives the focus back to the last field when
    // it is shown again.
    void labelsAndFocusMemory() {
        TProgram p;
        QVERIFY(p.Ready());
        // Clicking a caption focuses its edit.
        QTest::mouseClick(p.page->findChild<QLabel*>(u"L_Common_Password"_s), Qt::LeftButton);
        QCOMPARE(p.w->focusWidget(), p.Edit(u"E_Common_Password"_s));
        // Unit labels focus their edit too.
        QTest::mouseClick(p.page->findChild<QLabel*>(u"L_Common_BalanceValUnit2"_s), Qt::LeftButton);
        QLineEdit* val2 = p.Edit(u"E_Common_BalanceVal2"_s);
        QCOMPARE(p.w->focusWidget(), val2);
        // The window records the focused field for page index 0.
        QCOMPARE(p.w->RememberedFocus(0), val2);
        // Leaving the page and coming back must restore the focus to the recorded field.
        p.w->PagesParam->setCurrentIndex(1);
        p.w->PagesParam->setCurrentIndex(0);
        QCOMPARE(p.w->focusWidget(), val2);
    }

    // Each failing value: the dialog's texts and buttons, and what each answer does.
    void check_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("shownAfter");
        // The focus column is empty when the fix answer should focus the edited field itself.
        QTest::addColumn<QString>("focus"); // the field "Исправить" focuses, when not the edited one
        // A failing value offers either both the default and the fix buttons, or the fix button
        // alone.
        const QStringList both{u"B_Default"_s, u"B_Cancel"_s}, fix{u"B_Cancel"_s};
        const QString period = u"Недопустимая величина периода проверки баланса"_s;
        const QString code = u"Не заданы команды для выполнения контроля баланса"_s;
        const QString threshold = u"Недопустимая величина порога оповещения о недостаточном балансе"_s;
        const QString password = u"Пароль удаленного управления должен иметь длину 5 символов"_s;
        const QString key = u"Не задан ключ шифрования файла конфигурации"_s;
        // "close" ends the dialog without either button; the check then fails as with the fix
        // answer, but the page is not switched back.
        QTest::newRow("period 1 set default") << u"E_Common_BalanceDelay1"_s << u"99"_s << period << both
                                              << u"B_Default"_s << true << u"0"_s << QString();
        QTest::newRow("period 2 fix") << u"E_Common_BalanceDelay2"_s << u"49"_s << period << both << u"B_Cancel"_s
                                      << false << u"49"_s << QString();
        QTest::newRow("period 1 closed") << u"E_Common_BalanceDelay1"_s << u"99"_s << period << both << u"close"_s
                                         << false << u"99"_s << QString();
        // A nonzero period with no balance code fails on the missing code, and the fix answer
        // focuses that code field rather than the edited period.
        QTest::newRow("code 1 fix") << u"E_Common_BalanceDelay1"_s << u"1"_s << code << fix << u"B_Cancel"_s << false
                                    << u"1"_s << u"E_Common_BalancePhone1"_s;
        QTest::newRow("code 2 fix") << u"E_Common_BalanceDelay2"_s << u"5"_s << code << fix << u"B_Cancel"_s << false
                                    << u"5"_s << u"E_Common_BalancePhone2"_s;
        // Threshold 0 is below the minimum 1; the default answer shows 10 and the check succeeds.
        QTest::newRow("threshold 1 set default") << u"E_Common_BalanceVal1"_s << u"0"_s << threshold << both
                                                 << u"B_Default"_s << true << u"10"_s << QString();
        // An emptied threshold, stored as 0, fails in the same way.
        QTest::newRow("threshold 2 emptied fix") << u"E_Common_BalanceVal2"_s << QString() << threshold << both
                                                 << u"B_Cancel"_s << false << QString() << QString();
        // 256 is one above the maximum 255.
        QTest::newRow("threshold 2 256") << u"E_Common_BalanceVal2"_s << u"256"_s << threshold << both << u"B_Default"_s
                                         << true << u"10"_s << QString();
        // Lengths 4 and 1 both fail against the 5-character rule, with only the fix button on
        // offer.
        QTest::newRow("password 4 fix") << u"E_Common_Password"_s << u"abcd"_s << password << fix << u"B_Cancel"_s
                                        << false << u"abcd"_s << QString();
        QTest::newRow("password 1 closed")
            << u"E_Common_Password"_s << u"1"_s << password << fix << u"close"_s << false << u"1"_s << QString();
        QTest::newRow("key emptied fix") << u"E_Common_KEY"_s << QString() << key << fix << u"B_Cancel"_s << false
                                         << QString() << QString();
    }
    // One failing value per row; the check runs from another page so that the test can see whether
    // the page comes back.
    void check() {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, headline);
        QFETCH(QStringList, buttons);
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(QString, shownAfter);
        QFETCH(QString, focus);
        TProgram p;
        QVERIFY(p.Ready());
        QLineEdit* field = p.Edit(edit);
        p.Retype(field, typed);
        // Moving the focus to another field and showing page index 2 means that focus and page
        // after the check come from the dialog's answer alone.
        QLineEdit* elsewhere = p.Edit(u"E_Common_PhoneNumber1"_s);
        elsewhere->setFocus();
        p.w->PagesParam->setCurrentIndex(2);
        // The script gives the one answer of the row; the single-dialog check below proves that no
        // second failure was reported.
        const auto run = p.CheckAnswering({answer});
        QCOMPARE(run.result, result);
        QVERIFY(run.answeredAll);
        QCOMPARE(run.seen.size(), 1);
        const TDialogSeen& seen = run.seen.first();
        // The message lists every dialog text joined by "|" when the headline is missing.
        QVERIFY2(seen.texts.contains(headline), qPrintable(seen.texts.join(u'|')));
        // The buttons are compared in order.
        QCOMPARE(seen.buttons, buttons);
        // The default answer replaces the text (0 for periods, 10 for thresholds); the other
        // answers leave the typed text.
        QCOMPARE(field->text(), shownAfter);
        // The fix answer brings back the Common page and focuses the failing field. QTRY_COMPARE
        // waits for focus that arrives through the event loop.
        if (answer == u"B_Cancel"_s) {
            QCOMPARE(p.w->PagesParam->currentWidget(), p.page);
            QTRY_COMPARE(p.w->focusWidget(), focus.isEmpty() ? field : p.Edit(focus));
        } else {
            // Any other answer leaves page index 2 shown.
            QCOMPARE(p.w->PagesParam->currentIndex(), 2);
        }
    }

    // The recommendations quote the descriptor ranges; the balance period quotes 1..48 and what 0 means.
    void checkRecommendations() {
        TProgram p;
        QVERIFY(p.Ready());
        // Two values fail at once, period 1 = 99 and threshold 2 = 0, to check the order of the
        // dialogs and their recommendation texts.
        p.Retype(p.Edit(u"E_Common_BalanceDelay1"_s), u"99"_s);
        p.Retype(p.Edit(u"E_Common_BalanceVal2"_s), u"0"_s);
        TModalScript script;
        // The two answers are given in order, one per dialog.
        script.Click(u"B_Default"_s).Click(u"B_Default"_s);
        p.w->UnLoad_All();
        // After both defaults, the check succeeds.
        QVERIFY(p.w->Check_All(false));
        QTRY_VERIFY(script.Finished());
        QCOMPARE(script.Answered(), 2);
        // The period is reported before the threshold.
        QVERIFY(script.Seen()[0].texts.contains(
            u"Период проверки баланса должен находится в диапазоне 1..48 часов, 0 - баланс не проверяется"_s));
        QVERIFY(script.Seen()[1].texts.contains(
            u"Значение порога оповещения должно находится в диапазоне 1..255 единиц тарификации"_s));
        // The defaults are shown (0 and 10) and also written to the descriptor, as
        // GetBalanceThreshold(2) == 10 shows.
        QCOMPARE(p.Edit(u"E_Common_BalanceDelay1"_s)->text(), u"0"_s);
        QCOMPARE(p.Edit(u"E_Common_BalanceVal2"_s)->text(), u"10"_s);
        QCOMPARE(p.D().GetBalanceThreshold(2), 10);
    }
};

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCommon)
#include "tst_common.moc"
