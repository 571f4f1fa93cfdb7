/*
 * Implements the platform dialogs. File open and save use a QFileDialog built for each call, and
 * printer setup uses a QPrintDialog. Drive and folder choices use pickers held in function-local
 * statics, which SetPickers and SetPickerOwner fill. PickerOrNew builds a missing picker as a
 * child of the owner on first use. Because the statics are QPointers, they turn null when their
 * object is destroyed, so a later request builds a fresh picker if an owner remains. The two
 * picker methods ignore their parent argument.
 */
#include "SystemDialogs.h"

#include "FormLogicalDisks.h"
#include "FormPathTree.h"

#include <QFileDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace {

QPointer<TFormLogicalDisks>& DrivePicker() {
    static QPointer<TFormLogicalDisks> picker;
    return picker;
}

QPointer<TFormSelectPathTree>& FolderPicker() {
    static QPointer<TFormSelectPathTree> picker;
    return picker;
}

QPointer<QWidget>& PickerOwner() {
    static QPointer<QWidget> owner;
    return owner;
}

// The registered picker, or one built for the owner on first use.
template <typename TPicker> TPicker* PickerOrNew(QPointer<TPicker>& picker) {
    // Without an owner nothing is built; the null result makes ChooseRemovableDrive and
    // ChooseFolder return no choice.
    if (!picker && PickerOwner()) picker = new TPicker(PickerOwner());
    return picker;
}

// The request's filters, starting folder and suffix on a file dialog.
void Prepare(QFileDialog& dialog, const TFileDialogRequest& request) {
    dialog.setNameFilters(request.filters);
    // An index outside the list, for example -1, leaves the dialog's own first filter selected.
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.selectedFilter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
}

std::optional<QString> Chosen(QFileDialog& dialog) {
    // A cancelled dialog, or one with no selection, gives no value; otherwise only the first
    // selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

std::optional<QString> TSystemDialogs::OpenFileName(QWidget* parent, const TFileDialogRequest& request) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    Prepare(dialog, request);
    return Chosen(dialog);
}

std::optional<QString> TSystemDialogs::SaveFileName(QWidget* parent, const TFileDialogRequest& request) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    Prepare(dialog, request);
    // The proposed name is preselected only after Prepare has set the starting folder.
    if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
    return Chosen(dialog);
}

std::unique_ptr<QPrinter> TSystemDialogs::SetUpPrinter(QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    // On cancel the printer is destroyed here, and the caller gets null instead of an unconfigured
    // printer.
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

std::optional<QString> TSystemDialogs::ChooseRemovableDrive(QWidget*) {
    TFormLogicalDisks* picker = PickerOrNew(DrivePicker());
    // Any result other than mrOk, or no picker at all, counts as no choice. So does an accepted
    // dialog with no selected drive.
    if (!picker || picker->exec() != mrOk) return std::nullopt;
    const std::optional<TDrive> drive = picker->SelectedDrive();
    if (!drive) return std::nullopt;
    return drive->root;
}

std::optional<QString> TSystemDialogs::ChooseFolder(QWidget*, const QString& start) {
    TFormSelectPathTree* picker = PickerOrNew(FolderPicker());
    if (!picker) return std::nullopt;
    // ChosenPath carries the starting folder in and the chosen folder out, so it must be set
    // before exec.
    picker->ChosenPath = start;
    if (picker->exec() != mrOk) return std::nullopt;
    return picker->ChosenPath;
}

void SetPickers(TFormLogicalDisks* drives, TFormSelectPathTree* folders) {
    // Passing null here lets the next request build a picker under the owner.
    DrivePicker() = drives;
    FolderPicker() = folders;
}

void SetPickerOwner(QWidget* owner) { PickerOwner() = owner; }
