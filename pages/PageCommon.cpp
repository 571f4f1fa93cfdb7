/*
 * Builds, fills, stores and checks the Common page. It holds the configuration key and the old
 * key, the remote-control password, two SIM phone numbers and a balance-control block for each
 * SIM. Create_Common and CreateBalanceRows fill the control pointers that Redraw_Common,
 * UnLoad_Common and FieldOf then use, so creation must come first. Redraw converts the
 * configuration's Windows-1251 texts and numbers into the controls, and UnLoad converts them back.
 * Check_Common runs CommonRules, and FieldOf maps a failure to the edit to focus.
 */
#include "PageCommon.h"

#include "PageControls.h"

#include "FocusHooks.h"
#include "Help.h"
#include "QtText.h"
#include "UpDown.h"
#include "WholeText.h"

#include "CommonChecks.h"
#include "ConfigDevice.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A row is 24 px high. Key rows put their edits at x 330, and balance rows put theirs at x 420
// inside their group box.
const int kRowHeight = 24;
const int kKeyEditLeft = 330;
const int kBalanceEditLeft = 420;

QFont FixedBold(QFont font) {
    font.setFamily(QStringLiteral("Courier New"));
    // The TypeWriter hint lets Qt pick another monospace font when Courier New is missing.
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    return font;
}

} // namespace

