#pragma once
// The platform's real dialogs.
#include "PlatformDialogs.h"

class TFormLogicalDisks;
class TFormSelectPathTree;

// The drive and folder pickers the system's façade shows. Pickers given here are used as they are; without
// them, the first request builds each picker as a child of the owner, where it lives (and the folder tree
// keeps its state) for the rest of the run. Without pickers and owner no drive or folder can be chosen.
void SetPickers(TFormLogicalDisks* drives, TFormSelectPathTree* folders);
void SetPickerOwner(QWidget* owner);

class TSystemDialogs : public IPlatformDialogs {
public:
    std::optional<QString> OpenFileName(QWidget* parent, const TFileDialogRequest& request) override;
    std::optional<QString> SaveFileName(QWidget* parent, const TFileDialogRequest& request) override;
    std::unique_ptr<QPrinter> SetUpPrinter(QWidget* parent) override;
    std::optional<QString> ChooseRemovableDrive(QWidget* parent) override;
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& start) override;
};
