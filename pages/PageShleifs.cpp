#include "PageShleifs.h"

#include "GridEdit.h"
#include "Help.h"
#include "Unit_SetColor.h"

#include "ConfigDevice.h"
#include "TypeTables.h"
#include "ZoneChecks.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace {

constexpr int kZones = 4;

// Highlights a caption while its control has the focus.
class TCaptionHighlight : public QObject {
public:
    TCaptionHighlight(QWidget* control, QWidget* caption) : QObject(control), caption_(caption) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) Event_Enter(caption_);
        if (event->type() == QEvent::FocusOut) Event_Exit(caption_);
        return false;
    }

private:
    QWidget* caption_;
};

} // namespace

TPageShleifs::TPageShleifs(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Shleifs"), QStringLiteral("Шлейфы"), 500, 3, parent) {}

void TPageShleifs::Create_Shleifs() {
    AttachHint(this, 500);

    SG_Shleifs = new TStringGrid(4, kZones + 1, this);
    SG_Shleifs->setObjectName(QStringLiteral("SG_Shleifs"));
    SG_Shleifs->setGeometry(8, 8, 761, 393);
    SG_Shleifs->SetToolTipWindow(Frame().ToolTipWindow());
    const int widths[] = {37, 471, 134, 112};
    for (int col = 0; col < 4; ++col)
        SG_Shleifs->SetColWidth(col, widths[col]);
    SG_Shleifs->SetCells(1, 0, QStringLiteral("Тип шлейфа"));
    SG_Shleifs->SetCells(2, 0, QStringLiteral("Задержка (сек.)"));
    SG_Shleifs->SetCells(3, 0, QStringLiteral("Псевдоним"));
    SG_Shleifs->SetLeftAligned(kZoneColType);
    SG_Shleifs->SetRowColour([this](int row) { return SG_Shleifs_DrawCell(row); });
    AttachHint(SG_Shleifs, 510);

    SHL_SG_CB_Type = SG_Create_ComboBox(SG_Shleifs, kZoneColType);
    SHL_SG_CB_Type->setObjectName(QStringLiteral("SHL_SG_CB_Type"));
    for (const TypeRow& row : ZoneTypeTable())
        SHL_SG_CB_Type->addItem(CellText(row.text));
    AttachHint(SHL_SG_CB_Type, 511);
    connect(SHL_SG_CB_Type, &TSGComboBox::Exit, this, &TPageShleifs::SHL_SG_CB_Type_Exit);

    SHL_SG_ME_Delay = SG_Create_DigitEdit(SG_Shleifs, kZoneColDelay);
    SHL_SG_ME_Delay->setObjectName(QStringLiteral("SHL_SG_ME_Delay"));
    SHL_SG_ME_Delay->setMaxLength(3);
    AttachHint(SHL_SG_ME_Delay, 512);
    connect(SHL_SG_ME_Delay, &TSGEdit::Exit, this, &TPageShleifs::SHL_SG_ME_Delay_Exit);

    SHL_SG_ME_Name = SG_Create_TextEdit(SG_Shleifs, kZoneColName);
    SHL_SG_ME_Name->setObjectName(QStringLiteral("SHL_SG_ME_Name"));
    SHL_SG_ME_Name->setMaxLength(8);
    AttachHint(SHL_SG_ME_Name, 513);
    connect(SHL_SG_ME_Name, &TSGEdit::Exit, this, &TPageShleifs::SHL_SG_ME_Name_Exit);

    L_Shleif_AlarmRepeat = new QLabel(QStringLiteral("  Число повторов тревог по каждому шлейфу:"), this);
    L_Shleif_AlarmRepeat->setObjectName(QStringLiteral("L_Shleif_AlarmRepeat"));
    L_Shleif_AlarmRepeat->setAutoFillBackground(true);
    QFont f = L_Shleif_AlarmRepeat->font();
    f.setBold(true);
    f.setPointSize(11);
    L_Shleif_AlarmRepeat->setFont(f);
    const int captionWidth = QFontMetrics(f).horizontalAdvance(L_Shleif_AlarmRepeat->text()) + 8;
    L_Shleif_AlarmRepeat->setGeometry(8, 411, captionWidth, 24);
    CB_Shleif_AlarmRepeat = new QComboBox(this);
    CB_Shleif_AlarmRepeat->setObjectName(QStringLiteral("CB_Shleif_AlarmRepeat"));
    CB_Shleif_AlarmRepeat->addItem(QStringLiteral("Все"));
    for (int n = 1; n <= 9; ++n)
        CB_Shleif_AlarmRepeat->addItem(QString::number(n));
    CB_Shleif_AlarmRepeat->setCurrentIndex(0);
    CB_Shleif_AlarmRepeat->setFont(f);
    CB_Shleif_AlarmRepeat->setGeometry(8 + captionWidth + 6, 409, 80, 28);
    AttachHint(L_Shleif_AlarmRepeat, 520);
    AttachHint(CB_Shleif_AlarmRepeat, 520);
    WatchFocus(CB_Shleif_AlarmRepeat);
    new TCaptionHighlight(CB_Shleif_AlarmRepeat, L_Shleif_AlarmRepeat);
    LinkFocus(L_Shleif_AlarmRepeat, CB_Shleif_AlarmRepeat);
}

void TPageShleifs::Redraw_Shleifs() {
    const T_Command_DEVICE& d = Device();
    for (int row = 1; row <= kZones; ++row) {
        const int type = d.GetZoneType(row);
        SG_Shleifs->SetCells(kZoneColType, row, CellText(ZoneTypeText(type)));
        SG_Edit_Enable(TSGEditKind::ComboBox, SG_Shleifs, row, kZoneColType);
        if (ZoneHasDelay(type)) {
            SG_Shleifs->SetCells(kZoneColDelay, row, QString::number(d.GetZoneDelay(row)));
            SG_Edit_Enable(TSGEditKind::Edit, SG_Shleifs, row, kZoneColDelay);
        } else {
            SG_Shleifs->SetCells(kZoneColDelay, row, QString());
            SG_Edit_Enable(TSGEditKind::None, SG_Shleifs, row, kZoneColDelay);
        }
        SG_Shleifs->SetCells(kZoneColName, row, CellText(d.GetZoneName(row)));
        SG_Edit_Enable(TSGEditKind::Edit, SG_Shleifs, row, kZoneColName);
    }
    const int repeats = d.GetAlarmRepeats();
    CB_Shleif_AlarmRepeat->setCurrentIndex(repeats < 0 || repeats > 9 ? 0 : repeats);
}

void TPageShleifs::UnLoad_Shleifs() {
    for (int row = 1; row <= kZones; ++row)
        Shleifs_SaveType(row, Device().GetZoneType(row));
    Device().SetAlarmRepeats(std::max(CB_Shleif_AlarmRepeat->currentIndex(), 0));
}

bool TPageShleifs::Check_Shleifs(bool) {
    for (int zone = 1; zone <= kZones; ++zone) {
        const std::optional<TCheckFailure> failure = CheckZone(Device(), zone);
        if (!failure) continue;
        switch (AskAboutFailure(*failure)) {
        case TCheckAnswer::SetDefault:
            SetZoneDelayDefault(Device(), zone);
            if (isVisible()) Redraw_Shleifs();
            continue;
        case TCheckAnswer::Fix:
            Frame().GotoItem(this, SG_Shleifs);
            SG_Shleifs->SetCurrentCell(failure->field, zone);
            return false;
        case TCheckAnswer::Stop: return false;
        }
    }
    return true;
}

void TPageShleifs::Shleifs_SaveType(int row, int code) {
    T_Command_DEVICE& d = Device();
    SG_Shleifs->SetCells(kZoneColType, row, CellText(ZoneTypeText(code)));
    d.SetZoneType(row, code);
    ApplyZoneTypeRules(d, row);
    if (ZoneHasDelay(code)) {
        SG_Shleifs->SetCells(kZoneColDelay, row, QString::number(d.GetZoneDelay(row)));
        SG_Edit_Enable(TSGEditKind::Edit, SG_Shleifs, row, kZoneColDelay);
    } else {
        SG_Shleifs->SetCells(kZoneColDelay, row, QString());
        SG_Edit_Enable(TSGEditKind::None, SG_Shleifs, row, kZoneColDelay);
    }
    // The whole row repaints in its new type colour.
    SG_Shleifs->SetCells(0, row, SG_Shleifs->Cells(0, row));
    SG_Shleifs->SetCells(kZoneColName, row, SG_Shleifs->Cells(kZoneColName, row));
}

void TPageShleifs::Shleifs_SaveDelay(int row, int seconds) {
    if (ZoneHasDelay(Device().GetZoneType(row))) {
        SG_Shleifs->SetCells(kZoneColDelay, row, QString::number(seconds));
    } else {
        seconds = 0;
        SG_Shleifs->SetCells(kZoneColDelay, row, QString());
    }
    Device().SetZoneDelay(row, seconds);
}

void TPageShleifs::Shleifs_SaveName(int row, const QString& text) {
    SG_Shleifs->SetCells(kZoneColName, row, text);
    Device().SetZoneName(row, CellBytes(text));
}

QColor TPageShleifs::SHL_GetColorType(int code) {
    if ((code >= 1 && code <= 6) || code == 16) return kRowGreen;
    if (code >= 8 && code <= 12) return kRowRed;
    if (code == 14 || code == 15) return kRowBlue;
    return QColor();
}

QColor TPageShleifs::SG_Shleifs_DrawCell(int row) const { return SHL_GetColorType(Device().GetZoneType(row)); }

void TPageShleifs::SHL_SG_CB_Type_Exit() {
    const int row = SHL_SG_CB_Type->EditRow();
    // A list opened on a type the table does not know has no selection: the zone keeps its type.
    const int position = SHL_SG_CB_Type->currentIndex() + 1;
    if (position >= 1) Shleifs_SaveType(row, ZoneTypeCode(position));
}

void TPageShleifs::SHL_SG_ME_Delay_Exit() {
    const QString text = SHL_SG_ME_Delay->text();
    Shleifs_SaveDelay(SHL_SG_ME_Delay->EditRow(), text.isEmpty() ? 0 : text.toInt());
    SHL_SG_ME_Delay->hide();
}

void TPageShleifs::SHL_SG_ME_Name_Exit() {
    Shleifs_SaveName(SHL_SG_ME_Name->EditRow(), SHL_SG_ME_Name->text());
    SHL_SG_ME_Name->hide();
}
