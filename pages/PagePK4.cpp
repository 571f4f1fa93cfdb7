/*
 * Builds the "IP/UDP" page and moves its values between the controls and the device configuration.
 * The identifier and the four key parts are masked hex edits that are always read through
 * displayText. Redraw_PK4 writes them grouped by GroupedHexForDisplay, UnLoad_PK4 turns the shown
 * text back with GroupedHexForStore, and leaving an edit runs its text through FillBlankPositions.
 * The four session numbers are edit-and-spin pairs, reached by field number through FieldEdit,
 * which both Redraw_PK4 and ShowFailure use. Create_PK4 must run before the others, because it
 * creates every widget they touch.
 */
#include "PagePK4.h"

#include "ButtonPictures.h"
#include "Filters.h"
#include "FocusHooks.h"
#include "Help.h"
#include "MainButtons.h"
#include "PageControls.h"
#include "QtText.h"
#include "UpDown.h"

#include "CheckRunner.h"
#include "ConfigDevice.h"
#include "PK4Checks.h"
#include "PK4Text.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Masks with optional positions (so Enter finishes an incomplete value), forced upper case, blanks shown as
// "0". A blank "0" makes text() drop every "0": these edits are read with displayText().
const QString kIdentMask = QStringLiteral(">hhhh-hhhh-hhhh;0");
// Sixteen hex digits in eight pairs; with the seven dashes that makes 23 characters, the length
// given to the key edits. The identifier mask's 12 digits and two dashes likewise give its 14.
const QString kKeyMask = QStringLiteral(">hh-hh-hh-hh-hh-hh-hh-hh;0");

// A masked edit in the system's fixed-pitch font, bold, so every digit and dash takes the same
// width and the groups line up across the key rows. The hex key filter is added after the mask.
QLineEdit* MakeMaskedEdit(QWidget* parent, const QString& name, const QString& mask, int maxLength,
                          const QRect& geometry) {
    QLineEdit* edit = CreatePageEdit(parent, name, maxLength, geometry);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setBold(true);
    edit->setFont(fixed);
    edit->setInputMask(mask);
    SetKeyFilter(edit, TEditFilter::EditHex);
    return edit;
}

// The edit's text as shown, with its dashes and blank positions included, converted to CP1251 for
// the grouping helpers, which take std::string.
std::string Shown(const QLineEdit* edit) { return ToCp1251(edit->displayText()); }

} // namespace

