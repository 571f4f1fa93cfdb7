#pragma once
// Results of the system's own modal dialogs (the value returned by exec()).
#include <QDialog>

enum TModalResult : int {
    mrCancel = QDialog::Rejected, // close box, "Отказаться"
    mrOk = QDialog::Accepted,     // "Продолжить", "Применить", set-default
    mrRetry = 4                   // "Исправить" (and Escape in the error dialog)
};
