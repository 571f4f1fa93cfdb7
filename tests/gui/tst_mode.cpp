// The Mode page in the running program: captions, limits and lists, redraw from a loaded file, the SIM mode
// enabling its rows, the arming-lock box and its remembered value, editing and unloading (written out as the
// user chose), label clicks and focus memory, and the check with each answer of the error dialog.
#include "Filters.h"
#include "Help.h"
#include "PageMode.h"
#include "PageProgram.h"
#include "Unit_SetColor.h"
#include "UpDown.h"

#include "ConfigReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Opens the harness on the Mode tab. `setUp`, an empty function by default, is passed on to
// TPageProgram together with the tab name, so each test can shape the configuration the page is
// drawn from.
struct TProgram : TPageProgram<TPageMode> {
    explicit TProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {}) : TPageProgram(u"Tab_Mode"_s, setUp) {}
    // findChild searches all descendants of the page by object name and gives null when no widget
    // of type T has that name. The tests below build names such as "E_" + name and use the result
    // directly.
    template <class T = QWidget> T* Get(const QString& name) { return page->findChild<T*>(name); }
    QLineEdit* Edit(const QString& name) { return Get<QLineEdit>(name); }
    // Chooses item `index` of a list as a user does: focus, then the keyboard.
    void Choose(QComboBox* list, int index) {
        // Focus comes first, so the list receives the keys and counts as the focused control, as
        // it would for a user.
        list->setFocus(Qt::OtherFocusReason);
        // Home resets the selection to item 0, so `index` is an absolute position. For example,
        // Choose(list, 1) is Home followed by one Down and ends on item 1 whatever was selected
        // before.
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
    }
};

// Collects every item text in order, so a list can be compared whole against an expected
// QStringList.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

} // namespace

