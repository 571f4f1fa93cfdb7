/*
 * Builds the three groups of the "Режимы" page, moves the mode settings between those controls and
 * the device configuration, and keeps the SIM rows and the arming-lock box in step. Create_Mode
 * must run first. It calls the three group builders, then passes the widgets they made to the
 * hint, focus and signal hookups, which would otherwise get null pointers. Redraw_Mode fills the
 * controls from Device() and UnLoad_Mode writes them back, storing the SIM mode as 1 or 2 and the
 * main SIM as list index plus one. The selected SIM-mode radio enables or disables the
 * return-delay and main-SIM rows. lockNoIPRemembered_ keeps the user's last arming-lock choice
 * while the GPRS page has the box disabled.
 */
#include "PageMode.h"

#include "PageControls.h"

#include "FocusHooks.h"
#include "Help.h"
#include "UpDown.h"

#include "ConfigDevice.h"
#include "ModeChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Height of every edit, list, radio and check-box row on the page. The labels beside them are 18
// high and placed 3 px lower, which centres them on this height: (24 - 18) / 2 = 3.
const int kRowHeight = 24;
// Left edge of the value column in the SIM group. The SMS list is placed relative to it, at
// kEditLeft - 160, that is x = 310.
const int kEditLeft = 470;

// A check box at x 10 and the given top, at the common row height, 4 px wider than its caption's
// size hint.
QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& text, int top) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->move(10, top);
    box->resize(box->sizeHint().width() + 4, kRowHeight);
    return box;
}

// A drop-down list filled with `items` in order. The position of an item is the value that
// Redraw_Mode and UnLoad_Mode move to and from the configuration.
QComboBox* NewList(QWidget* parent, const QString& name, const QStringList& items, const QRect& geometry) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setGeometry(geometry);
    return list;
}

} // namespace

TPageMode::TPageMode(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Mode"), QStringLiteral("Режимы"), 200, 1, parent) {}

void TPageMode::Create_Mode() {
    CreateSimGroup();
    CreateGuardGroup();
    CreateGeneralGroup();

    // Each number is attached to every widget of its row, so a setting's label, edit and spin
    // share one hint. The table reads the member pointers, which is why it must come after the
    // three group builders.
    const std::pair<int, std::vector<QWidget*>> hints[] = {
        {210, {GB_Mode_SIM}},
        {211, {L_Mode_SIM_CountConect, E_Mode_SIM_CountConect, UD_Mode_SIM_CountConect}},
        {212, {L_Mode_SIMMode, RB_Mode_SIMSymmetr, RB_Mode_SIMRezerv}},
        {213, {L_Mode_SIMDelay, E_Mode_SIMDelay, UD_Mode_SIMDelay, L_Mode_SIMDelayUnit}},
        {214, {L_Mode_SIM_Master}},
        {220, {GB_Mode_Guard}},
        {221, {CB_Mode_UnlockMode}},
        {222, {CB_Mode_EnterEnable}},
        {223, {L_Mode_ExitDelay, E_Mode_ExitDelay, UD_Mode_ExitDelay}},
        {224, {CB_Mode_LockNoIP}},
        {230, {GB_Mode_General}},
        {231, {CB_Mode_LogEnable}},
        {235, {L_Mode_SMSRule, CB_Mode_SMSRule}},
    };
    for (const auto& [number, controls] : hints)
        for (QWidget* control : controls) AttachHint(control, number);

    // The SMS-control list is rebuilt here, with full control selected.
    CB_Mode_SMSRule->clear();
    // The item order is the stored SMS-control value: 0 forbids control, 1 allows only arming and
    // disarming, 2 gives full control. Redraw_Mode and UnLoad_Mode use the index as it is.
    CB_Mode_SMSRule->addItems(
        {QStringLiteral("запрещено"), QStringLiteral("только постановка/снятие"), QStringLiteral("полное управление")});
    CB_Mode_SMSRule->setCurrentIndex(2);

    // The eleven controls that take input go to WatchFocus; the spin buttons, labels and group
    // boxes are left out.
    for (QWidget* control :
         std::initializer_list<QWidget*>{E_Mode_SIM_CountConect, RB_Mode_SIMSymmetr, RB_Mode_SIMRezerv, E_Mode_SIMDelay,
                                         CB_Mode_SIM_Master, CB_Mode_UnlockMode, CB_Mode_EnterEnable, E_Mode_ExitDelay,
                                         CB_Mode_LockNoIP, CB_Mode_LogEnable, CB_Mode_SMSRule})
        WatchFocus(control);
    HighlightWithControl(CB_Mode_SIM_Master, {L_Mode_SIM_Master});
    HighlightWithControl(CB_Mode_SMSRule, {L_Mode_SMSRule});
    // Each label is linked to the control of its row. The return-delay caption and its unit label
    // both lead to E_Mode_SIMDelay.
    LinkFocus(L_Mode_SIM_CountConect, E_Mode_SIM_CountConect);
    LinkFocus(L_Mode_SIMDelay, E_Mode_SIMDelay);
    LinkFocus(L_Mode_SIMDelayUnit, E_Mode_SIMDelay);
    LinkFocus(L_Mode_SIM_Master, CB_Mode_SIM_Master);
    LinkFocus(L_Mode_ExitDelay, E_Mode_ExitDelay);
    LinkFocus(L_Mode_SMSRule, CB_Mode_SMSRule);
    // The mode caption focuses whichever mode is selected.
    OnMousePress(L_Mode_SIMMode, [this] {
        // The reserved button if it is checked, otherwise the symmetric one. The pair is exclusive
        // and one of them is checked from CreateSimGroup on.
        QRadioButton* selected = RB_Mode_SIMRezerv->isChecked() ? RB_Mode_SIMRezerv : RB_Mode_SIMSymmetr;
        if (CanTakeFocus(selected)) selected->setFocus(Qt::MouseFocusReason);
    });

    // toggled is sent for the button turning off as well as for the one turning on. Acting only on
    // `on` makes each change run a single handler, the new mode's, rather than both, where
    // whichever ran last would decide.
    connect(RB_Mode_SIMSymmetr, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RB_Mode_SIMSymmetrEnter();
    });
    connect(RB_Mode_SIMRezerv, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RB_Mode_SIMRezervEnter();
    });
    // clicked is sent for the user's clicks but not for setChecked, so Redraw_Mode and
    // Mode_LockNoIP_GPRS_Enable can set the box without changing the remembered value.
    connect(CB_Mode_LockNoIP, &QCheckBox::clicked, this, &TPageMode::CB_Mode_LockNoIPClick);
}

