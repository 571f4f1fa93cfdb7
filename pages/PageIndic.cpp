/*
 * Builds and drives the indication page: two group boxes of labelled controls plus a set of hidden
 * controls. Each control carries a help hint, and most captions are linked so that a click focuses
 * their control. Redraw_Indic copies the device's duty period, indicator time, buzzer volume and
 * external-buzzer flag into the controls. UnLoad_Indic reads them back and stores an unchecked
 * duty box as period 0. Check_Indic runs the indication rules and maps a failing field to its
 * edit. Create_Indic must run first, because the other methods dereference the widget pointers it
 * sets without checking them.
 */
#include "PageIndic.h"

#include "PageControls.h"

#include "FocusHooks.h"
#include "Help.h"
#include "UpDown.h"

#include "ConfigDevice.h"
#include "IndicChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>

#include <algorithm>

namespace {

// The row height is shared by the boxes and the edits. kEditLeft is the x of the value column in
// both groups, and the ':' labels stand 14 pixels to its left.
const int kRowHeight = 24;
const int kEditLeft = 470;

// A bare 20-pixel box with no text; its caption is a separate label, and a pad fills the gap
// between them.
QCheckBox* NewBox(QWidget* parent, const QString& name, const QPoint& at) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setGeometry(at.x(), at.y(), 20, kRowHeight);
    return box;
}

// The blank label that fills the row from `left` to the check box `box`, so that the box and its row take the
// focus colour together and a click anywhere between them toggles the box.
QLabel* NewPad(QWidget* parent, const QString& name, const QWidget* left, const QWidget* box) {
    // Starts one pixel to the right of the left widget; the width of 0 leaves the first sizing to
    // NewLabel.
    QLabel* pad = NewLabel(parent, name, QStringLiteral("   "), QRect(left->geometry().right() + 1, left->y(), 0, 18));
    // Then takes the box's y and height and stretches to the box's x, but never narrower than
    // NewLabel made it; e.g. a caption ending at x 400 and a box at 470 give a pad 69 pixels wide.
    pad->setGeometry(pad->x(), box->y(), std::max(box->x() - pad->x(), pad->width()), box->height());
    return pad;
}

} // namespace