// Each slot builds its own TProgram, so no state carries from one test to the next except popups,
// which cleanup closes.
class TestMode : public QObject {
    Q_OBJECT

private slots:
    // Closing one popup can leave another active, so the loop runs until activePopupWidget returns
    // null. Otherwise a popup left by a failed test could take the next test's clicks and keys.
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // The numeric fields: caption, maximum length, filter, spin range and hint.
    void numericFields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        // `hint` is the number HintNumber must report for the label, the edit and the spin alike.
        // In the first row it is 211, with a maximum length of 2 so that "20", the top of the
        // range 1..20, fits.
        QTest::addColumn<int>("hint");
        QTest::newRow("attempts") << u"Mode_SIM_CountConect"_s
                                  << u"Число неудачных попыток связи перед переключением(1..20):"_s << 2 << 1 << 20
                                  << 211;
        QTest::newRow("return delay") << u"Mode_SIMDelay"_s << u"Задержка возврата на основную SIM-карту (1..120):"_s
                                      << 3 << 1 << 120 << 213;
        QTest::newRow("exit delay") << u"Mode_ExitDelay"_s << u"Задержка на выход (1..180):              сек."_s << 3
                                    << 1 << 180 << 223;
    }
    void numericFields() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, maxLength);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, hint);
        TProgram p;
        QVERIFY(p.Ready());
        // The row's name is prefixed with "E_", "L_" and "UD_" to reach the edit, its caption and
        // its spin. For example, "Mode_SIMDelay" becomes E_Mode_SIMDelay, L_Mode_SIMDelay and
        // UD_Mode_SIMDelay.
        QLineEdit* edit = p.Edit(u"E_"_s + name);
        auto* label = p.Get<QLabel>(u"L_"_s + name);
        auto* spin = p.Get<TUpDown>(u"UD_"_s + name);
        QCOMPARE(label->text(), caption);
        QCOMPARE(edit->maxLength(), maxLength);
        // Both the key filter and the change filter must be EditDigital. Wrapping the value in
        // std::optional makes a missing filter fail the comparison instead of matching.
        QCOMPARE(KeyFilterOf(edit), std::optional(TEditFilter::EditDigital));
        QCOMPARE(ChangeFilterOf(edit), std::optional(TEditFilter::EditDigital));
        QCOMPARE(spin->Min(), min);
        QCOMPARE(spin->Max(), max);
        // The spin must be attached to this edit, so stepping it changes the field being tested.
        QCOMPARE(spin->Associate(), edit);
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(edit), static_cast<QWidget*>(spin)})
            QCOMPARE(HintNumber(w), hint);
        // The label must be wide enough to draw its whole caption in its own font, and the spin
        // must start to the right of the edit's right edge.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));
        QVERIFY(spin->geometry().left() > edit->geometry().right());
    }

    // The exit delay's edit and spin stand over the blank run of their caption, clear of the unit.
    void exitDelayInsideItsCaption() {
        TProgram p;
        QVERIFY(p.Ready());
        QLabel* label = p.page->L_Mode_ExitDelay;
        const QFontMetrics metrics = label->fontMetrics();
        // `unitLeft` is where "сек." starts: the caption's width through its run of blanks.
        // `rangeRight` is where "(1..180):" ends. An edit starting after rangeRight and a spin
        // ending before unitLeft both sit over the blanks.
        const int unitLeft = label->x() + metrics.horizontalAdvance(u"Задержка на выход (1..180):              "_s);
        const int rangeRight = label->x() + metrics.horizontalAdvance(u"Задержка на выход (1..180):"_s);
        QVERIFY(p.page->E_Mode_ExitDelay->x() > rangeRight);
        QVERIFY(p.page->UD_Mode_ExitDelay->geometry().right() < unitLeft);
    }

    void captionsListsAndHints() {
        TProgram p;
        QVERIFY(p.Ready());
        // The trailing blank is part of the title the page must show.
        QCOMPARE(p.Get<QGroupBox>(u"GB_Mode_SIM"_s)->title(), u"Режим выбора SIM-карты "_s);
        QCOMPARE(p.Get<QGroupBox>(u"GB_Mode_Guard"_s)->title(), u"Режимы функционирования охранного прибора"_s);
        QCOMPARE(p.Get<QGroupBox>(u"GB_Mode_General"_s)->title(), u"Общие режимы"_s);
        QCOMPARE(p.Get<QLabel>(u"L_Mode_SIMMode"_s)->text(), u"Режим выбора SIM-карты:"_s);
        QCOMPARE(p.page->RB_Mode_SIMSymmetr->text(), u"симметричный"_s);
        QCOMPARE(p.page->RB_Mode_SIMRezerv->text(), u"резервированный"_s);
        QCOMPARE(p.page->L_Mode_SIMDelayUnit->text(), u" мин."_s);
        QCOMPARE(p.page->L_Mode_SIM_Master->text(), u"Основная SIM-карта :"_s);
        QCOMPARE(Items(p.page->CB_Mode_SIM_Master), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(p.page->CB_Mode_UnlockMode->text(),
                 u"При снятии сначала выполняется сброс пожарных шлейфов и сирены"_s);
        QCOMPARE(p.page->CB_Mode_EnterEnable->text(),
                 u"Формировать сообщение \"ВХОД\" при нарушении шлейфа с задержкой"_s);
        QCOMPARE(p.page->CB_Mode_LockNoIP->text(),
                 u"Запрещена постановка на охрану при отсутствии связи по каналу IP/UDP"_s);
        QCOMPARE(p.page->CB_Mode_LogEnable->text(), u"разрешено ведение LOG-файла"_s);
        QCOMPARE(p.page->L_Mode_SMSRule->text(), u"Управление при помощи SMS-команд :"_s);
        QCOMPARE(Items(p.page->CB_Mode_SMSRule),
                 (QStringList{u"запрещено"_s, u"только постановка/снятие"_s, u"полное управление"_s}));
        // Each control paired with the hint number it must report. The main-SIM list expects 0,
        // unlike its caption's 214.
        const std::pair<QWidget*, int> hints[] = {
            {p.Get(u"GB_Mode_SIM"_s), 210},     {p.page->RB_Mode_SIMSymmetr, 212}, {p.page->RB_Mode_SIMRezerv, 212},
            {p.page->L_Mode_SIM_Master, 214},   {p.Get(u"GB_Mode_Guard"_s), 220},  {p.page->CB_Mode_UnlockMode, 221},
            {p.page->CB_Mode_EnterEnable, 222}, {p.page->CB_Mode_LockNoIP, 224},   {p.Get(u"GB_Mode_General"_s), 230},
            {p.page->CB_Mode_LogEnable, 231},   {p.page->CB_Mode_SMSRule, 235},    {p.page->CB_Mode_SIM_Master, 0},
        };
        // Structured binding over the pairs: every control is checked, and the first mismatch is
        // reported.
        for (const auto& [control, number] : hints) QCOMPARE(HintNumber(control), number);
        // Everything lies inside its group, and the groups inside the page.
        for (auto* group : p.page->findChildren<QGroupBox*>()) {
            // A group's geometry is compared with the page's own rect. Only direct children are
            // checked against their group's rect, since geometry is relative to the immediate
            // parent.
            QVERIFY(p.page->rect().contains(group->geometry()));
            for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(group->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    // A filled configuration is shown as loaded; the reserved mode enables its rows.
    void redraw() {
        // SetSimMode(2) is the reserved mode the checks expect. Leading SIM 2 and SMS control 1
        // both show as list index 1. SetKeyDisarm(false) leaves the unlock box clear, and
        // SetSendMode(true) enables the arming-lock box.
        TProgram p([](T_Command_DEVICE& d) {
            d.SetSendAttempts(7);
            d.SetSimMode(2);
            d.SetSimDelay(45);
            d.SetLeadingSim(2);
            d.SetSmsControl(1);
            d.SetKeyDisarm(false);
            d.SetEntryMessage(true);
            d.SetExitDelay(120);
            d.SetArmWithoutGprs(false);
            d.SetSendMode(true);
            d.SetLogFile(false);
        });
        QVERIFY(p.Ready());
        QCOMPARE(p.Edit(u"E_Mode_SIM_CountConect"_s)->text(), u"7"_s);
        QCOMPARE(p.page->UD_Mode_SIM_CountConect->Position(), 7);
        QVERIFY(p.page->RB_Mode_SIMRezerv->isChecked());
        QCOMPARE(p.Edit(u"E_Mode_SIMDelay"_s)->text(), u"45"_s);
        QCOMPARE(p.page->UD_Mode_SIMDelay->Position(), 45);
        for (QWidget* w :
             {static_cast<QWidget*>(p.page->L_Mode_SIMDelay), static_cast<QWidget*>(p.page->E_Mode_SIMDelay),
              static_cast<QWidget*>(p.page->UD_Mode_SIMDelay), static_cast<QWidget*>(p.page->L_Mode_SIM_Master),
              static_cast<QWidget*>(p.page->CB_Mode_SIM_Master)})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(p.page->CB_Mode_SIM_Master->currentIndex(), 1);
        QCOMPARE(p.page->CB_Mode_SMSRule->currentIndex(), 1);
        QVERIFY(!p.page->CB_Mode_UnlockMode->isChecked());
        QVERIFY(p.page->CB_Mode_EnterEnable->isChecked());
        QCOMPARE(p.Edit(u"E_Mode_ExitDelay"_s)->text(), u"120"_s);
        QVERIFY(!p.page->CB_Mode_LockNoIP->isChecked());
        QVERIFY(p.page->CB_Mode_LockNoIP->isEnabled());
        QVERIFY(!p.page->CB_Mode_LogEnable->isChecked());
    }

    // Choosing a mode enables or greys out the return-delay and main-SIM rows.
    void simModeRows() {
        TProgram p;
        QVERIFY(p.Ready());
        // Unlike the redraw test, this includes the delay's unit label, so the whole row must
        // follow the mode.
        const QList<QWidget*> rows = {p.page->L_Mode_SIMDelay,   p.page->E_Mode_SIMDelay,
                                      p.page->UD_Mode_SIMDelay,  p.page->L_Mode_SIMDelayUnit,
                                      p.page->L_Mode_SIM_Master, p.page->CB_Mode_SIM_Master};
        QVERIFY(p.page->RB_Mode_SIMSymmetr->isChecked());
        for (QWidget* w : rows) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QTest::mouseClick(p.page->RB_Mode_SIMRezerv, Qt::LeftButton);
        for (QWidget* w : rows) QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        // Clicking the radio also makes it the focus that RememberedFocus(1) reports.
        QCOMPARE(p.w->RememberedFocus(1), p.page->RB_Mode_SIMRezerv);
        // The mode caption focuses the selected mode.
        p.Edit(u"E_Mode_ExitDelay"_s)->setFocus();
        // Focus is first put on the exit-delay edit, so the caption click has to move it to the
        // checked radio. Left on the reserved radio then checks the symmetric one and greys the
        // rows again.
        QTest::mouseClick(p.Get(u"L_Mode_SIMMode"_s), Qt::LeftButton);
        QCOMPARE(p.w->focusWidget(), p.page->RB_Mode_SIMRezerv);
        QTest::keyClick(p.page->RB_Mode_SIMRezerv, Qt::Key_Left);
        QVERIFY(p.page->RB_Mode_SIMSymmetr->isChecked());
        for (QWidget* w : rows) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }

    // Everything the user sets is written out as chosen.
    void editUnloadWrite() {
        TProgram p;
        QVERIFY(p.Ready());
        // The mouse clicks toggle each box from its default state. The expected "cm-2.100" joins
        // the reserved mode 2 with the typed delay 100, and "ca-12" is the typed attempt count.
        p.Retype(p.Edit(u"E_Mode_SIM_CountConect"_s), u"12"_s);
        QTest::mouseClick(p.page->RB_Mode_SIMRezerv, Qt::LeftButton);
        p.Retype(p.Edit(u"E_Mode_SIMDelay"_s), u"100"_s);
        p.Choose(p.page->CB_Mode_SIM_Master, 1);
        p.Choose(p.page->CB_Mode_SMSRule, 0);
        QTest::mouseClick(p.page->CB_Mode_UnlockMode, Qt::LeftButton);
        QTest::mouseClick(p.page->CB_Mode_EnterEnable, Qt::LeftButton);
        p.Retype(p.Edit(u"E_Mode_ExitDelay"_s), u"33"_s);
        QTest::mouseClick(p.page->CB_Mode_LogEnable, Qt::LeftButton);
        p.w->UnLoad_All();
        // The script is created before Check_All, so any dialog the check opened would be caught.
        // Answered() == 0 shows the check passed without asking anything.
        TModalScript script;
        QVERIFY(p.w->Check_All(false));
        QCOMPARE(script.Answered(), 0);
        const std::vector<std::string> expected = {"cm-2.100", "ca-12", "lf-0", "rc-0",
                                                   "xo-33",    "es-0",  "em-1", "ms-1"};
        QCOMPARE(p.Lines({"cm-", "ca-", "lf-", "rc-", "xo-", "es-", "em-", "ms-"}), expected);
    }

    // In the symmetric mode a return delay of 0 is not checked; the writer leaves it out and it reads back
    // as the default 15.
    void symmetricDelayZero() {
        TProgram p([](T_Command_DEVICE& d) { d.SetSimMode(2); });
        QVERIFY(p.Ready());
        // The 0 is typed while the reserved mode is still selected. Switching to symmetric
        // afterwards means the check skips the delay, and the device keeps the 0.
        p.Retype(p.Edit(u"E_Mode_SIMDelay"_s), u"0"_s);
        QTest::mouseClick(p.page->RB_Mode_SIMSymmetr, Qt::LeftButton);
        p.w->UnLoad_All();
        TModalScript script;
        QVERIFY(p.w->Check_All(false));
        QCOMPARE(script.Answered(), 0);
        QCOMPARE(p.D().GetSimDelay(), 0);
        T_Command_DEVICE reread;
        // Reading the written bytes back gives mode 1 and delay 15: the zero delay is not carried
        // through the file.
        ReadConfigText(reread, ConfigFileBytes(p.D()), "");
        QCOMPARE(reread.GetSimMode(), 1);
        QCOMPARE(reread.GetSimDelay(), 15);
    }

    // The arming-lock box follows whether GPRS is in use; its state is saved either way, a redraw takes "ci"
    // and enabling it again restores the remembered value.
    void armingLock() {
        // With GPRS off, the box is disabled yet checked, and unloading still stores 1.
        TProgram p([](T_Command_DEVICE& d) { d.SetSendMode(false); });
        QVERIFY(p.Ready());
        QCheckBox* box = p.page->CB_Mode_LockNoIP;
        QVERIFY(!box->isEnabled());
        QVERIFY(box->isChecked());
        p.w->UnLoad_All();
        QVERIFY(p.D().GetArmWithoutGprs());

        // A configuration with "ci" = 0 unchecks the box.
        p.D().SetArmWithoutGprs(false);
        // Redraw_All takes the box's state from the device, so the 0 just set clears it.
        p.w->Redraw_All();
        QVERIFY(!box->isChecked());
        p.w->UnLoad_All();
        QVERIFY(!p.D().GetArmWithoutGprs());

        // GPRS switched on: enabled, and checked only if the remembered value is 1.
        p.page->Mode_LockNoIP_GPRS_Enable(true);
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton); // remembered 1
        QVERIFY(box->isChecked());
        p.page->Mode_LockNoIP_GPRS_Enable(false);
        QVERIFY(!box->isEnabled());
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton); // a disabled box ignores the click
        QVERIFY(box->isChecked());
        p.page->Mode_LockNoIP_GPRS_Enable(true);
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton); // remembered 0
        p.page->Mode_LockNoIP_GPRS_Enable(false);
        p.page->Mode_LockNoIP_GPRS_Enable(true);
        QVERIFY(!box->isChecked());
    }

    // List captions take the focus colour with their lists; captions focus their controls.
    void captionsFollowTheirControls() {
        // The reserved mode enables the main-SIM list, so its caption has an enabled control to
        // focus.
        TProgram p([](T_Command_DEVICE& d) { d.SetSimMode(2); });
        QVERIFY(p.Ready());
        QTest::mouseClick(p.page->L_Mode_SMSRule, Qt::LeftButton);
        QCOMPARE(p.w->focusWidget(), p.page->CB_Mode_SMSRule);
        QCOMPARE(ControlBackground(p.page->L_Mode_SMSRule), kFocusColour);
        QTest::mouseClick(p.page->L_Mode_SIM_Master, Qt::LeftButton);
        QCOMPARE(p.w->focusWidget(), p.page->CB_Mode_SIM_Master);
        QCOMPARE(ControlBackground(p.page->L_Mode_SIM_Master), kFocusColour);
        // Only the caption of the focused list keeps the focus colour; the earlier caption loses
        // it.
        QVERIFY(ControlBackground(p.page->L_Mode_SMSRule) != kFocusColour);
        QTest::mouseClick(p.page->L_Mode_ExitDelay, Qt::LeftButton);
        QCOMPARE(p.w->focusWidget(), p.page->E_Mode_ExitDelay);
        QCOMPARE(p.w->RememberedFocus(1), p.page->E_Mode_ExitDelay);
        // Switching to page 0 and back must restore the remembered edit as the focus widget.
        p.w->PagesParam->setCurrentIndex(0);
        p.w->PagesParam->setCurrentWidget(p.page);
        QCOMPARE(p.w->focusWidget(), p.page->E_Mode_ExitDelay);
    }

    // Each failing value: the dialog's texts and buttons, and what each answer does.
    void check_data() {
        // `reserved` picks SIM mode 2, under which the return delay is checked. `answer` is a
        // button name or "close" for the close box. `result` is what Check_All returns, and
        // `shownAfter` is the field text afterwards.
        QTest::addColumn<bool>("reserved");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("recommendation");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("shownAfter");
        const QString attempts = u"Число попыток переключения должно находится в диапазоне 1..20"_s;
        const QString delay = u"Величина задержки должна находится в диапазоне 1..120 минут"_s;
        const QString exit = u"Время на выход может быть задано в диапазоне 1..180 секунд"_s;
        // B_Default writes the default (3, 15 or 90) and returns true. B_Cancel keeps the typed
        // text and returns false. "close" also returns false but leaves page 0 current.
        QTest::newRow("attempts 0 set default")
            << false << u"E_Mode_SIM_CountConect"_s << u"0"_s << attempts << u"B_Default"_s << true << u"3"_s;
        QTest::newRow("attempts 21 fix") << false << u"E_Mode_SIM_CountConect"_s << u"21"_s << attempts << u"B_Cancel"_s
                                         << false << u"21"_s;
        QTest::newRow("attempts emptied closed")
            << false << u"E_Mode_SIM_CountConect"_s << QString() << attempts << u"close"_s << false << QString();
        QTest::newRow("reserved delay 0 fix")
            << true << u"E_Mode_SIMDelay"_s << u"0"_s << delay << u"B_Cancel"_s << false << u"0"_s;
        QTest::newRow("reserved delay 121 set default")
            << true << u"E_Mode_SIMDelay"_s << u"121"_s << delay << u"B_Default"_s << true << u"15"_s;
        QTest::newRow("exit 181 set default")
            << false << u"E_Mode_ExitDelay"_s << u"181"_s << exit << u"B_Default"_s << true << u"90"_s;
        QTest::newRow("exit 0 fix") << false << u"E_Mode_ExitDelay"_s << u"0"_s << exit << u"B_Cancel"_s << false
                                    << u"0"_s;
    }
    void check() {
        QFETCH(bool, reserved);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, recommendation);
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(QString, shownAfter);
        TProgram p([reserved](T_Command_DEVICE& d) { d.SetSimMode(reserved ? 2 : 1); });
        QVERIFY(p.Ready());
        QLineEdit* field = p.Edit(edit);
        p.Retype(field, typed);
        // Focus and the current page are moved elsewhere, so the test can see whether the check
        // brings back the Mode page and the failing field.
        p.page->CB_Mode_LogEnable->setFocus();
        p.w->PagesParam->setCurrentIndex(0);
        // Exactly one dialog is expected; answeredAll together with a seen count of 1 proves no
        // second dialog followed the answer.
        const auto run = p.CheckAnswering({answer});
        QCOMPARE(run.result, result);
        QVERIFY(run.answeredAll);
        QCOMPARE(run.seen.size(), 1);
        const TDialogSeen& seen = run.seen.first();
        QVERIFY2(seen.texts.contains(recommendation), qPrintable(seen.texts.join(u'|')));
        // Buttons are compared by object name, in the dialog's order.
        QCOMPARE(seen.buttons, (QStringList{u"B_Default"_s, u"B_Cancel"_s}));
        QCOMPARE(field->text(), shownAfter);
        // Only B_Cancel returns the user to the page. QTRY waits because focus may arrive after
        // pending events are processed.
        if (answer == u"B_Cancel"_s) {
            QCOMPARE(p.w->PagesParam->currentWidget(), p.page);
            QTRY_COMPARE(p.w->focusWidget(), field);
        } else {
            QCOMPARE(p.w->PagesParam->currentIndex(), 0);
        }
    }
};

// Supplies main, which creates the application and runs each private slot in declaration order,
// calling cleanup after every test function.
QTEST_MAIN(TestMode)
#include "tst_mode.moc"
