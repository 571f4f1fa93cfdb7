#include "PageSMS.h"

#include "Filters.h"
#include "GridEdit.h"
#include "Help.h"

#include "ConfigDevice.h"
#include "SMSChecks.h"
#include "TypeTables.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TPageSMS::TPageSMS(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_SMS"), QStringLiteral("SMS"), 800, 6, parent) {}

namespace {

QFont BoldFont(const QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    f.setPointSize(11);
    return f;
}

QRadioButton* MakeRadio(QGroupBox* group, const QString& name, const QString& caption, int top, int hint) {
    auto* radio = new QRadioButton(caption, group);
    radio->setObjectName(name);
    radio->setFont(BoldFont(group));
    radio->setAutoFillBackground(true);
    radio->setGeometry(10, top, group->width() - 20, 26);
    AttachHint(radio, hint);
    return radio;
}

QGroupBox* MakeGroup(QWidget* page, const QString& name, const QString& caption, const QRect& rect, int hint) {
    auto* group = new QGroupBox(caption, page);
    group->setObjectName(name);
    group->setFont(BoldFont(page));
    group->setGeometry(rect);
    AttachHint(group, hint);
    return group;
}

} // namespace

void TPageSMS::Create_SMS() {
    AttachHint(this, 800);

    L_SMS_Name = new QLabel(QStringLiteral("Псевдоним :"), this);
    L_SMS_Name->setObjectName(QStringLiteral("L_SMS_Name"));
    L_SMS_Name->setFont(BoldFont(this));
    L_SMS_Name->setGeometry(8, 40, 100, 26);
    E_SMS_Name = new QLineEdit(this);
    E_SMS_Name->setObjectName(QStringLiteral("E_SMS_Name"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setBold(true);
    courier.setPointSize(12);
    E_SMS_Name->setFont(courier);
    E_SMS_Name->setMaxLength(10);
    E_SMS_Name->setGeometry(108, 38, 140, 30);
    SetKeyFilter(E_SMS_Name, TEditFilter::EditText);
    AttachHint(L_SMS_Name, 801);
    AttachHint(E_SMS_Name, 801);
    LinkFocus(L_SMS_Name, E_SMS_Name);
    WatchFocus(E_SMS_Name);

    GB_SMS_Mode = MakeGroup(this, QStringLiteral("GB_SMS_Mode"), QStringLiteral("Режим отправки SMS"),
                            QRect(264, 4, 260, 92), 820);
    RB_SMS_ModeDouble =
        MakeRadio(GB_SMS_Mode, QStringLiteral("RB_SMS_ModeDouble"), QStringLiteral("дублирование GPRS/CSD"), 28, 821);
    RB_SMS_ModeRezerv =
        MakeRadio(GB_SMS_Mode, QStringLiteral("RB_SMS_ModeRezerv"), QStringLiteral("резервирование GPRS/CSD"), 58, 822);
    GB_SMS_Code =
        MakeGroup(this, QStringLiteral("GB_SMS_Code"), QStringLiteral("Кодировка SMS"), QRect(540, 4, 229, 92), 830);
    RB_SMS_Translit =
        MakeRadio(GB_SMS_Code, QStringLiteral("RB_SMS_Translit"), QStringLiteral("\"транслит\""), 28, 832);
    RB_SMS_Cyrillic =
        MakeRadio(GB_SMS_Code, QStringLiteral("RB_SMS_Cyrillic"), QStringLiteral("\"кириллица\""), 58, 831);
    for (QRadioButton* radio : {RB_SMS_ModeDouble, RB_SMS_ModeRezerv, RB_SMS_Translit, RB_SMS_Cyrillic})
        WatchFocus(radio);

    SG_SMS = new TStringGrid(3, kSmsPhones + 1, this);
    SG_SMS->setObjectName(QStringLiteral("SG_SMS"));
    SG_SMS->setGeometry(8, 104, 761, 233);
    SG_SMS->SetToolTipWindow(Frame().ToolTipWindow());
    const int widths[] = {37, 198, 522};
    for (int col = 0; col < 3; ++col) SG_SMS->SetColWidth(col, widths[col]);
    SG_SMS->SetCells(kSmsColPhone, 0, QStringLiteral("Номер телефона"));
    SG_SMS->SetCells(kSmsColMode, 0, QStringLiteral("Режим отправки сообщений"));
    SG_SMS->SetRowColour([this](int row) { return SG_SMS_DrawCell(row); });
    AttachHint(SG_SMS, 810);

    SMS_SG_ME_Phone = SG_Create_PhoneEdit(SG_SMS, kSmsColPhone);
    SMS_SG_ME_Phone->setObjectName(QStringLiteral("SMS_SG_ME_Phone"));
    SMS_SG_ME_Phone->setMaxLength(16);
    AttachHint(SMS_SG_ME_Phone, 811);
    connect(SMS_SG_ME_Phone, &TSGEdit::Exit, this, &TPageSMS::SMS_SG_ME_Phone_Exit);

    SMS_SG_CB_Type = SG_Create_ComboBox(SG_SMS, kSmsColMode);
    SMS_SG_CB_Type->setObjectName(QStringLiteral("SMS_SG_CB_Type"));
    for (const TypeRow& row : SmsModeTable()) SMS_SG_CB_Type->addItem(CellText(row.text));
    AttachHint(SMS_SG_CB_Type, 812);
    connect(SMS_SG_CB_Type, &TSGComboBox::Exit, this, &TPageSMS::SMS_SG_CB_Type_Exit);
}

void TPageSMS::Redraw_SMS() {
    const T_Command_DEVICE& d = Device();
    for (int row = 1; row <= kSmsPhones; ++row) {
        SG_SMS->SetCells(kSmsColPhone, row, CellText(d.GetSmsPhone(row)));
        SG_Edit_Enable(TSGEditKind::Edit, SG_SMS, row, kSmsColPhone);
        SG_SMS->SetCells(kSmsColMode, row, CellText(SmsModeText(d.GetSmsType(row))));
        SG_Edit_Enable(TSGEditKind::ComboBox, SG_SMS, row, kSmsColMode);
    }
    E_SMS_Name->setText(CellText(d.GetDeviceName()));
    (d.GetSmsDuplicate() ? RB_SMS_ModeDouble : RB_SMS_ModeRezerv)->setChecked(true);
    (d.GetSmsEncoding() ? RB_SMS_Cyrillic : RB_SMS_Translit)->setChecked(true);
}

void TPageSMS::UnLoad_SMS() {
    // Whatever reached the field, the stored alias holds only what the field lets the user type: a "." would
    // split the command line.
    Device().SetDeviceName(CellBytes(FilterClean(TEditFilter::EditText, E_SMS_Name->text())));
    Device().SetSmsDuplicate(RB_SMS_ModeDouble->isChecked());
    Device().SetSmsEncoding(RB_SMS_Cyrillic->isChecked());
}

bool TPageSMS::Check_SMS(bool) {
    const std::optional<TCheckFailure> failure = CheckSms(Device());
    if (!failure) return true;
    if (AskAboutFailure(*failure) == TCheckAnswer::Fix) {
        Frame().GotoItem(this, SG_SMS);
        SG_SMS->SetCurrentCell(failure->field, failure->index);
    }
    return false;
}

void TPageSMS::SMS_SavePhone(int row, const QString& text) {
    SG_SMS->SetCells(kSmsColPhone, row, text);
    Device().SetSmsPhone(row, CellBytes(text));
}

void TPageSMS::SMS_SaveType(int row, int code) {
    SG_SMS->SetCells(kSmsColMode, row, CellText(SmsModeText(code)));
    Device().SetSmsType(row, code);
    // The whole row repaints in its new mode colour.
    SG_SMS->SetCells(kSmsColPhone, row, SG_SMS->Cells(kSmsColPhone, row));
    SG_SMS->SetCells(0, row, SG_SMS->Cells(0, row));
}

QColor TPageSMS::SMS_GetColorType(int code) {
    switch (code) {
    case 1:
    case 4:
        return kRowRed;
    case 2:
    case 8:
        return kRowBlue;
    case 3:
        return kRowGreen;
    default:
        return QColor();
    }
}

QColor TPageSMS::SG_SMS_DrawCell(int row) const { return SMS_GetColorType(Device().GetSmsType(row)); }

void TPageSMS::SMS_SG_ME_Phone_Exit() {
    SMS_SavePhone(SMS_SG_ME_Phone->EditRow(), SMS_SG_ME_Phone->text());
    SMS_SG_ME_Phone->hide();
}

void TPageSMS::SMS_SG_CB_Type_Exit() {
    // A list opened on a mode the table does not know (a file may carry 5..7) and closed without a choice
    // keeps the stored mode.
    const int position = SMS_SG_CB_Type->currentIndex() + 1;
    if (position >= 1) SMS_SaveType(SMS_SG_CB_Type->EditRow(), SmsModeCode(position));
}
