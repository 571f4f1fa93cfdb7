/*
 * Builds the relay page: a TTablePage grid of relay rows with a type list column and a time
 * column, and two bold check boxes below it. Table cells reach the device through the column
 * callbacks, and each callback ends in RedrawRow. Redraw_Rele reads the device into the grid and
 * the boxes, and UnLoad_Rele writes the boxes back. Both use the check boxes without a null test,
 * so Create_Rele must run first.
 */
#include "PageRele.h"

#include "GridEdit.h"
#include "Help.h"

#include "ConfigDevice.h"
#include "ReleChecks.h"
#include "TypeTables.h"

#include <QCheckBox>

namespace {

// Every box is 500 by 26 at x 8 and only the top varies, so tops of 140 and 170 stack the two
// boxes under the grid, which ends at y 129.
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

TPageRele::TPageRele(IFrame& frame, QWidget* parent) : TTablePage(frame, TPageId::Rele, 600, 4, parent) {}

void TPageRele::Create_Rele() {
    AttachHint(this, 600);

    TTableColumn type{.caption = QStringLiteral("Тип реле"),
                      .width = 540,
                      .editor = TColumnEditor::List,
                      .editorName = QStringLiteral("RELE_SG_CB_Type"),
                      .hint = 611,
                      .leftAligned = true};
    type.types = [] { return ReleTypeTable(); };
    type.number = [this](int row) { return Device().GetReleType(row); };
    type.saveNumber = [this](int row, int code) { Reles_SaveType(row, code); };

    TTableColumn time{.caption = QStringLiteral("Время работы (сек.)"),
                      .width = 174,
                      .editor = TColumnEditor::Digit,
                      .editorName = QStringLiteral("RELE_SG_ME_Delay"),
                      .maxLength = 3,
                      .hint = 612};
    time.number = [this](int row) { return Device().GetReleTime(row); };
    time.saveNumber = [this](int row, int seconds) { Reles_SaveDelay(row, seconds); };
    // When the row's type has no time, RedrawRow leaves this cell empty and disables its editor.
    time.hasValue = [this](int row) { return ReleHasTime(Device().GetReleType(row)); };

    SG_Reles = CreateTable({.gridName = QStringLiteral("SG_Reles"),
                            .geometry = QRect(8, 8, 761, 121),
                            .rows = ReleCount(),
                            .gridHint = 610,
                            .columns = {type, time}});
    SG_Reles->SetRowColour([this](int row) { return RELE_GetColorType(Device().GetReleType(row)); });
    // The casts rely on the column kinds: a List column gets the combo-box editor and a Digit
    // column the line edit.
    RELE_SG_CB_Type = static_cast<TSGComboBox*>(Editor(kReleColType));
    RELE_SG_ME_Delay = static_cast<TSGEdit*>(Editor(kReleColTime));

    CB_Rele_ActiveKTS = MakeCheckBox(this, QStringLiteral("CB_Rele_ActiveKTS"),
                                     QStringLiteral("Активация реле при нарушении шлейфа КТС"), 140, 621);
    CB_Rele_ActiveTamper = MakeCheckBox(this, QStringLiteral("CB_Rele_ActiveTamper"),
                                        QStringLiteral("Активация реле при нарушении тампера"), 170, 622);
    WatchFocus(CB_Rele_ActiveKTS);
    WatchFocus(CB_Rele_ActiveTamper);
}

void TPageRele::Redraw_Rele() {
    RedrawTable();
    CB_Rele_ActiveKTS->setChecked(Device().GetReleKts());
    CB_Rele_ActiveTamper->setChecked(Device().GetReleTamper());
}

void TPageRele::UnLoad_Rele() {
    // UnLoadTable runs this page's unload rules on the device and redraws the table before the
    // check boxes are written.
    UnLoadTable();
    Device().SetReleKts(CB_Rele_ActiveKTS->isChecked());
    Device().SetReleTamper(CB_Rele_ActiveTamper->isChecked());
}

bool TPageRele::Check_Rele(bool flag) { return TTablePage::Check(flag); }

void TPageRele::Reles_SaveType(int row, int code) {
    Device().SetReleType(row, code);
    // This runs after SetReleType so that the rules see the new type, and RedrawRow comes last so
    // the row shows their outcome.
    ApplyReleTypeRules(Device(), row);
    RedrawRow(row);
}

void TPageRele::Reles_SaveDelay(int row, int seconds) {
    // A type with no time stores 0 whatever was typed, so 30 seconds entered on such a row becomes
    // 0.
    Device().SetReleTime(row, ReleHasTime(Device().GetReleType(row)) ? seconds : 0);
    RedrawRow(row);
}

QColor TPageRele::RELE_GetColorType(int code) {
    if (code >= 1 && code <= 5) return kRowGreen;
    if (code >= 6 && code <= 9) return kRowRed;
    if (code == 10) return kRowBlue;
    return QColor();
}