TPageCommon::TPageCommon(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Common"), QStringLiteral("Общие"), 100, 0, parent) {}

void TPageCommon::Create_Common() {
    const QFont fixed = FixedBold(font());
    auto keyRow = [&](const char* name, const QString& caption, int top, int maxLength, TEditFilter filter, int width,
                      QLabel*& label, QLineEdit*& edit) {
        // The label sits 3 px below the edit's top so its text lines up with the edit's text. The
        // controls are named "L_" and "E_" plus `name` and come back through the reference
        // parameters.
        label = NewLabel(this, QStringLiteral("L_") + QLatin1String(name), caption, QRect(8, top + 3, 300, 18));
        edit = NewEdit(this, QStringLiteral("E_") + QLatin1String(name), QRect(kKeyEditLeft, top, width, kRowHeight),
                       maxLength, filter);
        edit->setFont(fixed);
    };
    // Key rows are 28 px apart (tops 36, 64 and 92). The two keys take up to 32 characters and the
    // password up to 5.
    keyRow("Common_KEY", QStringLiteral("Ключ шифрования конфигурации :"), 36, 32, TEditFilter::EditTextSpace, 400,
           L_Common_KEY, E_Common_KEY);
    keyRow("Common_KEYOld", QStringLiteral("\"Старый\" ключ (для смены ключа):"), 64, 32, TEditFilter::EditTextSpace,
           400, L_Common_KEYOld, E_Common_KEYOld);
    keyRow("Common_Password", QStringLiteral("Пароль удаленного управления    :"), 92, 5, TEditFilter::EditText, 80,
           L_Common_Password, E_Common_Password);

    GB_Common_Phones = new QGroupBox(
        QStringLiteral("Номера используемых SIM-карт (для справки, прибором в работе не используются)"), this);
    GB_Common_Phones->setObjectName(QStringLiteral("GB_Common_Phones"));
    // The group starts at y 122, just below the password row, which ends at 92 + 24 = 116.
    GB_Common_Phones->setGeometry(8, 122, 761, 84);
    auto phoneRow = [&](int sim, QLabel*& label, QLineEdit*& edit) {
        // SIM 1's row is at y 22 and SIM 2's at y 50 in the group. The edit's x of 330 - 8 = 322
        // is relative to the group, which itself starts at x 8, so it lines up with the key edits
        // at page x 330.
        const int top = 22 + (sim - 1) * 28;
        label = NewLabel(GB_Common_Phones, QStringLiteral("L_Common_PhoneNumber%1").arg(sim),
                         QStringLiteral("Номер телефона SIM-карты №%1:").arg(sim), QRect(10, top + 3, 300, 18));
        edit = NewEdit(GB_Common_Phones, QStringLiteral("E_Common_PhoneNumber%1").arg(sim),
                       QRect(kKeyEditLeft - 8, top, 180, kRowHeight), 16, TEditFilter::EditPhoneNumber);
        edit->setFont(fixed);
    };
    phoneRow(1, L_Common_PhoneNumber1, E_Common_PhoneNumber1);
    phoneRow(2, L_Common_PhoneNumber2, E_Common_PhoneNumber2);

    GB_Common_Balance = new QGroupBox(QStringLiteral("Контроль баланса"), this);
    GB_Common_Balance->setObjectName(QStringLiteral("GB_Common_Balance"));
    GB_Common_Balance->setGeometry(8, 210, 761, 222);
    // SIM 1's rows sit at y 20, 50 and 80 and SIM 2's at y 122, 152 and 182, with the divider at y
    // 114 between them. The last row ends at 206, inside the group's 222 px height.
    CreateBalanceRows(1, 20);
    Bevel_Common_Balance = new QFrame(GB_Common_Balance);
    Bevel_Common_Balance->setObjectName(QStringLiteral("Bevel_Common_Balance"));
    Bevel_Common_Balance->setFrameShape(QFrame::HLine);
    Bevel_Common_Balance->setStyleSheet(QStringLiteral("color: grey;"));
    Bevel_Common_Balance->setGeometry(10, 114, 741, 3);
    CreateBalanceRows(2, 122);

    // Hints, filters' partners and the focus behaviour shared by every row.
    const std::pair<int, std::vector<QWidget*>> hints[] = {
        {101, {L_Common_KEY, E_Common_KEY}},
        {102, {L_Common_KEYOld, E_Common_KEYOld}},
        {103, {L_Common_Password, E_Common_Password}},
        {104, {GB_Common_Phones}},
        {105, {L_Common_PhoneNumber1, E_Common_PhoneNumber1, L_Common_PhoneNumber2, E_Common_PhoneNumber2}},
        {106, {GB_Common_Balance}},
        {107, {L_Common_BalancePhone1, E_Common_BalancePhone1, L_Common_BalancePhone2, E_Common_BalancePhone2}},
        {108,
         {L_Common_BalanceDelay1, E_Common_BalanceDelay1, L_Common_BalanceDelayUnit1, UD_Common_BalanceDelay1,
          L_Common_BalanceDelay2, E_Common_BalanceDelay2, L_Common_BalanceDelayUnit2, UD_Common_BalanceDelay2}},
        {109,
         {L_Common_BalanceVal1, E_Common_BalanceVal1, L_Common_BalanceValUnit1, UD_Common_BalanceVal1,
          L_Common_BalanceVal2, E_Common_BalanceVal2, L_Common_BalanceValUnit2, UD_Common_BalanceVal2}},
    };
    // Every control in an entry gets that entry's hint number. The group boxes have entries of
    // their own.
    for (const auto& [number, controls] : hints)
        for (QWidget* control : controls) AttachHint(control, number);

    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {L_Common_KEY, E_Common_KEY},
        {L_Common_KEYOld, E_Common_KEYOld},
        {L_Common_Password, E_Common_Password},
        {L_Common_PhoneNumber1, E_Common_PhoneNumber1},
        {L_Common_PhoneNumber2, E_Common_PhoneNumber2},
        {L_Common_BalancePhone1, E_Common_BalancePhone1},
        {L_Common_BalanceDelay1, E_Common_BalanceDelay1},
        {L_Common_BalanceVal1, E_Common_BalanceVal1},
        {L_Common_BalancePhone2, E_Common_BalancePhone2},
        {L_Common_BalanceDelay2, E_Common_BalanceDelay2},
        {L_Common_BalanceVal2, E_Common_BalanceVal2},
    };
    // Each edit records itself in the page's focus memory when focused, and a click on its label
    // moves the focus to it.
    for (const auto& [label, edit] : rows) {
        WatchFocus(edit);
        LinkFocus(label, edit);
    }
    // The unit labels to the right of the spin buttons also pass a click on to their edits.
    LinkFocus(L_Common_BalanceDelayUnit1, E_Common_BalanceDelay1);
    LinkFocus(L_Common_BalanceValUnit1, E_Common_BalanceVal1);
    LinkFocus(L_Common_BalanceDelayUnit2, E_Common_BalanceDelay2);
    LinkFocus(L_Common_BalanceValUnit2, E_Common_BalanceVal2);
}

