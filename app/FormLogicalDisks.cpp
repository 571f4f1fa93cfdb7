#include "FormLogicalDisks.h"

#include "ButtonPictures.h"
#include "FocusHooks.h"
#include "Unit_SetColor.h"

#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

// The picker's size when every line fits: the size the drive letters need.
const QSize kPickerSize(370, 221);
const int kMargin = 8;
const int kButtonWidth = 161;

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
    setFixedSize(kPickerSize);

    ListBoxDisks = new QListWidget(this);
    ListBoxDisks->setObjectName(QStringLiteral("ListBoxDisks"));
    ListBoxDisks->setGeometry(kMargin, kMargin, kPickerSize.width() - 2 * kMargin, 148);
    ListBoxDisks->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBoxDisks->setUniformItemSizes(true);
    SetBoldFont({ListBoxDisks}, 14);
    WatchControlFocus(ListBoxDisks);

    BtnOK = CreatePicturedButton(this, QStringLiteral("BtnOK"), 2, QRect(16, 166, kButtonWidth, 46));
    BtnCancel = CreatePicturedButton(this, QStringLiteral("BtnCancel"), 1, QRect(193, 166, kButtonWidth, 46));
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
        item->setToolTip(item->text());
    }
    FitWidthToLines();
}

void TFormLogicalDisks::FitWidthToLines() {
    // A drive named by its mount folder makes a longer line than a drive letter: the picker widens so that
    // the whole line shows, up to the width of the screen it is on.
    const QFontMetrics metrics(ListBoxDisks->font());
    int widest = 0;
    for (int row = 0; row < ListBoxDisks->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(ListBoxDisks->item(row)->text()));
    const int chrome = ListBoxDisks->frameWidth() * 2 + ListBoxDisks->verticalScrollBar()->sizeHint().width() + 12;
    int width = std::max(kPickerSize.width(), widest + chrome + 2 * kMargin);
    if (const QScreen* screen = this->screen()) width = std::min(width, screen->availableGeometry().width() - 40);
    width = std::max(width, kPickerSize.width());
    setFixedSize(width, kPickerSize.height());
    ListBoxDisks->resize(width - 2 * kMargin, ListBoxDisks->height());
    // The buttons keep their distance from each other and stay in the middle.
    const int gap = BtnCancel->x() - BtnOK->x();
    const int left = (width - gap - kButtonWidth) / 2;
    BtnOK->move(left, BtnOK->y());
    BtnCancel->move(left + gap, BtnCancel->y());
}

void TFormLogicalDisks::showEvent(QShowEvent* event) {
    // Rebuilt at every showing, so that a device plugged in since is offered. The size is settled before the
    // dialog centres itself on its owner.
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
