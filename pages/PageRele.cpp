#include "PageRele.h"

#include "GridEdit.h"
#include "Help.h"

#include "ConfigDevice.h"
#include "ReleChecks.h"
#include "TypeTables.h"

#include <QCheckBox>

namespace {

constexpr int kReles = 4;

QCheckBox* MakeCheckBox(QWidget* page, const QString& name, const QString& caption, int top, int hint) {
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(name);
    QFont f = box->font();
    f.setBold(true);
    f.setPointSize(11);
    box->setFont(f);
    box->setAutoFillBackground(true);
    box->setGeometry(8, top, 500, 26);
    AttachHint(box, hint);
    return box;
}

} // namespace

TPageRele::TPageRele(IFrame& frame, QWidget* parent)
    : TPage(frame, QStringLiteral("Tab_Rele"), QStringLiteral("Реле"), 600, 4, parent) {}

void TPageRele::Create_Rele() {
    AttachHint(this, 600);

    SG_Reles = new TStringGrid(3, kReles + 1, this);
    SG_Reles->setObjectName(QStringLiteral("SG_Reles"));
    SG_Reles->setGeometry(8, 8, 761, 121);
    SG_Reles->SetToolTipWindow(Frame().ToolTipWindow());
    const int widths[] = {37, 540, 174};
    for (int col = 0; col < 3; ++col)
        SG_Reles->SetColWidth(col, widths[col]);
    SG_Reles->SetCells(1, 0, QStringLiteral("Тип реле"));
    SG_Reles->SetCells(2, 0, QStringLiteral("Время работы (сек.)"));
    SG_Reles->SetLeftAligned(kReleColType);
    SG_Reles->SetRowColour([this](int row) { return SG_Reles_DrawCell(row); });
    AttachHint(SG_Reles, 610);

    RELE_SG_CB_Type = SG_Create_ComboBox(SG_Reles, kReleColType);
    RELE_SG_CB_Type->setObjectName(QStringLiteral("RELE_SG_CB_Type"));
    for (const TypeRow& row : ReleTypeTable())
        RELE_SG_CB_Type->addItem(CellText(row.text));
    AttachHint(RELE_SG_CB_Type, 611);
    connect(RELE_SG_CB_Type, &TSGComboBox::Exit, this, &TPageRele::RELE_SG_CB_Type_Exit);

    RELE_SG_ME_Delay = SG_Create_DigitEdit(SG_Reles, kReleColTime);
    RELE_SG_ME_Delay->setObjectName(QStringLiteral("RELE_SG_ME_Delay"));
    RELE_SG_ME_Delay->setMaxLength(3);
    AttachHint(RELE_SG_ME_Delay, 612);
    connect(RELE_SG_ME_Delay, &TSGEdit::Exit, this, &TPageRele::RELE_SG_ME_Delay_Exit);

    CB_Rele_ActiveKTS = MakeCheckBox(this, QStringLiteral("CB_Rele_ActiveKTS"),
                                     QStringLiteral("Активация реле при нарушении шлейфа КТС"), 140, 621);
    CB_Rele_ActiveTamper = MakeCheckBox(this, QStringLiteral("CB_Rele_ActiveTamper"),
                                        QStringLiteral("Активация реле при нарушении тампера"), 170, 622);
    WatchFocus(CB_Rele_ActiveKTS);
    WatchFocus(CB_Rele_ActiveTamper);
}

void TPageRele::Redraw_Rele() {
    const T_Command_DEVICE& d = Device();
    for (int row = 1; row <= kReles; ++row) {
        const int type = d.GetReleType(row);
        SG_Reles->SetCells(kReleColType, row, CellText(ReleTypeText(type)));
        SG_Edit_Enable(TSGEditKind::ComboBox, SG_Reles, row, kReleColType);
        if (ReleHasTime(type)) {
            SG_Reles->SetCells(kReleColTime, row, QString::number(d.GetReleTime(row)));
            SG_Edit_Enable(TSGEditKind::Edit, SG_Reles, row, kReleColTime);
        } else {
            SG_Reles->SetCells(kReleColTime, row, QString());
            SG_Edit_Enable(TSGEditKind::None, SG_Reles, row, kReleColTime);
        }
    }
    CB_Rele_ActiveKTS->setChecked(d.GetReleKts());
    CB_Rele_ActiveTamper->setChecked(d.GetReleTamper());
}

void TPageRele::UnLoad_Rele() {
    for (int row = 1; row <= kReles; ++row)
        Reles_SaveType(row, Device().GetReleType(row));
    Device().SetReleKts(CB_Rele_ActiveKTS->isChecked());
    Device().SetReleTamper(CB_Rele_ActiveTamper->isChecked());
}

bool TPageRele::Check_Rele(bool) {
    for (int relay = 1; relay <= kReles; ++relay) {
        const std::optional<TCheckFailure> failure = CheckRele(Device(), relay);
        if (!failure) continue;
        switch (AskAboutFailure(*failure)) {
        case TCheckAnswer::SetDefault:
            SetReleTimeDefault(Device(), relay);
            Redraw_Rele();
            continue;
        case TCheckAnswer::Fix:
            Frame().GotoItem(this, SG_Reles);
            SG_Reles->SetCurrentCell(failure->field, relay);
            return false;
        case TCheckAnswer::Stop: return false;
        }
    }
    return true;
}

void TPageRele::Reles_SaveType(int row, int code) {
    T_Command_DEVICE& d = Device();
    SG_Reles->SetCells(kReleColType, row, CellText(ReleTypeText(code)));
    d.SetReleType(row, code);
    ApplyReleTypeRules(d, row);
    if (ReleHasTime(code)) {
        SG_Reles->SetCells(kReleColTime, row, QString::number(d.GetReleTime(row)));
        SG_Edit_Enable(TSGEditKind::Edit, SG_Reles, row, kReleColTime);
    } else {
        SG_Reles->SetCells(kReleColTime, row, QString());
        SG_Edit_Enable(TSGEditKind::None, SG_Reles, row, kReleColTime);
    }
    // The whole row repaints in its new type colour.
    SG_Reles->SetCells(0, row, SG_Reles->Cells(0, row));
}

void TPageRele::Reles_SaveDelay(int row, int seconds) {
    if (ReleHasTime(Device().GetReleType(row))) {
        SG_Reles->SetCells(kReleColTime, row, QString::number(seconds));
    } else {
        seconds = 0;
        SG_Reles->SetCells(kReleColTime, row, QString());
    }
    Device().SetReleTime(row, seconds);
}

QColor TPageRele::RELE_GetColorType(int code) {
    if (code >= 1 && code <= 5) return kRowGreen;
    if (code >= 6 && code <= 9) return kRowRed;
    if (code == 10) return kRowBlue;
    return QColor();
}

QColor TPageRele::SG_Reles_DrawCell(int row) const { return RELE_GetColorType(Device().GetReleType(row)); }

void TPageRele::RELE_SG_CB_Type_Exit() {
    // A list opened on a type the table does not know has no selection: the relay keeps its type.
    const int position = RELE_SG_CB_Type->currentIndex() + 1;
    if (position >= 1) Reles_SaveType(RELE_SG_CB_Type->EditRow(), ReleTypeCode(position));
}

void TPageRele::RELE_SG_ME_Delay_Exit() {
    const QString text = RELE_SG_ME_Delay->text();
    Reles_SaveDelay(RELE_SG_ME_Delay->EditRow(), text.isEmpty() ? 0 : text.toInt());
    RELE_SG_ME_Delay->hide();
}
