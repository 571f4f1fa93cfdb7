#include "SystemDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The request's filters, starting folder and suffix on a file dialog.
void Prepare(QFileDialog& dialog, const TFileDialogRequest& request) {
    dialog.setNameFilters(request.filters);
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.selectedFilter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
}

std::optional<QString> Chosen(QFileDialog& dialog) {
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
    if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
    return Chosen(dialog);
}

bool TSystemDialogs::SetUpPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> TSystemDialogs::ChooseRemovableDrive(QWidget* parent) {
    // The drive picker dialog takes this place; until it does, no drive can be chosen.
    (void)parent;
    return std::nullopt;
}

std::optional<QString> TSystemDialogs::ChooseFolder(QWidget* parent, const QString& start) {
    const QString folder = QFileDialog::getExistingDirectory(parent, QString(), start);
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}