void TPageCommon::CreateBalanceRows(int sim, int top) {
    QWidget* group = GB_Common_Balance;
    const QFont fixed = FixedBold(font());
    // Suffixes the SIM number, so sim 2 turns "E_Common_BalanceDelay" into
    // "E_Common_BalanceDelay2".
    auto name = [sim](const char* base) { return QLatin1String(base) + QString::number(sim); };

    QLabel* codeLabel = NewLabel(group, name("L_Common_BalancePhone"),
                                 QStringLiteral("Код запроса баланса SIM-карты №%1                 :").arg(sim),
                                 QRect(10, top + 3, 400, 18));
    QLineEdit* code = NewEdit(group, name("E_Common_BalancePhone"), QRect(kBalanceEditLeft, top, 180, kRowHeight), 16,
                              TEditFilter::EditPhoneNumber);
    code->setFont(fixed);

    const int delayTop = top + 30;
    QLabel* delayLabel = NewLabel(group, name("L_Common_BalanceDelay"),
                                  (sim == 1 ? QStringLiteral("период") : QStringLiteral("Период")) +
                                      QStringLiteral(" опроса баланса SIM-карты №%1 (0..48):").arg(sim),
                                  QRect(10, delayTop + 3, 400, 18));
    QLineEdit* delay = NewEdit(group, name("E_Common_BalanceDelay"), QRect(kBalanceEditLeft, delayTop, 48, kRowHeight),
                               3, TEditFilter::EditDigital);
    // The edit shows "0" until the first redraw puts the configured value in it.
    delay->setText(QStringLiteral("0"));
    // The range given here lasts only until Redraw_Common replaces it with the configuration's
    // limits.
    TUpDown* delaySpin = NewUpDown(group, name("UD_Common_BalanceDelay"), delay, 0, 48);
    QLabel* delayUnit = NewLabel(group, name("L_Common_BalanceDelayUnit"), QStringLiteral("  час."),
                                 QRect(delaySpin->geometry().right() + 2, delayTop + 3, 60, 18));

    const int valTop = top + 60;
    QLabel* valLabel =
        NewLabel(group, name("L_Common_BalanceVal"), QStringLiteral("Порог оповещения о низком балансе счета   :"),
                 QRect(10, valTop + 3, 400, 18));
    QLineEdit* val = NewEdit(group, name("E_Common_BalanceVal"), QRect(kBalanceEditLeft, valTop, 48, kRowHeight), 3,
                             TEditFilter::EditDigital);
    val->setText(QStringLiteral("0"));
    TUpDown* valSpin = NewUpDown(group, name("UD_Common_BalanceVal"), val, 1, 255);
    QLabel* valUnit = NewLabel(group, name("L_Common_BalanceValUnit"), QStringLiteral("  единиц тарификации"),
                               QRect(valSpin->geometry().right() + 2, valTop + 3, 180, 18));

    // The local controls go into the sim-1 members for sim 1; any other number fills the sim-2
    // members.
    if (sim == 1) {
        L_Common_BalancePhone1 = codeLabel, E_Common_BalancePhone1 = code;
        L_Common_BalanceDelay1 = delayLabel, E_Common_BalanceDelay1 = delay, UD_Common_BalanceDelay1 = delaySpin;
        L_Common_BalanceDelayUnit1 = delayUnit;
        L_Common_BalanceVal1 = valLabel, E_Common_BalanceVal1 = val, UD_Common_BalanceVal1 = valSpin;
        L_Common_BalanceValUnit1 = valUnit;
    } else {
        L_Common_BalancePhone2 = codeLabel, E_Common_BalancePhone2 = code;
        L_Common_BalanceDelay2 = delayLabel, E_Common_BalanceDelay2 = delay, UD_Common_BalanceDelay2 = delaySpin;
        L_Common_BalanceDelayUnit2 = delayUnit;
        L_Common_BalanceVal2 = valLabel, E_Common_BalanceVal2 = val, UD_Common_BalanceVal2 = valSpin;
        L_Common_BalanceValUnit2 = valUnit;
    }
}

