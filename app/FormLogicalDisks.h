#pragma once
// The drive picker: chooses the removable drive as which the device appears. exec() returns mrOk
// ("Выбрать", Enter) or mrCancel ("Отказаться", Escape, close box, which also clear the selection).
#include "ModalResult.h"
#include "PlatformDrives.h"

#include <QDialog>

#include <optional>

class QListWidget;
class QPushButton;

class TFormLogicalDisks : public QDialog {
    Q_OBJECT
public:
    explicit TFormLogicalDisks(QWidget* parent = nullptr);

    // The drive of the selected line; nothing when no line is selected.
    std::optional<TDrive> SelectedDrive() const;
    // The letter of the selected drive, or a space when no line is selected (or the drive has no letter).
    QChar SelectedDriveLetter() const;

    QListWidget* ListBoxDisks;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

public slots:
    void reject() override; // BtnCancelClick, Escape and the close box

protected:
    void showEvent(QShowEvent* event) override; // FormShow

private:
    void FillDriveList();
    void FitWidthToLines();

    QList<TDrive> shown_; // row n of the list is drive n: the line itself is never parsed
};

// The line of the list for a removable drive: "Disk " + name + ": [сменный диск]".
QString DriveLine(const TDrive& drive);