void TPageMode::CreateSimGroup() {
    GB_Mode_SIM = new QGroupBox(QStringLiteral("Режим выбора SIM-карты "), this);
    GB_Mode_SIM->setObjectName(QStringLiteral("GB_Mode_SIM"));
    GB_Mode_SIM->setGeometry(8, 6, 761, 148);
    QWidget* g = GB_Mode_SIM;

    L_Mode_SIM_CountConect =
        NewLabel(g, QStringLiteral("L_Mode_SIM_CountConect"),
                 QStringLiteral("Число неудачных попыток связи перед переключением(1..20):"), QRect(10, 25, 0, 18));
    E_Mode_SIM_CountConect = NewEdit(g, QStringLiteral("E_Mode_SIM_CountConect"), QRect(kEditLeft, 22, 40, kRowHeight),
                                     2, TEditFilter::EditDigital);
    UD_Mode_SIM_CountConect = NewUpDown(g, QStringLiteral("UD_Mode_SIM_CountConect"), E_Mode_SIM_CountConect, 1, 20);

    L_Mode_SIMMode =
        NewLabel(g, QStringLiteral("L_Mode_SIMMode"), QStringLiteral("Режим выбора SIM-карты:"), QRect(10, 55, 0, 18));
    // Both radios have g as parent, so Qt makes them auto-exclusive: checking one unchecks the
    // other.
    RB_Mode_SIMSymmetr = new QRadioButton(QStringLiteral("симметричный"), g);
    RB_Mode_SIMSymmetr->setObjectName(QStringLiteral("RB_Mode_SIMSymmetr"));
    RB_Mode_SIMSymmetr->setGeometry(kEditLeft, 52, RB_Mode_SIMSymmetr->sizeHint().width() + 4, kRowHeight);
    RB_Mode_SIMRezerv = new QRadioButton(QStringLiteral("резервированный"), g);
    RB_Mode_SIMRezerv->setObjectName(QStringLiteral("RB_Mode_SIMRezerv"));
    // Placed 16 px right of the symmetric button's right edge. Each radio is as wide as its
    // caption's size hint plus 4.
    RB_Mode_SIMRezerv->setGeometry(RB_Mode_SIMSymmetr->geometry().right() + 16, 52,
                                   RB_Mode_SIMRezerv->sizeHint().width() + 4, kRowHeight);
    // This runs before Create_Mode connects toggled, so no handler fires now. The rows' enabled
    // state is first set by Redraw_Mode.
    RB_Mode_SIMSymmetr->setChecked(true);

    L_Mode_SIMDelay =
        NewLabel(g, QStringLiteral("L_Mode_SIMDelay"),
                 QStringLiteral("Задержка возврата на основную SIM-карту (1..120):"), QRect(10, 85, 0, 18));
    E_Mode_SIMDelay = NewEdit(g, QStringLiteral("E_Mode_SIMDelay"), QRect(kEditLeft, 82, 40, kRowHeight), 3,
                              TEditFilter::EditDigital);
    UD_Mode_SIMDelay = NewUpDown(g, QStringLiteral("UD_Mode_SIMDelay"), E_Mode_SIMDelay, 1, 120);
    // Starts 2 px right of the spin, so the unit follows wherever NewUpDown places the spin.
    L_Mode_SIMDelayUnit = NewLabel(g, QStringLiteral("L_Mode_SIMDelayUnit"), QStringLiteral(" мин."),
                                   QRect(UD_Mode_SIMDelay->geometry().right() + 2, 85, 0, 18));

    L_Mode_SIM_Master =
        NewLabel(g, QStringLiteral("L_Mode_SIM_Master"), QStringLiteral("Основная SIM-карта :"), QRect(10, 115, 0, 18));
    // The item text is the SIM number, so index 0 means SIM 1. Redraw_Mode and UnLoad_Mode convert
    // by subtracting and adding one.
    CB_Mode_SIM_Master = NewList(g, QStringLiteral("CB_Mode_SIM_Master"), {QStringLiteral("1"), QStringLiteral("2")},
                                 QRect(kEditLeft, 112, 57, kRowHeight));
    CB_Mode_SIM_Master->setCurrentIndex(0);
}

