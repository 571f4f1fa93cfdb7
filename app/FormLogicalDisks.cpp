#include "FormLogicalDisks.h"

#include "ButtonPictures.h"
#include "FocusHooks.h"
#include "Unit_SetColor.h"

#include <QListWidget>
#include <QPushButton>

namespace {

const QStringList& Captions() {
    static const QStringList captions{QStringLiteral("Отказаться"), QStringLiteral("Выбрать")};
    return captions;
}

} // namespace

QString DriveLine(const TDrive& drive) {
    return QStringLiteral("Disk ") + drive.name + QStringLiteral(": [сменный диск]");
}

TFormLogicalDisks::TFormLogicalDisks(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormLogicalDisks"));
    setWindowTitle(QStringLiteral("Выбор диска устройства:"));
    setFixedSize(370, 221);

    ListBoxDisks = new QListWidget(this);
    ListBoxDisks->setObjectName(QStringLiteral("ListBoxDisks"));
    ListBoxDisks->setGeometry(8, 8, 354, 148);
    ListBoxDisks->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBoxDisks->setUniformItemSizes(true);
    SetBoldFont({ListBoxDisks}, 14);
    WatchControlFocus(ListBoxDisks);

    BtnOK = CreatePicturedButton(this, QStringLiteral("BtnOK"), 2, QRect(16, 166, 161, 46));
    BtnCancel = CreatePicturedButton(this, QStringLiteral("BtnCancel"), 1, QRect(193, 166, 161, 46));
    BtnOK->setDefault(true);
    SetBoldFont({BtnOK, BtnCancel}, 11);
    connect(BtnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BtnCancel, &QPushButton::clicked, this, &TFormLogicalDisks::reject);
    connect(ListBoxDisks, &QListWidget::itemDoubleClicked, BtnOK, &QPushButton::click);
    WatchButtonFaces(this, CancelApplyPictures(), Captions());
}

void TFormLogicalDisks::FillDriveList() {
    ListBoxDisks->clear();
    shown_.clear();
    for (const TDrive& drive : Drives().List()) {
        if (drive.type != TDriveType::Removable) continue;
        shown_.append(drive);
        auto* item = new QListWidgetItem(DriveLine(drive), ListBoxDisks);
        item->setSizeHint(QSize(0, 32));
    }
}

void TFormLogicalDisks::showEvent(QShowEvent* event) {
    // Rebuilt at every showing, so that a device plugged in since is offered.
    FillDriveList();
    const bool any = ListBoxDisks->count() > 0;
    if (any) ListBoxDisks->setCurrentRow(0);
    BtnOK->setEnabled(any);
    BtnCancel->setFocus(Qt::OtherFocusReason);
    PaintAllButtonFaces(this, CancelApplyPictures(), Captions());
    QDialog::showEvent(event);
}

void TFormLogicalDisks::reject() {
    ListBoxDisks->clearSelection();
    ListBoxDisks->setCurrentRow(-1);
    done(mrCancel);
}

std::optional<TDrive> TFormLogicalDisks::SelectedDrive() const {
    const QList<QListWidgetItem*> selected = ListBoxDisks->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    const int row = ListBoxDisks->row(selected.first());
    if (row < 0 || row >= shown_.size()) return std::nullopt;
    return shown_.at(row);
}

QChar TFormLogicalDisks::SelectedDriveLetter() const {
    const std::optional<TDrive> drive = SelectedDrive();
    return drive && drive->name.size() == 1 ? drive->name.at(0) : QChar(u' ');
}
