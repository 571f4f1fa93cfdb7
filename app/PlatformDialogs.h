#pragma once
// The platform's own dialogs behind one façade: the standard open, save and print dialogs and the drive and
// folder pickers. The program uses the system's; a test installs a fake answered in advance, so no test
// waits on a real modal system dialog. (The program's message and key dialogs are not here: they are its own
// widgets, answered in place by the tests.)
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// What an open or save dialog shows.
struct TFileDialogRequest {
    QStringList filters;    // "Конфигурация прибора (*.ini)", ... in their order
    int selectedFilter = 0; // index into filters
    QString defaultSuffix;  // appended to a name typed without one ("ini")
    QString folder;         // the starting folder; empty: where the platform puts it
    QString proposedName;   // save: the name offered
};

class IPlatformDialogs {
public:
    virtual ~IPlatformDialogs() = default;

    // The chosen file's full name; nothing when cancelled.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const TFileDialogRequest& request) = 0;
    // Asks before an existing file is replaced; nothing when cancelled.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const TFileDialogRequest& request) = 0;
    // The printer the user set up to print on; nothing when cancelled.
    virtual std::unique_ptr<QPrinter> SetUpPrinter(QWidget* parent) = 0;
    // The root folder of the removable drive chosen in the drive picker; nothing when cancelled or none.
    virtual std::optional<QString> ChooseRemovableDrive(QWidget* parent) = 0;
    // A folder chosen in the folder picker, starting at `start`; nothing when cancelled.
    virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& start) = 0;
};

// The dialogs in use: the system's unless a test installed its own.
IPlatformDialogs& PlatformDialogs();
// Installs `dialogs` (not owned) in place of the system's; nullptr restores the system's.
void SetPlatformDialogs(IPlatformDialogs* dialogs);
