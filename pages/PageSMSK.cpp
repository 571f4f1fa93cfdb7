/*
 * Builds the SMS-К page: a TTablePage grid of phones, each with a set of users, edited by a line
 * edit and a four-column check list of users. Both cells are stored as their editor is left, so
 * unloading has nothing to do. A draw hook repaints cells in the base colour with centred text.
 * Redraw_SMSK relabels the check-list items from the device's user labels.
 */
#include "PageSMSK.h"

#include "GridEdit.h"
#include "Help.h"

#include "ConfigDevice.h"
#include "SMSKChecks.h"
#include "TextRoutines.h"

#include <QPainter>

TPageSMSK::TPageSMSK(IFrame& frame, QWidget* parent) : TTablePage(frame, TPageId::SMSK, 900, 7, parent) {}

void TPageSMSK::Create_SMSK() {
    AttachHint(this, 900);

    TTableColumn phone{.caption = QStringLiteral("Номер телефона"),
                       .width = 203,
                       .editor = TColumnEditor::Phone,
                       .editorName = QStringLiteral("SMSK_SG_ME_Phone"),
                       .maxLength = 16,
                       .hint = 911};
    phone.text = [this](int row) { return CellText(Device().GetKeySmsPhone(row)); };
    phone.saveText = [this](int row, const QString& text) { SMSK_SavePhone(row, text); };
    TTableColumn keys{.caption = QStringLiteral("Набор ключей (не более 5-и)"),
                      .width = 517,
                      .editor = TColumnEditor::CheckList,
                      .editorName = QStringLiteral("SMSK_SG_CLB_Keys"),
                      .hint = 912};
    // The cell shows the set as stored, also key numbers beyond the users, which the check list has no item for:
    // the user sees what the check complains about.
    keys.text = [this](int row) { return CellText(StoredKeyListText(Device().GetKeySmsKeys(row))); };
    // The checked items become a std::set, so they reach SMSK_SaveKeys sorted and without
    // duplicates.
    keys.saveChecked = [this](int row, const std::vector<int>& checked) {
        SMSK_SaveKeys(row, std::set<int>(checked.begin(), checked.end()));
    };

    SG_SMSK = CreateTable({.gridName = QStringLiteral("SG_SMSK"),
                           .geometry = QRect(8, 16, 761, 233),
                           .rows = KeySmsPhoneCount(),
                           .gridHint = 910,
                           .columns = {phone, keys}});
    SG_SMSK->SetDrawCellHook([this](QPainter& painter, const QRect& rect, TGridCell& cell) {
        return SG_SMSK_DrawCell(painter, rect, cell);
    });
    // The columns overrun the grid by a grid line: no scroll bar for it.
    SG_SMSK->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SMSK_SG_ME_Phone = static_cast<TSGEdit*>(Editor(kSmsColPhone));
    SMSK_SG_CLB_Keys = static_cast<TSGCheckListBox*>(Editor(kSmsColMode));
    // Item user-1 stands for that user. The "Ключ N" captions hold until Redraw_SMSK puts the
    // stored labels in.
    for (int user = 1; user <= UserCount(); ++user) SMSK_SG_CLB_Keys->AddItem(QStringLiteral("Ключ %1").arg(user));
    SMSK_SG_CLB_Keys->SetColumns(4);
}

void TPageSMSK::Redraw_SMSK() {
    if (!SG_SMSK) return;
    RedrawTable();
    // Users run from 1 to UserCount, the same range that Create_SMSK filled the list with.
    for (int user = 1; user <= UserCount(); ++user) SMSK_Redraw_KeyName(user);
}

void TPageSMSK::UnLoad_SMSK() {}

bool TPageSMSK::Check_SMSK(bool flag) { return TTablePage::Check(flag); }

void TPageSMSK::SMSK_SavePhone(int row, const QString& text) {
    Device().SetKeySmsPhone(row, CellBytes(text));
    RedrawRow(row);
}

void TPageSMSK::SMSK_SaveKeys(int row, const std::set<int>& keys) {
    Device().SetKeySmsKeys(row, keys);
    RedrawRow(row);
}

void TPageSMSK::SMSK_Redraw_KeyName(int user) {
    // Quits when the list is not built yet or the user is outside 1..count, for example user 0.
    if (!SMSK_SG_CLB_Keys || user < 1 || user > SMSK_SG_CLB_Keys->count()) return;
    QListWidgetItem* item = SMSK_SG_CLB_Keys->item(user - 1);
    const QString label = CellText(Device().GetKeyLabel(user));
    // An item that already shows the label is left untouched.
    if (item->text() != label) item->setText(label);
}

bool TPageSMSK::SG_SMSK_DrawCell(QPainter&, const QRect&, TGridCell& cell) const {
    // The selected cell keeps its background. The text comes straight from the grid, so the hook
    // shows what RedrawRow wrote.
    if (!cell.selected) cell.background = SG_SMSK->palette().color(QPalette::Base);
    cell.text = SG_SMSK->Cells(cell.col, cell.row);
    cell.leftAligned = false;
    return false;
}
