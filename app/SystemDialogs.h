#pragma once
// The platform's real dialogs.
#include "PlatformDialogs.h"

class TSystemDialogs : public IPlatformDialogs {
public:
    std::optional<QString> OpenFileName(QWidget* parent, const TFileDialogRequest& request) override;
    std::optional<QString> SaveFileName(QWidget* parent, const TFileDialogRequest& request) override;
    bool SetUpPrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<QString> ChooseRemovableDrive(QWidget* parent) override;
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& start) override;
};
