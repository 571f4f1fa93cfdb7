/*
 * Builds the SMS page: an alias field, two group boxes of radio buttons, and a TTablePage grid of
 * phones with a mode list. Grid cells are stored through the column callbacks as each editor is
 * left. The alias and the radio choices are read by Redraw_SMS and written by UnLoad_SMS. Both
 * return early until Create_SMS has built the grid, because SG_SMS stays null before then.
 */
#include "PageSMS.h"

#include "Filters.h"
#include "GridEdit.h"
#include "Help.h"
#include "WholeText.h"

#include "ConfigDevice.h"
#include "SMSChecks.h"
#include "TypeTables.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TPageSMS::TPageSMS(IFrame& frame, QWidget* parent) : TTablePage(frame, TPageId::SMS, 800, 6, parent) {}

namespace {

QFont BoldFont(const QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    f.setPointSize(11);
    return f;
}

// The radio's width follows its group, so the group's geometry must already be set, as MakeGroup
// does. Buttons sharing a group box exclude each other, which gives two independent choices.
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
    L_SMS_Name->setGeometry(8, 40, L_SMS_Name->sizeHint().width(), 26);
    E_SMS_Name = new QLineEdit(this);
    E_SMS_Name->setObjectName(QStringLiteral("E_SMS_Name"));
    // Courier New with a TypeWriter style hint, so that a fixed-pitch face is chosen if that
    // family is missing.
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setBold(true);
    courier.setPointSize(12);
    E_SMS_Name->setFont(courier);
    E_SMS_Name->setMaxLength(10);
    // The field fills the room between its caption and the mode group.
    const int nameLeft = L_SMS_Name->geometry().right() + 3;
    // For example, a caption whose right edge is at x 100 puts the field at 103 with a width of
    // 145, so it ends at 247, eight pixels short of the group at 256.
    E_SMS_Name->setGeometry(nameLeft, 38, 248 - nameLeft, 30);
    SetKeyFilter(E_SMS_Name, TEditFilter::EditText);
    AttachHint(L_SMS_Name, 801);
    AttachHint(E_SMS_Name, 801);
    LinkFocus(L_SMS_Name, E_SMS_Name);
    WatchFocus(E_SMS_Name);

    GB_SMS_Mode = MakeGroup(this, QStringLiteral("GB_SMS_Mode"), QStringLiteral("Режим отправки SMS"),
                            QRect(256, 4, 290, 92), 820);
    RB_SMS_ModeDouble =
        MakeRadio(GB_SMS_Mode, QStringLiteral("RB_SMS_ModeDouble"), QStringLiteral("дублирование GPRS/CSD"), 28, 821);
    RB_SMS_ModeRezerv =
        MakeRadio(GB_SMS_Mode, QStringLiteral("RB_SMS_ModeRezerv"), QStringLiteral("резервирование GPRS/CSD"), 58, 822);
    GB_SMS_Code =
        MakeGroup(this, QStringLiteral("GB_SMS_Code"), QStringLiteral("Кодировка SMS"), QRect(556, 4, 213, 92), 830);
    RB_SMS_Translit =
        MakeRadio(GB_SMS_Code, QStringLiteral("RB_SMS_Translit"), QStringLiteral("\"транслит\""), 28, 832);
    RB_SMS_Cyrillic =
        MakeRadio(GB_SMS_Code, QStringLiteral("RB_SMS_Cyrillic"), QStringLiteral("\"кириллица\""), 58, 831);
    for (QRadioButton* radio : {RB_SMS_ModeDouble, RB_SMS_ModeRezerv, RB_SMS_Translit, RB_SMS_Cyrillic})
        WatchFocus(radio);

    TTableColumn phone{.caption = QStringLiteral("Номер телефона"),
                       .width = 198,
                       .editor = TColumnEditor::Phone,
                       .editorName = QStringLiteral("SMS_SG_ME_Phone"),
                       .maxLength = 16,
                       .hint = 811};
    // CellText turns the stored bytes into the cell's text, and SMS_SavePhone turns the text back
    // with CellBytes.
    phone.text = [this](int row) { return CellText(Device().GetSmsPhone(row)); };
    phone.saveText = [this](int row, const QString& text) { SMS_SavePhone(row, text); };
    TTableColumn mode{.caption = QStringLiteral("Режим отправки сообщений"),
                      .width = 522,
                      .editor = TColumnEditor::List,
                      .editorName = QStringLiteral("SMS_SG_CB_Type"),
                      .hint = 812};
    mode.types = [] { return SmsModeTable(); };
    mode.number = [this](int row) { return Device().GetSmsType(row); };
    mode.saveNumber = [this](int row, int code) { SMS_SaveType(row, code); };

    // The grid starts at y 104, under the two groups, which end at y 96.
    SG_SMS = CreateTable({.gridName = QStringLiteral("SG_SMS"),
                          .geometry = QRect(8, 104, 761, 233),
                          .rows = SmsPhoneCount(),
                          .gridHint = 810,
                          .columns = {phone, mode}});
    SG_SMS->SetRowColour([this](int row) { return SMS_GetColorType(Device().GetSmsType(row)); });
    // The columns overrun the grid by a grid line: no scroll bar for it.
    SG_SMS->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SMS_SG_ME_Phone = static_cast<TSGEdit*>(Editor(kSmsColPhone));
    SMS_SG_CB_Type = static_cast<TSGComboBox*>(Editor(kSmsColMode));
}

void TPageSMS::Redraw_SMS() {
    // Before Create_SMS none of the widgets exist, and a null grid marks that state.
    if (!SG_SMS) return;
    const T_Command_DEVICE& d = Device();
    RedrawTable();
    // After the alias, each pair of radios ends with one button checked, so UnLoad_SMS reads a
    // definite choice. A true duplicate flag checks ModeDouble and a false one ModeRezerv; a true
    // encoding flag checks Cyrillic and a false one Translit.
    SetWholeText(E_SMS_Name, CellText(d.GetDeviceName()));
    (d.GetSmsDuplicate() ? RB_SMS_ModeDouble : RB_SMS_ModeRezerv)->setChecked(true);
    (d.GetSmsEncoding() ? RB_SMS_Cyrillic : RB_SMS_Translit)->setChecked(true);
}

void TPageSMS::UnLoad_SMS() {
    if (!SG_SMS) return;
    UnLoadTable();
    // Stored as shown: the field's key filter has judged what the user typed or pasted into it.
    Device().SetDeviceName(CellBytes(E_SMS_Name->text()));
    // A false duplicate flag stands for the ModeRezerv button and a false encoding flag for
    // Translit, the same mapping that Redraw_SMS reads.
    Device().SetSmsDuplicate(RB_SMS_ModeDouble->isChecked());
    Device().SetSmsEncoding(RB_SMS_Cyrillic->isChecked());
}

bool TPageSMS::Check_SMS(bool flag) { return TTablePage::Check(flag); }

void TPageSMS::SMS_SavePhone(int row, const QString& text) {
    // The phone is stored as soon as its editor is left, then the row is redrawn from the device
    // so it shows what CellBytes kept.
    Device().SetSmsPhone(row, CellBytes(text));
    RedrawRow(row);
}

void TPageSMS::SMS_SaveType(int row, int code) {
    // The mode column has no hasValue, so every row's mode stays editable whatever code is stored.
    Device().SetSmsType(row, code);
    RedrawRow(row);
}

QColor TPageSMS::SMS_GetColorType(int code) {
    // For example, code 4 gives red and 8 gives blue, while 5, 6 and 7 fall to the default and
    // leave the row uncoloured.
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