TPageIndic::TPageIndic(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Indic"), QStringLiteral("Индикация"), 300, 2, parent) {}

void TPageIndic::Create_Indic() {
    // The groups and the hidden controls are made first, because the hint and focus wiring below
    // reads their pointers.
    CreateDutyGroup();
    CreateSignalGroup();
    CreateHiddenControls();

    const std::pair<int, std::vector<QWidget*>> hints[] = {
        {310, {GB_Indic_Duty}},
        {311, {CB_Indic_DutyActive, L_Indic_DutyActive, L_Indic_DutyActivePad}},
        {312, {L_Indic_DutyDelay, L_Indic_DutyDelayUnit, E_Indic_DutyDelay, UD_Indic_DutyDelay}},
        {320, {GB_Indic_Signal}},
        {321, {L_Indic_ExtIndic, L_Indic_ExtIndic_2, L_Indic_ExtIndicUnit, E_Indic_ExtIndic, UD_Indic_ExtIndic}},
        {333, {L_Indic_IntZummer, L_Indic_IntZummer_2, L_Indic_IntZummer_3, TB_Indic_IntZummer}},
        {334, {L_Indic_ExtZumm, L_Indic_ExtZumm_2, L_Indic_ExtZummPad, CB_Indic_ExtZumm}},
        {322, {L_Indic_ExtIndicPart, CB_Indic_ExtIndicPart}},
        {335, {L_Indic_SirenTime, E_Indic_SirenTime}},
        {336, {CLB_Indic_SirenParts}},
    };
    // Each control in a row carries that row's hint number, so help shows the same entry wherever
    // the row is touched.
    for (const auto& [number, controls] : hints)
        for (QWidget* control : controls) AttachHint(control, number);

    // The check boxes take the focus colour with their pad labels; the edits and the track bar are the
    // page's remembered controls.
    HighlightWithControl(CB_Indic_DutyActive, {L_Indic_DutyActivePad});
    HighlightWithControl(CB_Indic_ExtZumm, {L_Indic_ExtZummPad});
    WatchControlFocus(CB_Indic_DutyActive);
    WatchControlFocus(CB_Indic_ExtZumm);
    for (QWidget* control : std::initializer_list<QWidget*>{E_Indic_DutyDelay, E_Indic_ExtIndic, TB_Indic_IntZummer})
        WatchFocus(control);

    // toggled fires on every change, whether by the user or by code, so the period row follows the
    // box in both cases.
    connect(CB_Indic_DutyActive, &QCheckBox::toggled, this, &TPageIndic::CB_Indic_DutyActiveClick);
    connect(TB_Indic_IntZummer, &QSlider::valueChanged, this, &TPageIndic::TB_Indic_IntZummerChange);
    // A pad label toggles its box and focuses it; a caption only focuses its control.
    for (auto [pad, box] :
         {std::pair{L_Indic_DutyActivePad, CB_Indic_DutyActive}, std::pair{L_Indic_ExtZummPad, CB_Indic_ExtZumm}})
        OnMousePress(pad, [box] {
            // When CanTakeFocus turns the box down, the click neither toggles nor focuses it.
            if (!CanTakeFocus(box)) return;
            box->toggle();
            box->setFocus(Qt::MouseFocusReason);
        });
    // Captions and unit labels focus their control on a click but change nothing.
    LinkFocus(L_Indic_DutyActive, CB_Indic_DutyActive);
    LinkFocus(L_Indic_DutyDelay, E_Indic_DutyDelay);
    LinkFocus(L_Indic_DutyDelayUnit, E_Indic_DutyDelay);
    LinkFocus(L_Indic_ExtIndic, E_Indic_ExtIndic);
    LinkFocus(L_Indic_ExtIndic_2, E_Indic_ExtIndic);
    LinkFocus(L_Indic_ExtIndicUnit, E_Indic_ExtIndic);
    LinkFocus(L_Indic_IntZummer, TB_Indic_IntZummer);
    LinkFocus(L_Indic_IntZummer_2, TB_Indic_IntZummer);
    LinkFocus(L_Indic_IntZummer_3, TB_Indic_IntZummer);
    LinkFocus(L_Indic_ExtZumm, CB_Indic_ExtZumm);
    LinkFocus(L_Indic_ExtZumm_2, CB_Indic_ExtZumm);
}

void TPageIndic::CreateDutyGroup() {
    GB_Indic_Duty = new QGroupBox(QStringLiteral("Параметры формирования сообщения \"Дежурный режим\" "), this);
    GB_Indic_Duty->setObjectName(QStringLiteral("GB_Indic_Duty"));
    GB_Indic_Duty->setGeometry(8, 6, 761, 90);
    QWidget* g = GB_Indic_Duty;

    L_Indic_DutyActive =
        NewLabel(g, QStringLiteral("L_Indic_DutyActive"),
                 QStringLiteral("Функция формирования сообщения активна                 :"), QRect(10, 25, 0, 18));
    CB_Indic_DutyActive = NewBox(g, QStringLiteral("CB_Indic_DutyActive"), {kEditLeft, 22});
    L_Indic_DutyActivePad = NewPad(g, QStringLiteral("L_Indic_DutyActivePad"), L_Indic_DutyActive, CB_Indic_DutyActive);

    L_Indic_DutyDelay =
        NewLabel(g, QStringLiteral("L_Indic_DutyDelay"),
                 QStringLiteral("Периодичность формирования сообщений (1-48)        :"), QRect(10, 57, 0, 18));
    // At most 2 digits, matching the 1-48 range given to the up-down; the edit already holds 1
    // when the up-down is attached to it.
    E_Indic_DutyDelay = NewEdit(g, QStringLiteral("E_Indic_DutyDelay"), QRect(kEditLeft, 54, 40, kRowHeight), 2,
                                TEditFilter::EditDigital);
    E_Indic_DutyDelay->setText(QStringLiteral("1"));
    UD_Indic_DutyDelay = NewUpDown(g, QStringLiteral("UD_Indic_DutyDelay"), E_Indic_DutyDelay, 1, 48);
    // Placed 2 pixels to the right of the up-down, so the up-down must exist first.
    L_Indic_DutyDelayUnit = NewLabel(g, QStringLiteral("L_Indic_DutyDelayUnit"), QStringLiteral(" часов"),
                                     QRect(UD_Indic_DutyDelay->geometry().right() + 2, 57, 0, 18));
}

void TPageIndic::CreateSignalGroup() {
    GB_Indic_Signal = new QGroupBox(QStringLiteral("Индикация и сигнализация "), this);
    GB_Indic_Signal->setObjectName(QStringLiteral("GB_Indic_Signal"));
    GB_Indic_Signal->setGeometry(8, 104, 761, 130);
    QWidget* g = GB_Indic_Signal;

    L_Indic_ExtIndic = NewLabel(g, QStringLiteral("L_Indic_ExtIndic"),
                                QStringLiteral("Время работы выносного индикатора  (1..999 )"), QRect(10, 25, 0, 18));
    L_Indic_ExtIndic_2 =
        NewLabel(g, QStringLiteral("L_Indic_ExtIndic_2"), QStringLiteral(":"), QRect(kEditLeft - 14, 25, 0, 18));
    // Three digits cover the 1-999 range.
    E_Indic_ExtIndic = NewEdit(g, QStringLiteral("E_Indic_ExtIndic"), QRect(kEditLeft, 22, 40, kRowHeight), 3,
                               TEditFilter::EditDigital);
    UD_Indic_ExtIndic = NewUpDown(g, QStringLiteral("UD_Indic_ExtIndic"), E_Indic_ExtIndic, 1, 999);
    L_Indic_ExtIndicUnit = NewLabel(g, QStringLiteral("L_Indic_ExtIndicUnit"), QStringLiteral(" секунд"),
                                    QRect(UD_Indic_ExtIndic->geometry().right() + 2, 25, 0, 18));

    L_Indic_IntZummer = NewLabel(g, QStringLiteral("L_Indic_IntZummer"),
                                 QStringLiteral("Уровень громкости встроенного зуммера (0..4)"), QRect(10, 60, 0, 18));
    L_Indic_IntZummer_2 =
        NewLabel(g, QStringLiteral("L_Indic_IntZummer_2"), QStringLiteral(":"), QRect(kEditLeft - 14, 60, 0, 18));
    TB_Indic_IntZummer = new QSlider(Qt::Horizontal, g);
    TB_Indic_IntZummer->setObjectName(QStringLiteral("TB_Indic_IntZummer"));
    // Levels 0..4 with one tick each; a page step of 1 makes Page Up and Page Down move one level
    // at a time.
    TB_Indic_IntZummer->setRange(0, 4);
    TB_Indic_IntZummer->setPageStep(1);
    TB_Indic_IntZummer->setTickPosition(QSlider::TicksBelow);
    TB_Indic_IntZummer->setTickInterval(1);
    TB_Indic_IntZummer->setGeometry(kEditLeft, 54, 150, 30);
    // Positioned 6 pixels to the right of the slider while it holds ' (4)', then set to ' (0)';
    // Redraw_Indic later shows the stored volume through TB_Indic_IntZummerChange.
    L_Indic_IntZummer_3 = NewLabel(g, QStringLiteral("L_Indic_IntZummer_3"), QStringLiteral(" (4)"),
                                   QRect(TB_Indic_IntZummer->geometry().right() + 6, 60, 0, 18));
    L_Indic_IntZummer_3->setText(QStringLiteral(" (0)"));

    L_Indic_ExtZumm =
        NewLabel(g, QStringLiteral("L_Indic_ExtZumm"), QStringLiteral("Внешний зуммер включен"), QRect(10, 97, 0, 18));
    L_Indic_ExtZumm_2 =
        NewLabel(g, QStringLiteral("L_Indic_ExtZumm_2"), QStringLiteral(":"), QRect(kEditLeft - 14, 97, 0, 18));
    CB_Indic_ExtZumm = NewBox(g, QStringLiteral("CB_Indic_ExtZumm"), {kEditLeft, 94});
    // This pad runs from the ':' label, not from the caption, to the box.
    L_Indic_ExtZummPad = NewPad(g, QStringLiteral("L_Indic_ExtZummPad"), L_Indic_ExtZumm_2, CB_Indic_ExtZumm);
}

void TPageIndic::CreateHiddenControls() {
    // Made on the page itself below the groups and hidden at the end; no method loads or stores a
    // value through them.
    L_Indic_SirenTime = NewLabel(this, QStringLiteral("L_Indic_SirenTime"), QStringLiteral("Время работы сирены:"),
                                 QRect(8, 250, 0, 18));
    E_Indic_SirenTime = NewEdit(this, QStringLiteral("E_Indic_SirenTime"), QRect(200, 247, 40, kRowHeight), 3,
                                TEditFilter::EditDigital);
    CLB_Indic_SirenParts = new QListWidget(this);
    CLB_Indic_SirenParts->setObjectName(QStringLiteral("CLB_Indic_SirenParts"));
    CLB_Indic_SirenParts->setGeometry(8, 280, 200, 80);
    L_Indic_ExtIndicPart =
        NewLabel(this, QStringLiteral("L_Indic_ExtIndicPart"), QStringLiteral("Раздел:"), QRect(260, 250, 0, 18));
    CB_Indic_ExtIndicPart = new QComboBox(this);
    CB_Indic_ExtIndicPart->setObjectName(QStringLiteral("CB_Indic_ExtIndicPart"));
    CB_Indic_ExtIndicPart->setGeometry(330, 247, 80, kRowHeight);
    for (QWidget* control : std::initializer_list<QWidget*>{L_Indic_SirenTime, E_Indic_SirenTime, CLB_Indic_SirenParts,
                                                            L_Indic_ExtIndicPart, CB_Indic_ExtIndicPart})
        control->hide();
}

void TPageIndic::Redraw_Indic() {
    const T_Command_DEVICE& d = Device();
    // A period of 0 means no duty message; e.g. 12 checks the box and shows 12, while 0 unchecks
    // it and shows the limit's default.
    const int period = d.GetDutyMessage();
    const bool active = period > 0;
    // setChecked emits toggled only on a change, so EnableDutyRow is called directly to enable or
    // grey out the row either way.
    CB_Indic_DutyActive->setChecked(active);
    EnableDutyRow(active);
    ShowNumber(E_Indic_DutyDelay, UD_Indic_DutyDelay, active ? period : d.DutyMessageLimit().def);
    ShowNumber(E_Indic_ExtIndic, UD_Indic_ExtIndic, d.GetExtIndicTime());
    TB_Indic_IntZummer->setValue(d.GetBuzzerVolume());
    // For the same reason, setValue emits valueChanged only on a change, so the ' (n)' label is
    // refreshed by hand.
    TB_Indic_IntZummerChange(TB_Indic_IntZummer->value());
    CB_Indic_ExtZumm->setChecked(d.GetExtBuzzer());
}

void TPageIndic::UnLoad_Indic() {
    T_Command_DEVICE& d = Device();
    d.SetDutyMessage(CB_Indic_DutyActive->isChecked() ? EditNumber(E_Indic_DutyDelay) : 0);
    d.SetExtIndicTime(EditNumber(E_Indic_ExtIndic));
    d.SetBuzzerVolume(TB_Indic_IntZummer->value());
    d.SetExtBuzzer(CB_Indic_ExtZumm->isChecked());
}

bool TPageIndic::Check_Indic(bool) {
    // The flag is not used; RunCheckRules is given FieldOf to turn a failure into the widget it
    // concerns.
    return RunCheckRules(IndicRules(), [this](const TCheckFailure& f) { return FieldOf(f); });
}

void TPageIndic::TabIndicShow() { TPage::TabShow(); }

void TPageIndic::CB_Indic_DutyActiveClick(bool checked) { EnableDutyRow(checked); }

void TPageIndic::TB_Indic_IntZummerChange(int position) {
    // E.g. position 3 shows ' (3)'.
    L_Indic_IntZummer_3->setText(QStringLiteral(" (%1)").arg(position));
}

void TPageIndic::EnableDutyRow(bool enabled) {
    // The box itself stays enabled, so the row can be turned back on.
    for (QWidget* control : std::initializer_list<QWidget*>{L_Indic_DutyDelay, L_Indic_DutyDelayUnit, E_Indic_DutyDelay,
                                                            UD_Indic_DutyDelay})
        control->setEnabled(enabled);
}

QWidget* TPageIndic::FieldOf(const TCheckFailure& failure) const {
    // Only the two edited numbers map to widgets; any other field gives nullptr.
    switch (failure.field) {
    case kIndicDutyDelay:
        return E_Indic_DutyDelay;
    case kIndicExtIndic:
        return E_Indic_ExtIndic;
    }
    return nullptr;
}
