#include "KeyDialogSource.h"

#include "FormSetKeyFile.h"

#include <QLabel>
#include <QLineEdit>

std::optional<QString> TKeyDialogSource::AskKey(TKeyRequest request) {
    if (request != TKeyRequest::AfterBlankKey) dialog_.StaticTextErrorKey->show();
    // The note shows only when the dialog reopens on a key already tried.
    if (dialog_.EditKEYConfig->text().isEmpty()) dialog_.StaticTextErrorKey->hide();
    if (dialog_.exec() != mrOk) return std::nullopt;
    return dialog_.EditKEYConfig->text();
}
