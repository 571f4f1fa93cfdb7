#include "PageGSM.h"

#include "FocusHooks.h"
#include "GridEdit.h"
#include "Help.h"

#include "ConfigDevice.h"
#include "GSMChecks.h"
#include "TypeTables.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <tuple>

TPageGSM::TPageGSM(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_GSM"), QStringLiteral("GSM-дозвон"), 1000, 8, parent) {}

namespace {

QLabel* MakeCaption(QWidget* page, const QString& name, const QString& text, int left) {
    auto* label = new QLabel(text, page);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(11);
    label->setFont(f);
    label->move(left, 8);
    label->adjustSize();
    return label;
}

QComboBox* MakeList(QWidget* page, const QString& name, int left, int width, const QFont& font) {
    auto* list = new QComboBox(page);
    list->setObjectName(name);
    list->setFont(font);
    list->setGeometry(left, 32, width, 28);
    return list;
}

} // namespace

void TPageGSM::Create_GSM() {
    AttachHint(this, 1000);

    L_GSM_DataMode =
        MakeCaption(this, QStringLiteral("L_GSM_DataMode"), QStringLiteral("Способ передачи тревожных сообщений:"), 8);
    CB_GSM_DataMode = MakeList(this, QStringLiteral("CB_GSM_DataMode"), 8, 417, L_GSM_DataMode->font());
    for (const TypeRow& row : CallModeTable()) CB_GSM_DataMode->addItem(CellText(row.text));
    L_GSM_Protocol =
        MakeCaption(this, QStringLiteral("L_GSM_Protocol"), QStringLiteral("Протокол для соединения:"), 544);
    CB_GSM_Protocol = MakeList(this, QStringLiteral("CB_GSM_Protocol"), 544, 209, L_GSM_Protocol->font());
    for (const std::string& item : CsdProtocolListItems()) CB_GSM_Protocol->addItem(CellText(item));
    for (auto [caption, list, hint] :
         {std::tuple{L_GSM_DataMode, CB_GSM_DataMode, 1011}, std::tuple{L_GSM_Protocol, CB_GSM_Protocol, 1012}}) {
        AttachHint(caption, hint);
        AttachHint(list, hint);
        WatchFocus(list);
        HighlightWithControl(list, {caption});
        LinkFocus(caption, list);
    }
    connect(CB_GSM_DataMode, &QComboBox::currentIndexChanged, this, &TPageGSM::CB_GSM_DataModeChange);

    SG_GSM = new TStringGrid(3, kGsmPhones + 1, this);
    SG_GSM->setObjectName(QStringLiteral("SG_GSM"));
    SG_GSM->setGeometry(8, 72, 761, 233);
    SG_GSM->SetToolTipWindow(Frame().ToolTipWindow());
    const int widths[] = {37, 157, 562};
    for (int col = 0; col < 3; ++col) SG_GSM->SetColWidth(col, widths[col]);
    SG_GSM->SetCells(kGsmColPhone, 0, QStringLiteral("Номер телефона"));
    SG_GSM->SetCells(kGsmColMode, 0, QStringLiteral("Режим выполнения звонков"));
    SG_GSM->SetRowColour([this](int row) { return SG_GSM_DrawCell(row); });
    AttachHint(SG_GSM, 1020);

    GSM_SG_ME_Phone = SG_Create_PhoneEdit(SG_GSM, kGsmColPhone);
    GSM_SG_ME_Phone->setObjectName(QStringLiteral("GSM_SG_ME_Phone"));
    GSM_SG_ME_Phone->setMaxLength(16);
    AttachHint(GSM_SG_ME_Phone, 1021);
    connect(GSM_SG_ME_Phone, &TSGEdit::Exit, this, &TPageGSM::GSM_SG_ME_Phone_Exit);

    GSM_SG_CB_Type = SG_Create_ComboBox(SG_GSM, kGsmColMode);
    GSM_SG_CB_Type->setObjectName(QStringLiteral("GSM_SG_CB_Type"));
    AttachHint(GSM_SG_CB_Type, 1022);
    connect(GSM_SG_CB_Type, &TSGComboBox::Exit, this, &TPageGSM::GSM_SG_CB_Type_Exit);
}

void TPageGSM::Redraw_GSM() {
    T_Command_DEVICE& d = Device();
    ResetGsmOutOfRange(d);
    {
        const QSignalBlocker blocker(CB_GSM_DataMode);
        CB_GSM_DataMode->setCurrentIndex(d.GetDataMode());
    }
    GSM_EnableProtocol(d.GetDataMode() != kVoiceOnlyCallMode);
    CB_GSM_Protocol->setCurrentIndex(d.GetDataProtocol());
    GSM_PhoneType_Rebuld();
    for (int row = 1; row <= kGsmPhones; ++row) {
        SG_GSM->SetCells(kGsmColPhone, row, CellText(d.GetCallPhone(row)));
        SG_Edit_Enable(TSGEditKind::Edit, SG_GSM, row, kGsmColPhone);
        SG_Edit_Enable(TSGEditKind::ComboBox, SG_GSM, row, kGsmColMode);
    }
}

void TPageGSM::UnLoad_GSM() {
    if (CB_GSM_Protocol->currentIndex() >= 0) Device().SetDataProtocol(CB_GSM_Protocol->currentIndex());
}

bool TPageGSM::Check_GSM(bool) {
    const std::optional<TCheckFailure> failure = CheckGsm(Device());
    if (!failure) return true;
    if (AskAboutFailure(*failure) == TCheckAnswer::Fix) {
        Frame().GotoItem(this, SG_GSM);
        SG_GSM->SetCurrentCell(failure->field, failure->index);
    }
    return false;
}

void TPageGSM::GSM_SavePhone(int row, const QString& text) {
    SG_GSM->SetCells(kGsmColPhone, row, text);
    Device().SetCallPhone(row, CellBytes(text));
}

void TPageGSM::GSM_SaveType(int row, int code) {
    SG_GSM->SetCells(kGsmColMode, row, CellText(CallPhoneModeText(Device().GetDataMode(), code)));
    Device().SetCallType(row, code);
    // The whole row repaints in its new mode colour.
    SG_GSM->SetCells(kGsmColPhone, row, SG_GSM->Cells(kGsmColPhone, row));
    SG_GSM->SetCells(0, row, SG_GSM->Cells(0, row));
}

void TPageGSM::GSM_PhoneType_Rebuld() {
    const int mode = Device().GetDataMode();
    GSM_SG_CB_Type->clear();
    for (const TypeRow& row : CallPhoneModeTable(mode)) GSM_SG_CB_Type->addItem(CellText(row.text));
    GSM_EnableProtocol(mode != kVoiceOnlyCallMode);
    for (int row = 1; row <= kGsmPhones; ++row)
        SG_GSM->SetCells(kGsmColMode, row, CellText(CallPhoneModeText(mode, Device().GetCallType(row))));
}

void TPageGSM::GSM_EnableProtocol(bool on) {
    L_GSM_Protocol->setEnabled(on);
    CB_GSM_Protocol->setEnabled(on);
}

QColor TPageGSM::GSM_GetColorType(int code) {
    if (code >= 1 && code <= 4) return kRowRed;
    if (code == 5 || code == 6) return kRowGreen;
    if (code == 7) return kRowBlue;
    return QColor();
}

QColor TPageGSM::SG_GSM_DrawCell(int row) const { return GSM_GetColorType(Device().GetCallType(row)); }

void TPageGSM::CB_GSM_DataModeChange(int index) {
    if (index < 0) return;
    Device().SetDataMode(index);
    GSM_PhoneType_Rebuld();
}

void TPageGSM::GSM_SG_ME_Phone_Exit() {
    GSM_SavePhone(GSM_SG_ME_Phone->EditRow(), GSM_SG_ME_Phone->text());
    GSM_SG_ME_Phone->hide();
}

void TPageGSM::GSM_SG_CB_Type_Exit() {
    // A list closed without a choice keeps the stored code.
    const int position = GSM_SG_CB_Type->currentIndex() + 1;
    const int code = CallPhoneModeCode(Device().GetDataMode(), position);
    if (position >= 1 && code >= 0) GSM_SaveType(GSM_SG_CB_Type->EditRow(), code);
}
