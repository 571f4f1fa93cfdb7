/*
 * Builds the zone page: a TTablePage grid of zones with a type list, a delay column and an alias
 * column, and under it a caption and combo box for alarm repetitions. Cells reach the device
 * through the column callbacks, and each callback ends in RedrawRow. Redraw_Shleifs reads the
 * combo box from the device and UnLoad_Shleifs writes it back. Both use the combo box untested, so
 * Create_Shleifs must run first. A small event filter makes the caption follow the combo's focus.
 */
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

// Highlights a caption while its control has the focus.
class TCaptionHighlight : public QObject {
public:
    // The filter is parented to the control, so it is deleted with the control and needs no owner
    // on the page.
    TCaptionHighlight(QWidget* control, QWidget* caption) : QObject(control), caption_(caption) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) Event_Enter(caption_);
        if (event->type() == QEvent::FocusOut) Event_Exit(caption_);
        // Returning false lets the focus event reach the control as usual.
        return false;
    }

private:
    QWidget* caption_;
};

} // namespace

TPageShleifs::TPageShleifs(IFrame& frame, QWidget* parent) : TTablePage(frame, TPageId::Shleifs, 500, 3, parent) {}

void TPageShleifs::Create_Shleifs() {
    AttachHint(this, 500);

    TTableColumn type{.caption = QStringLiteral("Тип шлейфа"),
                      .width = 471,
                      .editor = TColumnEditor::List,
                      .editorName = QStringLiteral("SHL_SG_CB_Type"),
                      .hint = 511,
                      .leftAligned = true};
    type.types = [] { return ZoneTypeTable(); };
    type.number = [this](int row) { return Device().GetZoneType(row); };
    type.saveNumber = [this](int row, int code) { Shleifs_SaveType(row, code); };

    TTableColumn delay{.caption = QStringLiteral("Задержка (сек.)"),
                       .width = 134,
                       .editor = TColumnEditor::Digit,
                       .editorName = QStringLiteral("SHL_SG_ME_Delay"),
                       .maxLength = 3,
                       .hint = 512};
    delay.number = [this](int row) { return Device().GetZoneDelay(row); };
    delay.saveNumber = [this](int row, int seconds) { Shleifs_SaveDelay(row, seconds); };
    // When the type takes no delay, RedrawRow leaves this cell blank and disables its editor.
    delay.hasValue = [this](int row) { return ZoneHasDelay(Device().GetZoneType(row)); };

    TTableColumn name{.caption = QStringLiteral("Псевдоним"),
                      .width = 112,
                      .editor = TColumnEditor::Text,
                      .editorName = QStringLiteral("SHL_SG_ME_Name"),
                      .maxLength = 8,
                      .hint = 513};
    name.text = [this](int row) { return CellText(Device().GetZoneName(row)); };
    name.saveText = [this](int row, const QString& text) { Shleifs_SaveName(row, text); };

    SG_Shleifs = CreateTable({.gridName = QStringLiteral("SG_Shleifs"),
                              .geometry = QRect(8, 8, 761, 393),
                              .rows = ZoneCount(),
                              .gridHint = 510,
                              .columns = {type, delay, name}});
    SG_Shleifs->SetRowColour([this](int row) { return SHL_GetColorType(Device().GetZoneType(row)); });
    SHL_SG_CB_Type = static_cast<TSGComboBox*>(Editor(kZoneColType));
    SHL_SG_ME_Delay = static_cast<TSGEdit*>(Editor(kZoneColDelay));
    SHL_SG_ME_Name = static_cast<TSGEdit*>(Editor(kZoneColName));

    L_Shleif_AlarmRepeat = new QLabel(QStringLiteral("  Число повторов тревог по каждому шлейфу:"), this);
    L_Shleif_AlarmRepeat->setObjectName(QStringLiteral("L_Shleif_AlarmRepeat"));
    L_Shleif_AlarmRepeat->setAutoFillBackground(true);
    QFont f = L_Shleif_AlarmRepeat->font();
    f.setBold(true);
    f.setPointSize(11);
    L_Shleif_AlarmRepeat->setFont(f);
    // The caption is sized to its own text: an advance of 300 pixels gives a 308-wide label and
    // puts the combo at x 322.
    const int captionWidth = QFontMetrics(f).horizontalAdvance(L_Shleif_AlarmRepeat->text()) + 8;
    L_Shleif_AlarmRepeat->setGeometry(8, 411, captionWidth, 24);
    CB_Shleif_AlarmRepeat = new QComboBox(this);
    CB_Shleif_AlarmRepeat->setObjectName(QStringLiteral("CB_Shleif_AlarmRepeat"));
    // Index 0 is "Все" and index n means n repeats, so the index is the stored value.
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
    RedrawTable();
    const int repeats = Device().GetAlarmRepeats();
    // Values outside 0..9 fall back to "Все", so a stored 12 shows index 0.
    CB_Shleif_AlarmRepeat->setCurrentIndex(repeats < 0 || repeats > 9 ? 0 : repeats);
}

void TPageShleifs::UnLoad_Shleifs() {
    UnLoadTable();
    // An empty combo has index -1, and std::max stores that as 0, the same as "Все".
    Device().SetAlarmRepeats(std::max(CB_Shleif_AlarmRepeat->currentIndex(), 0));
}

bool TPageShleifs::Check_Shleifs(bool flag) { return TTablePage::Check(flag); }

void TPageShleifs::Shleifs_SaveType(int row, int code) {
    Device().SetZoneType(row, code);
    // This runs after the type is stored so that the rules see it. The redraw follows so the row
    // shows their effect.
    ApplyZoneTypeRules(Device(), row);
    RedrawRow(row);
}

void TPageShleifs::Shleifs_SaveDelay(int row, int seconds) {
    // Types without a delay store 0 whatever was typed.
    Device().SetZoneDelay(row, ZoneHasDelay(Device().GetZoneType(row)) ? seconds : 0);
    RedrawRow(row);
}

void TPageShleifs::Shleifs_SaveName(int row, const QString& text) {
    // CellBytes turns the text into stored bytes, and the redraw shows what was kept.
    Device().SetZoneName(row, CellBytes(text));
    RedrawRow(row);
}

QColor TPageShleifs::SHL_GetColorType(int code) {
    // For example, 5 and 16 give green, 10 gives red and 15 blue, while 7 and 13 fall through to
    // an invalid colour.
    if ((code >= 1 && code <= 6) || code == 16) return kRowGreen;
    if (code >= 8 && code <= 12) return kRowRed;
    if (code == 14 || code == 15) return kRowBlue;
    return QColor();
}