void TPageMode::CreateGuardGroup() {
    GB_Mode_Guard = new QGroupBox(QStringLiteral("Режимы функционирования охранного прибора"), this);
    GB_Mode_Guard->setObjectName(QStringLiteral("GB_Mode_Guard"));
    GB_Mode_Guard->setGeometry(8, 160, 761, 148);
    QWidget* g = GB_Mode_Guard;

    CB_Mode_UnlockMode =
        NewCheckBox(g, QStringLiteral("CB_Mode_UnlockMode"),
                    QStringLiteral("При снятии сначала выполняется сброс пожарных шлейфов и сирены"), 22);
    CB_Mode_EnterEnable =
        NewCheckBox(g, QStringLiteral("CB_Mode_EnterEnable"),
                    QStringLiteral("Формировать сообщение \"ВХОД\" при нарушении шлейфа с задержкой"), 52);
    // The edit stands over the blank run of the caption, before the unit.
    L_Mode_ExitDelay = NewLabel(g, QStringLiteral("L_Mode_ExitDelay"),
                                QStringLiteral("Задержка на выход (1..180):              сек."), QRect(10, 85, 0, 18));
    // The edit and its spin fill the blank run between the range and the unit.
    const QFontMetrics metrics = L_Mode_ExitDelay->fontMetrics();
    // Both widths are measured in the label's own font and offset by its left x of 10, so they
    // land on the drawn caption. The run starts after the colon and its single space and ends at
    // the last blank before the unit.
    const int runLeft = 10 + metrics.horizontalAdvance(QStringLiteral("Задержка на выход (1..180): "));
    const int runRight = 10 + metrics.horizontalAdvance(QStringLiteral("Задержка на выход (1..180):              "));
    // The edit is the run less 20 px. For example, runLeft 180 and runRight 260 give an edit 60 px
    // wide, leaving the last 20 px of the run for the spin.
    E_Mode_ExitDelay = NewEdit(g, QStringLiteral("E_Mode_ExitDelay"),
                               QRect(runLeft, 82, runRight - runLeft - 20, kRowHeight), 3, TEditFilter::EditDigital);
    UD_Mode_ExitDelay = NewUpDown(g, QStringLiteral("UD_Mode_ExitDelay"), E_Mode_ExitDelay, 1, 180);
    CB_Mode_LockNoIP =
        NewCheckBox(g, QStringLiteral("CB_Mode_LockNoIP"),
                    QStringLiteral("Запрещена постановка на охрану при отсутствии связи по каналу IP/UDP"), 114);
}

void TPageMode::CreateGeneralGroup() {
    GB_Mode_General = new QGroupBox(QStringLiteral("Общие режимы"), this);
    GB_Mode_General->setObjectName(QStringLiteral("GB_Mode_General"));
    GB_Mode_General->setGeometry(8, 314, 761, 90);
    QWidget* g = GB_Mode_General;

    CB_Mode_LogEnable =
        NewCheckBox(g, QStringLiteral("CB_Mode_LogEnable"), QStringLiteral("разрешено ведение LOG-файла"), 22);
    L_Mode_SMSRule = NewLabel(g, QStringLiteral("L_Mode_SMSRule"), QStringLiteral("Управление при помощи SMS-команд :"),
                              QRect(10, 57, 0, 18));
    // Created empty; Create_Mode fills it. The box spans x 310 to 570, from kEditLeft - 160 with
    // width 260.
    CB_Mode_SMSRule = NewList(g, QStringLiteral("CB_Mode_SMSRule"), {}, QRect(kEditLeft - 160, 54, 260, kRowHeight));
}

