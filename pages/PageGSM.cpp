/*
 * Builds and drives the GSM dialling page: two captioned lists, for the call mode and the
 * connection protocol, above a grid of phones with a number column and a mode column. Each grid
 * column reads its cells from the device through lambdas and writes a cell back as soon as it is
 * saved, then redraws that row. Redraw_GSM loads both lists from the device and rebuilds the
 * phone-mode list. Picking a call mode stores it at once and rebuilds the list too, because the
 * phone-mode table is chosen by the call mode. Only the protocol waits for UnLoad_GSM to be
 * stored.
 */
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

// Builds no widgets; Create_GSM does, and Redraw_GSM and UnLoad_GSM return early until it has set
// SG_GSM.
TPageGSM::TPageGSM(IFrame& frame, QWidget* parent) : TTablePage(frame, TPageId::GSM, 1000, 8, parent) {}

namespace {

// A bold 11-point caption at y 8 and x `left`, sized to its text by adjustSize; MakeList copies
// this font, so each list's text matches its caption.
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

// Puts the list 24 pixels below its caption's top (y 32 against 8), at the caption's x with a
// fixed width, and gives the caption and the list the same help hint.
QComboBox* MakeList(QWidget* page, const QString& name, QLabel* caption, int width, int hint) {
    auto* list = new QComboBox(page);
    list->setObjectName(name);
    list->setFont(caption->font());
    list->setGeometry(caption->x(), 32, width, 28);
    AttachHint(caption, hint);
    AttachHint(list, hint);
    return list;
}

// Steps the list's font down until its longest item shows whole in the list's fixed width.
void FitItems(QComboBox* list) {
    QFont f = list->font();
    // Stops at 8 points even if the text still overflows; e.g. an 11-point list whose items first
    // fit at 9 points drops to 10, then to 9, and stops.
    while (list->sizeHint().width() > list->width() && f.pointSize() > 8) {
        f.setPointSize(f.pointSize() - 1);
        list->setFont(f);
    }
}

} // namespace

void TPageGSM::Create_GSM() {
    AttachHint(this, 1000);

    L_GSM_DataMode =
        MakeCaption(this, QStringLiteral("L_GSM_DataMode"), QStringLiteral("Способ передачи тревожных сообщений:"), 8);
    CB_GSM_DataMode = MakeList(this, QStringLiteral("CB_GSM_DataMode"), L_GSM_DataMode, 417, 1011);
    for (const TypeRow& row : CallModeTable()) CB_GSM_DataMode->addItem(CellText(row.text));
    L_GSM_Protocol =
        MakeCaption(this, QStringLiteral("L_GSM_Protocol"), QStringLiteral("Протокол для соединения:"), 544);
    CB_GSM_Protocol = MakeList(this, QStringLiteral("CB_GSM_Protocol"), L_GSM_Protocol, 209, 1012);
    for (const std::string& item : CsdProtocolListItems()) CB_GSM_Protocol->addItem(CellText(item));
    // Fitting comes after the items are added, since sizeHint measures the longest item.
    FitItems(CB_GSM_DataMode);
    FitItems(CB_GSM_Protocol);
    // For both lists: focus tracking, the caption highlighted with its list, and a click on the
    // caption focusing the list.
    for (auto [caption, list] :
         {std::pair{L_GSM_DataMode, CB_GSM_DataMode}, std::pair{L_GSM_Protocol, CB_GSM_Protocol}}) {
        WatchFocus(list);
        HighlightWithControl(list, {caption});
        LinkFocus(caption, list);
    }
    // Only the call mode has a handler; changes to the protocol list are read in UnLoad_GSM.
    connect(CB_GSM_DataMode, &QComboBox::currentIndexChanged, this, &TPageGSM::CB_GSM_DataModeChange);

    TTableColumn phone{.caption = QStringLiteral("Номер телефона"),
                       .width = 157,
                       .editor = TColumnEditor::Phone,
                       .editorName = QStringLiteral("GSM_SG_ME_Phone"),
                       .maxLength = 16,
                       .hint = 1021};
    // Cells read the device on every redraw, so the grid keeps no copy of a phone of its own.
    phone.text = [this](int row) { return CellText(Device().GetCallPhone(row)); };
    phone.saveText = [this](int row, const QString& text) { GSM_SavePhone(row, text); };
    // The list holds the eight modes of the stored call mode.
    TTableColumn mode{.caption = QStringLiteral("Режим выполнения звонков"),
                      .width = 562,
                      .editor = TColumnEditor::List,
                      .editorName = QStringLiteral("GSM_SG_CB_Type"),
                      .hint = 1022};
    // Evaluated when the list is rebuilt, so it takes the table for whatever call mode the device
    // holds at that moment.
    mode.types = [this] { return CallPhoneModeTable(Device().GetDataMode()); };
    mode.number = [this](int row) { return Device().GetCallType(row); };
    mode.saveNumber = [this](int row, int code) { GSM_SaveType(row, code); };

    SG_GSM = CreateTable({.gridName = QStringLiteral("SG_GSM"),
                          .geometry = QRect(8, 72, 761, 233),
                          .rows = CallPhoneCount(),
                          .gridHint = 1020,
                          .columns = {phone, mode}});
    // The colour follows each row's stored phone mode, so a row is recoloured when it is redrawn
    // after a mode save.
    SG_GSM->SetRowColour([this](int row) { return GSM_GetColorType(Device().GetCallType(row)); });
    // The casts rely on CreateTable making an edit for the Phone column and a list for the List
    // column.
    GSM_SG_ME_Phone = static_cast<TSGEdit*>(Editor(kGsmColPhone));
    GSM_SG_CB_Type = static_cast<TSGComboBox*>(Editor(kGsmColMode));
}

