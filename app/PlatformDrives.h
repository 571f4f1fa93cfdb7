#pragma once
// The drives of the computer as the pickers see them: a name, a root folder and a type. Windows: the drive
// letters and the type of each drive's root. Linux: the mounted volumes (removable when the block device
// behind them is removable or hot-pluggable) plus every folder listed in K2MX_REMOVABLE_ROOTS
// (colon-separated), which counts as a removable drive. Tests put a list of their own in place.
#include <QList>
#include <QString>

#include <memory>

enum class TDriveType { Removable, Fixed, Network, Optical, Ram, Unknown };

struct TDrive {
    QString name; // Windows: the letter ("E"); elsewhere: the root folder as shown ("/media/usb")
    QString root; // the root folder, ending in the platform's separator ("E:\", "/media/usb/")
    TDriveType type = TDriveType::Unknown;

    bool operator==(const TDrive&) const = default;
};

class IDrives {
public:
    virtual ~IDrives() = default;
    // The drives present now, in a fixed order (by letter, by root folder).
    virtual QList<TDrive> List() const = 0;
};

// A fixed list, for tests and for a platform that has nothing better.
class TListedDrives : public IDrives {
public:
    explicit TListedDrives(QList<TDrive> drives) : drives_(std::move(drives)) {}
    QList<TDrive> List() const override { return drives_; }

private:
    QList<TDrive> drives_;
};

// The drives of this computer.
std::unique_ptr<IDrives> SystemDrives();

// The drives every picker asks: the system's unless a test has put others in place.
IDrives& Drives();
// Puts `drives` in place of the system's (nullptr: the system's again).
void SetDrives(std::unique_ptr<IDrives> drives);

// A root folder written the way the pickers show and join it: native separators, ending in one.
QString RootWithSeparator(const QString& folder);