void TPageMode::Redraw_Mode() {
    const T_Command_DEVICE& d = Device();
    ShowNumber(E_Mode_SIM_CountConect, UD_Mode_SIM_CountConect, d.GetSendAttempts());
    // Only mode 2 selects the reserved button. A stored 1, or any other value, shows symmetric.
    const bool reserved = d.GetSimMode() == 2;
    (reserved ? RB_Mode_SIMRezerv : RB_Mode_SIMSymmetr)->setChecked(true);
    // Called directly because setChecked sends no toggled when the button is already checked, and
    // the rows would then keep their old enabled state.
    EnableReservedRows(reserved);
    ShowNumber(E_Mode_SIMDelay, UD_Mode_SIMDelay, d.GetSimDelay());
    // A leading SIM of 1 or 2 becomes index 0 or 1.
    CB_Mode_SIM_Master->setCurrentIndex(d.GetLeadingSim() - 1);
    // The stored value is the list index, in the order filled in Create_Mode.
    CB_Mode_SMSRule->setCurrentIndex(d.GetSmsControl());
    CB_Mode_UnlockMode->setChecked(d.GetKeyDisarm());
    CB_Mode_EnterEnable->setChecked(d.GetEntryMessage());
    ShowNumber(E_Mode_ExitDelay, UD_Mode_ExitDelay, d.GetExitDelay());
    CB_Mode_LockNoIP->setChecked(d.GetArmWithoutGprs());
    // Set from the configuration before the next call, so the GPRS step below restores a check
    // from the loaded value, not from the user's clicks before this redraw.
    lockNoIPRemembered_ = d.GetArmWithoutGprs();
    // The send mode, taken as a bool, either enables the box or disables it with its state kept.
    Mode_LockNoIP_GPRS_Enable(d.GetSendMode());
    CB_Mode_LogEnable->setChecked(d.GetLogFile());
}

void TPageMode::UnLoad_Mode() {
    T_Command_DEVICE& d = Device();
    d.SetSendAttempts(EditNumber(E_Mode_SIM_CountConect));
    // Converts the pair back to 1 or 2, mirroring Redraw_Mode. The return delay and main SIM below
    // are stored in either mode, whether their rows are enabled or not.
    d.SetSimMode(RB_Mode_SIMRezerv->isChecked() ? 2 : 1);
    d.SetSimDelay(EditNumber(E_Mode_SIMDelay));
    d.SetLeadingSim(CB_Mode_SIM_Master->currentIndex() + 1);
    d.SetSmsControl(CB_Mode_SMSRule->currentIndex());
    d.SetKeyDisarm(CB_Mode_UnlockMode->isChecked());
    d.SetEntryMessage(CB_Mode_EnterEnable->isChecked());
    d.SetExitDelay(EditNumber(E_Mode_ExitDelay));
    d.SetArmWithoutGprs(CB_Mode_LockNoIP->isChecked());
    d.SetLogFile(CB_Mode_LogEnable->isChecked());
}

bool TPageMode::Check_Mode(bool) {
    // The flag is not used. FieldOf gives the runner the edit for each failed rule, or nullptr for
    // a field it does not know.
    return RunCheckRules(ModeRules(), [this](const TCheckFailure& f) { return FieldOf(f); });
}

void TPageMode::Mode_LockNoIP_GPRS_Enable(bool gprsInUse) {
    CB_Mode_LockNoIP->setEnabled(gprsInUse);
    // Only checking is restored. With a false remembered value the box keeps whatever state it
    // has, and while it is disabled it keeps its state too.
    if (gprsInUse && lockNoIPRemembered_) CB_Mode_LockNoIP->setChecked(true);
}

void TPageMode::RB_Mode_SIMSymmetrEnter() { EnableReservedRows(false); }

void TPageMode::RB_Mode_SIMRezervEnter() { EnableReservedRows(true); }

void TPageMode::CB_Mode_LockNoIPClick(bool checked) { lockNoIPRemembered_ = checked; }

void TPageMode::EnableReservedRows(bool enabled) {
    // The six widgets of the return-delay and main-SIM rows, labels included, so the captions are
    // disabled along with their controls.
    for (QWidget* control : std::initializer_list<QWidget*>{L_Mode_SIMDelay, E_Mode_SIMDelay, UD_Mode_SIMDelay,
                                                            L_Mode_SIMDelayUnit, L_Mode_SIM_Master, CB_Mode_SIM_Master})
        control->setEnabled(enabled);
}

// Maps the field numbers of the mode rules to their edits; any other field gives nullptr.
QWidget* TPageMode::FieldOf(const TCheckFailure& failure) const {
    switch (failure.field) {
    case kModeCountConect:
        return E_Mode_SIM_CountConect;
    case kModeSIMDelay:
        return E_Mode_SIMDelay;
    case kModeExitDelay:
        return E_Mode_ExitDelay;
    }
    return nullptr;
}
