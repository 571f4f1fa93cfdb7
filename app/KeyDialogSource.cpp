#include "KeyDialogSource.h"

#include "FormSetKeyFile.h"

#include <QLabel>
#include <QLineEdit>

std::optional<QString> TKeyDialogSource::AskKey(TKeyRequest request) {
    TFormDialogSetKeyConfig& dialog = dialog_();
    if (request != TKeyRequest::AfterBlankKey) dialog.StaticTextErrorKey->show();
    // The note shows only when the dialog reopens on a key already tried.
    if (dialog.EditKEYConfig->text().isEmpty()) dialog.StaticTextErrorKey->hide();
    if (dialog.exec() != mrOk) return std::nullopt;
    return dialog.EditKEYConfig->text();
}