TPagePK4::TPagePK4(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_PK4"), QStringLiteral("IP/UDP"), 1100, 9, parent) {}

void TPagePK4::Create_PK4() {
    AttachHint(this, 1100);
    CreateIdentGroup();
    CreateSessionGroup();
}

void TPagePK4::CreateIdentGroup() {
    GB_PK4_Ident = new QGroupBox(QStringLiteral("Параметры идентификации:"), this);
    GB_PK4_Ident->setObjectName(QStringLiteral("GB_PK4_Ident"));
    GB_PK4_Ident->setGeometry(8, 8, 761, 196);
    AttachHint(GB_PK4_Ident, 1110);

    L_PK4_Ident =
        CreatePageLabel(GB_PK4_Ident, QStringLiteral("L_PK4_Ident"), QStringLiteral("Идентификатор    :"), {16, 36});
    E_PK4_Ident = MakeMaskedEdit(GB_PK4_Ident, QStringLiteral("E_PK4_Ident"), kIdentMask, 14, {190, 30, 180, 28});
    AttachHint(L_PK4_Ident, 1111);
    AttachHint(E_PK4_Ident, 1111);
    LinkFocus(L_PK4_Ident, E_PK4_Ident);
    WatchFocus(E_PK4_Ident);
    WatchFocusOut(E_PK4_Ident, [this] { E_PK4_IdentExit(); });

    L_PK4_Key =
        CreatePageLabel(GB_PK4_Ident, QStringLiteral("L_PK4_Key"), QStringLiteral("Ключ шифрации  :"), {16, 76});
    AttachHint(L_PK4_Key, 1112);
    // Pointers to the members, so the loop below stores each new edit straight into
    // E_PK4_Key1..E_PK4_Key4.
    QLineEdit** keys[kKeyParts] = {&E_PK4_Key1, &E_PK4_Key2, &E_PK4_Key3, &E_PK4_Key4};
    for (int part = 0; part < kKeyParts; ++part) {
        // The key rows are 30 px apart starting at y 70: 70, 100, 130, 160.
        QLineEdit* edit = MakeMaskedEdit(GB_PK4_Ident, QStringLiteral("E_PK4_Key%1").arg(part + 1), kKeyMask, 23,
                                         {190, 70 + 30 * part, 280, 28});
        *keys[part] = edit;
        AttachHint(edit, 1112);
        WatchFocus(edit);
        // The edit is captured, so each focus-out tidies only the edit being left.
        WatchFocusOut(edit, [this, edit] { E_PK4_KeyExit(edit); });
    }
    // The caption leads to the first key part only.
    LinkFocus(L_PK4_Key, E_PK4_Key1);

    B_PK4_KeyGenerate =
        CreatePicturedButton(GB_PK4_Ident, QStringLiteral("B_PK4_KeyGenerate"), -11, QRect(520, 70, 210, 50));
    B_PK4_KeyClear =
        CreatePicturedButton(GB_PK4_Ident, QStringLiteral("B_PK4_KeyClear"), -12, QRect(520, 128, 210, 50));
    AttachHint(B_PK4_KeyGenerate, 1113);
    AttachHint(B_PK4_KeyClear, 1114);
    // Each button's own font is made bold, and each button is watched for focus like the edits.
    for (QPushButton* b : {B_PK4_KeyGenerate, B_PK4_KeyClear}) {
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        WatchFocus(b);
    }
    connect(B_PK4_KeyGenerate, &QPushButton::clicked, this, &TPagePK4::B_PK4_KeyGenerateClick);
    connect(B_PK4_KeyClear, &QPushButton::clicked, this, &TPagePK4::B_PK4_KeyClearClick);
    // The key buttons take their captions from the main button table and the focus colour on their faces.
    WatchButtonFaces(GB_PK4_Ident, MainPictures(), MainButtonCaptions());
    PaintAllButtonFaces(GB_PK4_Ident, MainPictures(), MainButtonCaptions());
}

void TPagePK4::CreateSessionGroup() {
    GB_PK4_Session = new QGroupBox(QStringLiteral("Параметры сеансов связи:"), this);
    GB_PK4_Session->setObjectName(QStringLiteral("GB_PK4_Session"));
    GB_PK4_Session->setGeometry(8, 212, 761, 150);
    AttachHint(GB_PK4_Session, 1120);

    L_PK4_Duty1 = CreatePageLabel(GB_PK4_Session, QStringLiteral("L_PK4_Duty1"),
                                  QStringLiteral("Период сообщений \"дежурный режим\": тип 1     :"), {12, 34});
    L_PK4_Answer = CreatePageLabel(
        GB_PK4_Session, QStringLiteral("L_PK4_Answer"),
        QStringLiteral("Ожидание ответа на переданное сообщение                                          :"), {12, 74});
    L_PK4_NoAnswer = CreatePageLabel(
        GB_PK4_Session, QStringLiteral("L_PK4_NoAnswer"),
        QStringLiteral("Максимальное число неответов на сообщение                                     :"), {12, 114});
    // The three long captions are padded with spaces, and the shared edit column starts 6 px past
    // the widest. For example, widths 400, 430 and 420 give x = 12 + 6 + 430 = 448.
    const int editX = 12 + 6 + std::max({L_PK4_Duty1->width(), L_PK4_Answer->width(), L_PK4_NoAnswer->width()});

    // Holds references to the member pointers, so makeRow fills the E_PK4_* and UD_PK4_* members
    // directly; `name` completes both object names.
    struct TRow {
        QLineEdit*& edit;
        TUpDown*& spin;
        QString name;
        int maxLength, minimum, maximum, y;
        QString initial;
    };
    // Places a 44 px edit at x and a 17 px spin right after it, tied to the edit with the row's
    // range and initial value. It returns the spin's right end, x + 61, where the unit label is
    // placed.
    auto makeRow = [this](const TRow& row, int x) {
        row.edit =
            CreatePageEdit(GB_PK4_Session, QStringLiteral("E_PK4_") + row.name, row.maxLength, QRect(x, row.y, 44, 26));
        row.edit->setText(row.initial);
        SetEditFilter(row.edit, TEditFilter::EditDigital);
        WatchFocus(row.edit);
        row.spin = new TUpDown(GB_PK4_Session);
        row.spin->setObjectName(QStringLiteral("UD_PK4_") + row.name);
        row.spin->setGeometry(x + 44, row.y, 17, 26);
        row.spin->SetRange(row.minimum, row.maximum);
        row.spin->SetAssociate(row.edit);
        row.spin->SetPosition(row.initial.toInt());
        return x + 44 + 17;
    };
    // The duty periods take up to 3 digits in 0..900 and start at 0. Type 2 sits on the same line,
    // after the type-1 unit and its own caption.
    const int afterDuty1 = makeRow({E_PK4_Duty1, UD_PK4_Duty1, QStringLiteral("Duty1"), 3, 0, 900, 30, "0"}, editX);
    L_PK4_Duty1Unit = CreatePageLabel(GB_PK4_Session, QStringLiteral("L_PK4_Duty1Unit"), QStringLiteral(" сек.,"),
                                      {afterDuty1 + 2, 34});
    L_PK4_Duty2 = CreatePageLabel(GB_PK4_Session, QStringLiteral("L_PK4_Duty2"), QStringLiteral("тип 2 :"),
                                  {L_PK4_Duty1Unit->geometry().right() + 16, 34});
    const int afterDuty2 = makeRow({E_PK4_Duty2, UD_PK4_Duty2, QStringLiteral("Duty2"), 3, 0, 900, 30, "0"},
                                   L_PK4_Duty2->geometry().right() + 6);
    L_PK4_Duty2Unit = CreatePageLabel(GB_PK4_Session, QStringLiteral("L_PK4_Duty2Unit"), QStringLiteral(" сек."),
                                      {afterDuty2 + 2, 34});
    // Answer wait takes 2 digits in 5..60 and starts at 5; the no-answer count below takes 2
    // digits in 1..99 and starts at 1. Both rows share the edit column with duty type 1.
    const int afterAnswer = makeRow({E_PK4_Answer, UD_PK4_Answer, QStringLiteral("Answer"), 2, 5, 60, 70, "5"}, editX);
    L_PK4_AnswerUnit = CreatePageLabel(GB_PK4_Session, QStringLiteral("L_PK4_AnswerUnit"), QStringLiteral(" сек."),
                                       {afterAnswer + 2, 74});
    makeRow({E_PK4_NoAnswer, UD_PK4_NoAnswer, QStringLiteral("NoAnswer"), 2, 1, 99, 110, "1"}, editX);

    const struct {
        int hint;
        std::initializer_list<QWidget*> controls;
    } hints[] = {
        {1121, {L_PK4_Duty1, L_PK4_Duty1Unit, E_PK4_Duty1, UD_PK4_Duty1}},
        {1122, {L_PK4_Duty2, L_PK4_Duty2Unit, E_PK4_Duty2, UD_PK4_Duty2}},
        {1123, {L_PK4_Answer, L_PK4_AnswerUnit, E_PK4_Answer, UD_PK4_Answer}},
        {1124, {L_PK4_NoAnswer, E_PK4_NoAnswer, UD_PK4_NoAnswer}},
    };
    // Every control of a row gets that row's hint; the no-answer row has no unit label.
    for (const auto& row : hints)
        for (QWidget* control : row.controls) AttachHint(control, row.hint);
    LinkFocus(L_PK4_Duty1, E_PK4_Duty1);
    LinkFocus(L_PK4_Duty1Unit, E_PK4_Duty1);
    LinkFocus(L_PK4_Duty2, E_PK4_Duty2);
    LinkFocus(L_PK4_Duty2Unit, E_PK4_Duty2);
    LinkFocus(L_PK4_Answer, E_PK4_Answer);
    LinkFocus(L_PK4_AnswerUnit, E_PK4_Answer);
    LinkFocus(L_PK4_NoAnswer, E_PK4_NoAnswer);
}

void TPagePK4::Redraw_PK4() {
    const T_Command_DEVICE& d = Device();
    // kIdentDigits and kIdentGroup give the digit count and group size for the identifier. The
    // same pair is used when unloading and when the edit is left.
    E_PK4_Ident->setText(FromCp1251(GroupedHexForDisplay(d.GetIdentifier(), kIdentDigits, kIdentGroup)));
    for (int part = 1; part <= kKeyParts; ++part)
        KeyEdit(part)->setText(FromCp1251(GroupedHexForDisplay(d.GetPacketKey(part), kKeyDigits, kKeyGroup)));
    const int values[] = {d.GetDutyPeriod1(), d.GetDutyPeriod2(), d.GetAnswerWait(), d.GetNoAnswerCount()};
    TUpDown* spins[] = {UD_PK4_Duty1, UD_PK4_Duty2, UD_PK4_Answer, UD_PK4_NoAnswer};
    // field - 1 indexes both arrays, as it does in FieldEdit, so the loop needs the four field
    // numbers to be 1..4 in the order Duty1, Duty2, Answer, NoAnswer.
    for (int field = kPK4Duty1; field <= kPK4NoAnswer; ++field)
        ShowNumber(FieldEdit(field), spins[field - 1], values[field - 1]);
}

void TPagePK4::UnLoad_PK4() {
    T_Command_DEVICE& d = Device();
    // The identifier is stored from what the edit shows, so unfilled positions count as the "0"
    // they display.
    d.SetIdentifier(GroupedHexForStore(Shown(E_PK4_Ident), kIdentDigits, kIdentGroup));
    for (int part = 1; part <= kKeyParts; ++part)
        d.SetPacketKey(part, GroupedHexForStore(Shown(KeyEdit(part)), kKeyDigits, kKeyGroup));
    d.SetDutyPeriod1(EditNumber(E_PK4_Duty1));
    d.SetDutyPeriod2(EditNumber(E_PK4_Duty2));
    d.SetAnswerWait(EditNumber(E_PK4_Answer));
    d.SetNoAnswerCount(EditNumber(E_PK4_NoAnswer));
}

// The flag is not used. SetDefault passes a failure's field to SetPK4Default on the device
// configuration; ShowFailure asks the frame to show this page at that field's edit, or nullptr for
// a field outside the four.
bool TPagePK4::Check_PK4(bool) { return RunChecks(PageCheckList(TPageId::PK4)); }

void TPagePK4::SetDefault(const TCheckFailure& failure) { SetPK4Default(Device(), failure.field); }

void TPagePK4::ShowFailure(const TCheckFailure& failure) { Frame().GotoItem(this, FieldEdit(failure.field)); }

void TPagePK4::E_PK4_IdentExit() {
    // Dashes are removed first, so FillBlankPositions gets digits only and does the regrouping
    // itself. setText runs only when the result differs, leaving an already complete value
    // untouched.
    const QString shown =
        FromCp1251(FillBlankPositions(ToCp1251(E_PK4_Ident->displayText().remove(u'-')), kIdentDigits, kIdentGroup));
    if (shown != E_PK4_Ident->displayText()) E_PK4_Ident->setText(shown);
}

void TPagePK4::E_PK4_KeyExit(QLineEdit* edit) {
    const QString shown =
        FromCp1251(FillBlankPositions(ToCp1251(edit->displayText().remove(u'-')), kKeyDigits, kKeyGroup));
    if (shown != edit->displayText()) edit->setText(shown);
}

void TPagePK4::B_PK4_KeyGenerateClick() {
    // One GenerateKeyPart call per part, each using the frame's generator.
    for (int part = 1; part <= kKeyParts; ++part) KeyEdit(part)->setText(FromCp1251(GenerateKeyPart(Frame().Random())));
}

void TPagePK4::B_PK4_KeyClearClick() {
    // The same standard part goes into all four key edits.
    for (int part = 1; part <= kKeyParts; ++part) KeyEdit(part)->setText(QString::fromLatin1(kStandardKeyPart));
}

QLineEdit* TPagePK4::KeyEdit(int part) const {
    QLineEdit* const keys[] = {E_PK4_Key1, E_PK4_Key2, E_PK4_Key3, E_PK4_Key4};
    // part is 1-based; 0 or anything above kKeyParts gives nullptr.
    return part >= 1 && part <= kKeyParts ? keys[part - 1] : nullptr;
}

QLineEdit* TPagePK4::FieldEdit(int field) const {
    QLineEdit* const edits[] = {E_PK4_Duty1, E_PK4_Duty2, E_PK4_Answer, E_PK4_NoAnswer};
    // Field numbers kPK4Duty1..kPK4NoAnswer map to the four session edits; any other field gives
    // nullptr.
    return field >= kPK4Duty1 && field <= kPK4NoAnswer ? edits[field - 1] : nullptr;
}