void TPageGSM::Redraw_GSM() {
    if (!SG_GSM) return;
    T_Command_DEVICE& d = Device();
    // Runs before the lists are set, so the indices read back are ones the lists can show.
    ResetGsmOutOfRange(d);
    {
        // Showing the stored call mode is not a change of it.
        const QSignalBlocker blocker(CB_GSM_DataMode);
        CB_GSM_DataMode->setCurrentIndex(d.GetDataMode());
    }
    CB_GSM_Protocol->setCurrentIndex(d.GetDataProtocol());
    GSM_PhoneType_Rebuld();
}

void TPageGSM::UnLoad_GSM() {
    if (!SG_GSM) return;
    UnLoadTable();
    // An index of -1, with nothing chosen, leaves the stored protocol as it was.
    if (CB_GSM_Protocol->currentIndex() >= 0) Device().SetDataProtocol(CB_GSM_Protocol->currentIndex());
}

bool TPageGSM::Check_GSM(bool flag) { return TTablePage::Check(flag); }

void TPageGSM::GSM_SavePhone(int row, const QString& text) {
    Device().SetCallPhone(row, CellBytes(text));
    RedrawRow(row);
}

void TPageGSM::GSM_SaveType(int row, int code) {
    Device().SetCallType(row, code);
    RedrawRow(row);
}

void TPageGSM::GSM_PhoneType_Rebuld() {
    // The items come first and the table redraw last, so the mode texts are taken from the new
    // table.
    RebuildListItems(kGsmColMode);
    GSM_EnableProtocol(Device().GetDataMode() != kVoiceOnlyCallMode);
    RedrawTable();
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

void TPageGSM::ShowFailure(const TCheckFailure& failure) {
    // The completeness of the phones as a whole is fixed from the first phone's mode.
    if (failure.index > 0) return TTablePage::ShowFailure(failure);
    // Failures indexed by phone go to the base class; index 0 focuses the grid and puts the cursor
    // on row 1's mode cell.
    Frame().GotoItem(this, SG_GSM);
    SG_GSM->SetCurrentCell(kGsmColMode, 1);
}

void TPageGSM::CB_GSM_DataModeChange(int index) {
    // currentIndexChanged gives -1 when the list is cleared; that is not a mode, so it is ignored.
    if (index < 0) return;
    Device().SetDataMode(index);
    GSM_PhoneType_Rebuld();
}
