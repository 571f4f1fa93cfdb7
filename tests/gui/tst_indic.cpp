// The Indication page in the running program: captions, limits and hints, the duty message box with its
// greyed period, the buzzer track bar with its level label, the pad labels, editing and unloading (written out
// as the user set it), and the check with each answer of the error dialog.
#include "Filters.h"
#include "Help.h"
#include "PageIndic.h"
#include "PageProgram.h"
#include "Unit_SetColor.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

using namespace Qt::StringLiterals;

namespace {

// Starts the program with the page named "Tab_Indic" and keeps it in `page`; any `setUp` callback
// is handed on to TPageProgram together with the device configuration.
struct TProgram : TPageProgram<TPageIndic> {
    explicit TProgram(const std::function<void(T_Command_DEVICE&)>& setUp = {}) : TPageProgram(u"Tab_Indic"_s, setUp) {}
    // Lists the caption, unit label, edit and up-down of the period row, which the duty check box
    // enables and disables together. Both dutyOffRoundTrip and padLabels check this.
    QList<QWidget*> PeriodRow() const {
        return {page->L_Indic_DutyDelay, page->L_Indic_DutyDelayUnit, page->E_Indic_DutyDelay,
                page->UD_Indic_DutyDelay};
    }
};

} // namespace

class TestIndic : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and closes popups one by one until none is active, so a list
    // left open by one test cannot take the input of the next.
    void cleanup() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // The captions are compared verbatim, with their trailing spaces and padding, so any change to
    // the page text fails here.
    void captionsLimitsAndHints() {
        TProgram p;
        QVERIFY(p.Ready());
        TPageIndic* g = p.page;
        QCOMPARE(g->findChild<QGroupBox*>(u"GB_Indic_Duty"_s)->title(),
                 u"Параметры формирования сообщения \"Дежурный режим\" "_s);
        QCOMPARE(g->findChild<QGroupBox*>(u"GB_Indic_Signal"_s)->title(), u"Индикация и сигнализация "_s);
        QCOMPARE(g->L_Indic_DutyActive->text(), u"Функция формирования сообщения активна                 :"_s);
        QCOMPARE(g->L_Indic_DutyDelay->text(), u"Периодичность формирования сообщений (1-48)        :"_s);
        QCOMPARE(g->L_Indic_DutyDelayUnit->text(), u" часов"_s);
        QCOMPARE(g->L_Indic_ExtIndic->text(), u"Время работы выносного индикатора  (1..999 )"_s);
        QCOMPARE(g->L_Indic_ExtIndicUnit->text(), u" секунд"_s);
        QCOMPARE(g->L_Indic_IntZummer->text(), u"Уровень громкости встроенного зуммера (0..4)"_s);
        QCOMPARE(g->L_Indic_ExtZumm->text(), u"Внешний зуммер включен"_s);
        QVERIFY(g->CB_Indic_DutyActive->text().isEmpty());
        QVERIFY(g->CB_Indic_ExtZumm->text().isEmpty());
        // Each edit's length limit fits the digits of its range: 2 for 48 and 3 for 999.
        QCOMPARE(g->E_Indic_DutyDelay->maxLength(), 2);
        QCOMPARE(g->E_Indic_ExtIndic->maxLength(), 3);
        // Both edits filter keystrokes and changed text alike, keeping digits only.
        for (QLineEdit* e : {g->E_Indic_DutyDelay, g->E_Indic_ExtIndic}) {
            QCOMPARE(KeyFilterOf(e), std::optional(TEditFilter::EditDigital));
            QCOMPARE(ChangeFilterOf(e), std::optional(TEditFilter::EditDigital));
        }
        QCOMPARE(g->UD_Indic_DutyDelay->Min(), 1);
        QCOMPARE(g->UD_Indic_DutyDelay->Max(), 48);
        QCOMPARE(g->UD_Indic_ExtIndic->Min(), 1);
        QCOMPARE(g->UD_Indic_ExtIndic->Max(), 999);
        QCOMPARE(g->TB_Indic_IntZummer->minimum(), 0);
        QCOMPARE(g->TB_Indic_IntZummer->maximum(), 4);
        QCOMPARE(g->TB_Indic_IntZummer->pageStep(), 1);
        // Each control is paired with the help number HintNumber must report. Labels standing
        // beside a control share its number.
        const std::pair<QWidget*, int> hints[] = {
            {g->CB_Indic_DutyActive, 311},
            {g->L_Indic_DutyActivePad, 311},
            {g->E_Indic_DutyDelay, 312},
            {g->UD_Indic_DutyDelay, 312},
            {g->E_Indic_ExtIndic, 321},
            {g->TB_Indic_IntZummer, 333},
            {g->L_Indic_IntZummer_3, 333},
            {g->CB_Indic_ExtZumm, 334},
            {g->L_Indic_ExtZummPad, 334},
            {g->findChild<QGroupBox*>(u"GB_Indic_Duty"_s), 310},
            {g->findChild<QGroupBox*>(u"GB_Indic_Signal"_s), 320},
        };
        for (const auto& [control, number] : hints) QCOMPARE(HintNumber(control), number);
        // The siren and partition controls exist but are never shown.
        for (QWidget* hidden :
             {static_cast<QWidget*>(g->E_Indic_SirenTime), static_cast<QWidget*>(g->CLB_Indic_SirenParts),
              static_cast<QWidget*>(g->CB_Indic_ExtIndicPart)})
            QVERIFY(!hidden->isVisible());
        // Geometry check: every group box must lie inside the page, and every direct child inside
        // its group box. The failure message names the child that sticks out.
        for (auto* group : g->findChildren<QGroupBox*>()) {
            QVERIFY(g->rect().contains(group->geometry()));
            for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(group->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    // "om" = 0 shows the box unchecked and the default period greyed out, and is saved as 0; checking the box
    // makes the shown period the saved one.
    void dutyOffRoundTrip() {
        // The device starts with the duty message function off (0).
        TProgram p([](T_Command_DEVICE& d) { d.SetDutyMessage(0); });
        QVERIFY(p.Ready());
        QVERIFY(!p.page->CB_Indic_DutyActive->isChecked());
        // Although 0 is stored, the edit and up-down show the period 24.
        QCOMPARE(p.page->E_Indic_DutyDelay->text(), u"24"_s);
        QCOMPARE(p.page->UD_Indic_DutyDelay->Position(), 24);
        for (QWidget* w : p.PeriodRow()) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // Unloading with the box unchecked writes "om-0", not the shown 24.
        p.w->UnLoad_All();
        QCOMPARE(p.Lines({"om-"}), std::vector<std::string>{"om-0"});
        // Checking the box enables the whole period row, and the next unload stores the shown 24.
        QTest::mouseClick(p.page->CB_Indic_DutyActive, Qt::LeftButton);
        for (QWidget* w : p.PeriodRow()) QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        p.w->UnLoad_All();
        QCOMPARE(p.D().GetDutyMessage(), 24);
    }

    // Everything the user sets is written out as set; the level label follows the track bar.
    void editUnloadWrite() {
        TProgram p;
        QVERIFY(p.Ready());
        // In the default configuration the duty box is checked and the buzzer level label reads "
        // (1)".
        QVERIFY(p.page->CB_Indic_DutyActive->isChecked());
        QCOMPARE(p.page->L_Indic_IntZummer_3->text(), u" (1)"_s);
        p.Retype(p.page->E_Indic_DutyDelay, u"6"_s);
        p.Retype(p.page->E_Indic_ExtIndic, u"999"_s);
        p.page->TB_Indic_IntZummer->setFocus();
        // With pageStep 1, two Right presses move the track bar from 1 to 3, and the label follows
        // as " (3)".
        QTest::keyClick(p.page->TB_Indic_IntZummer, Qt::Key_Right);
        QTest::keyClick(p.page->TB_Indic_IntZummer, Qt::Key_Right);
        QCOMPARE(p.page->L_Indic_IntZummer_3->text(), u" (3)"_s);
        // The external buzzer box starts checked here, so this click unchecks it and it is written
        // as "eb-0".
        QTest::mouseClick(p.page->CB_Indic_ExtZumm, Qt::LeftButton);
        p.w->UnLoad_All();
        // The script exists before Check_All runs, so any dialog the check opened would be
        // counted. A count of 0 means the check raised none.
        TModalScript script;
        QVERIFY(p.w->Check_All(false));
        QCOMPARE(script.Answered(), 0);
        // The expected lines follow the order of the prefixes passed to Lines.
        const std::vector<std::string> expected = {"bv-3", "eb-0", "om-6", "el-999"};
        QCOMPARE(p.Lines({"bv-", "eb-", "om-", "el-"}), expected);
    }

    // A checked box with an emptied period stores 0, which passes (the function is then off).
    void emptiedPeriodIsOff() {
        TProgram p;
        QVERIFY(p.Ready());
        // Emptying the edit leaves the duty box checked.
        p.Retype(p.page->E_Indic_DutyDelay, QString());
        p.w->UnLoad_All();
        TModalScript script;
        QVERIFY(p.w->Check_All(false));
        QCOMPARE(script.Answered(), 0);
        // The empty period is stored as 0, the same value the unchecked box gives, so the check
        // raises no dialog.
        QCOMPARE(p.D().GetDutyMessage(), 0);
    }

    // A pad label toggles its box and focuses it, highlighted together; a caption only focuses.
    void padLabels() {
        TProgram p;
        QVERIFY(p.Ready());
        QCheckBox* duty = p.page->CB_Indic_DutyActive;
        // The pad toggles the default-checked box off, moves focus to it and highlights the pad.
        // The period row goes grey as a result.
        QTest::mouseClick(p.page->L_Indic_DutyActivePad, Qt::LeftButton);
        QVERIFY(!duty->isChecked());
        QCOMPARE(p.w->focusWidget(), duty);
        QCOMPARE(ControlBackground(p.page->L_Indic_DutyActivePad), kFocusColour);
        QVERIFY(!p.page->E_Indic_DutyDelay->isEnabled());
        // The caption only moves focus: the external buzzer box stays checked, and the duty pad
        // loses its highlight.
        QTest::mouseClick(p.page->L_Indic_ExtZumm, Qt::LeftButton);
        QCOMPARE(p.w->focusWidget(), p.page->CB_Indic_ExtZumm);
        QVERIFY(p.page->CB_Indic_ExtZumm->isChecked());
        QVERIFY(ControlBackground(p.page->L_Indic_DutyActivePad) != kFocusColour);
        // Unlike the caption, the buzzer pad unchecks the box and takes the highlight.
        QTest::mouseClick(p.page->L_Indic_ExtZummPad, Qt::LeftButton);
        QVERIFY(!p.page->CB_Indic_ExtZumm->isChecked());
        QCOMPARE(ControlBackground(p.page->L_Indic_ExtZummPad), kFocusColour);
        // The page remembers its edits and track bar.
        QTest::mouseClick(p.page->L_Indic_IntZummer, Qt::LeftButton);
        QCOMPARE(p.w->focusWidget(), p.page->TB_Indic_IntZummer);
        // Leaving for page 0 and coming back must return focus to the track bar.
        QCOMPARE(p.w->RememberedFocus(2), p.page->TB_Indic_IntZummer);
        p.w->PagesParam->setCurrentIndex(0);
        p.w->PagesParam->setCurrentWidget(p.page);
        QCOMPARE(p.w->focusWidget(), p.page->TB_Indic_IntZummer);
    }

    // Each row gives the edit to retype and the text typed into it. It also gives the message
    // expected in the dialog, the button pressed ("close" shuts the dialog without one),
    // Check_All's result and the text left in the edit.
    void check_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("recommendation");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("shownAfter");
        const QString duty = u"Период формирования сообщений должен находится в диапазоне 1..48 часов"_s;
        const QString indicator = u"Время работы выносного индикатора должно находится в диапазоне 1..999сек."_s;
        // B_Default puts the default back (24 for the period, 90 for the indicator) and the check
        // passes. B_Cancel or closing the dialog leaves the typed text and fails.
        QTest::newRow("period 49 set default")
            << u"E_Indic_DutyDelay"_s << u"49"_s << duty << u"B_Default"_s << true << u"24"_s;
        QTest::newRow("period 99 fix") << u"E_Indic_DutyDelay"_s << u"99"_s << duty << u"B_Cancel"_s << false
                                       << u"99"_s;
        QTest::newRow("indicator 0 set default")
            << u"E_Indic_ExtIndic"_s << u"0"_s << indicator << u"B_Default"_s << true << u"90"_s;
        QTest::newRow("indicator emptied fix")
            << u"E_Indic_ExtIndic"_s << QString() << indicator << u"B_Cancel"_s << false << QString();
        QTest::newRow("indicator 0 closed")
            << u"E_Indic_ExtIndic"_s << u"0"_s << indicator << u"close"_s << false << u"0"_s;
    }
    void check() {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, recommendation);
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(QString, shownAfter);
        TProgram p;
        QVERIFY(p.Ready());
        auto* field = p.page->findChild<QLineEdit*>(edit);
        p.Retype(field, typed);
        // Another page is made current first, so each answer's effect on the current page can be
        // seen.
        p.w->PagesParam->setCurrentIndex(0);
        // Exactly one dialog, carrying the buttons B_Default and B_Cancel, must appear, and every
        // scripted answer must be used.
        const auto run = p.CheckAnswering({answer});
        QCOMPARE(run.result, result);
        QVERIFY(run.answeredAll);
        QCOMPARE(run.seen.size(), 1);
        const TDialogSeen& seen = run.seen.first();
        QVERIFY2(seen.texts.contains(recommendation), qPrintable(seen.texts.join(u'|')));
        QCOMPARE(seen.buttons, (QStringList{u"B_Default"_s, u"B_Cancel"_s}));
        QCOMPARE(field->text(), shownAfter);
        // On B_Cancel the Indication page comes back with focus in the faulty edit. On B_Default
        // the program stays on page 0.
        if (answer == u"B_Cancel"_s) {
            QCOMPARE(p.w->PagesParam->currentWidget(), p.page);
            // QTRY waits, because focus may arrive only after pending events are processed.
            QTRY_COMPARE(p.w->focusWidget(), field);
        } else {
            QCOMPARE(p.w->PagesParam->currentIndex(), 0);
        }
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because TestIndic is a Q_OBJECT
// declared in this .cpp file.
QTEST_MAIN(TestIndic)
#include "tst_indic.moc"