void TPageCommon::Redraw_Common() {
    const T_Command_DEVICE& d = Device();
    SetWholeText(E_Common_KEY, FromCp1251(d.GetFileKey1()));
    SetWholeText(E_Common_KEYOld, FromCp1251(d.GetFileKey2()));
    SetWholeText(E_Common_Password, FromCp1251(d.GetSmsPassword()));
    SetWholeText(E_Common_PhoneNumber1, FromCp1251(d.GetDevicePhone(1)));
    SetWholeText(E_Common_PhoneNumber2, FromCp1251(d.GetDevicePhone(2)));
    struct Sim {
        QLineEdit* delay;
        TUpDown* delaySpin;
        QLineEdit* code;
        QLineEdit* val;
        TUpDown* valSpin;
    };
    // The table is indexed by sim - 1, so one loop body serves both SIMs.
    const Sim sims[] = {
        {E_Common_BalanceDelay1, UD_Common_BalanceDelay1, E_Common_BalancePhone1, E_Common_BalanceVal1,
         UD_Common_BalanceVal1},
        {E_Common_BalanceDelay2, UD_Common_BalanceDelay2, E_Common_BalancePhone2, E_Common_BalanceVal2,
         UD_Common_BalanceVal2},
    };
    for (int sim = 1; sim <= 2; ++sim) {
        const Sim& s = sims[sim - 1];
        // The spin ranges are taken from the configuration's limits on every redraw, replacing the
        // ranges given at creation, and each is set before its value is shown.
        s.delaySpin->SetRange(d.BalanceDelayLimit().min, d.BalanceDelayLimit().max);
        ShowNumber(s.delay, s.delaySpin, d.GetBalanceDelay(sim));
        SetWholeText(s.code, FromCp1251(d.GetBalancePhone(sim)));
        s.valSpin->SetRange(d.BalanceThresholdLimit().min, d.BalanceThresholdLimit().max);
        ShowNumber(s.val, s.valSpin, d.GetBalanceThreshold(sim));
    }
}

void TPageCommon::UnLoad_Common() {
    T_Command_DEVICE& d = Device();
    // Texts go back as Windows-1251 bytes; the numbers are read from the edits with EditNumber.
    d.SetFileKey1(ToCp1251(E_Common_KEY->text()));
    d.SetFileKey2(ToCp1251(E_Common_KEYOld->text()));
    d.SetSmsPassword(ToCp1251(E_Common_Password->text()));
    d.SetDevicePhone(1, ToCp1251(E_Common_PhoneNumber1->text()));
    d.SetDevicePhone(2, ToCp1251(E_Common_PhoneNumber2->text()));
    d.SetBalanceDelay(1, EditNumber(E_Common_BalanceDelay1));
    d.SetBalancePhone(1, ToCp1251(E_Common_BalancePhone1->text()));
    d.SetBalanceThreshold(1, EditNumber(E_Common_BalanceVal1));
    d.SetBalanceDelay(2, EditNumber(E_Common_BalanceDelay2));
    d.SetBalancePhone(2, ToCp1251(E_Common_BalancePhone2->text()));
    d.SetBalanceThreshold(2, EditNumber(E_Common_BalanceVal2));
}

bool TPageCommon::Check_Common(bool) {
    // The flag is not used; the rules run the same either way.
    return RunCheckRules(CommonRules(), [this](const TCheckFailure& f) { return FieldOf(f); });
}

QWidget* TPageCommon::FieldOf(const TCheckFailure& failure) const {
    // Only index 2 selects SIM 2's controls; any other index, 1 or 0 included, selects SIM 1's.
    const bool first = failure.index != 2;
    switch (failure.field) {
    case kCommonBalanceDelay:
        return first ? E_Common_BalanceDelay1 : E_Common_BalanceDelay2;
    case kCommonBalancePhone:
        return first ? E_Common_BalancePhone1 : E_Common_BalancePhone2;
    case kCommonBalanceVal:
        return first ? E_Common_BalanceVal1 : E_Common_BalanceVal2;
    case kCommonPassword:
        return E_Common_Password;
    case kCommonKey:
        return E_Common_KEY;
    }
    // A field not listed above gives no control, so GotoItem only brings the page forward.
    return nullptr;
}
