// The drives of a Windows computer: the drive letters and the type of each drive's root.
#include "PlatformDrives.h"

#ifdef Q_OS_WIN

#include <windows.h>

namespace {

// Maps the Win32 drive type codes to TDriveType; DRIVE_UNKNOWN and any code not listed become
// Unknown.
TDriveType TypeOf(UINT type) {
    switch (type) {
    case DRIVE_REMOVABLE:
        return TDriveType::Removable;
    case DRIVE_FIXED:
        return TDriveType::Fixed;
    case DRIVE_REMOTE:
        return TDriveType::Network;
    case DRIVE_CDROM:
        return TDriveType::Optical;
    case DRIVE_RAMDISK:
        return TDriveType::Ram;
    default:
        return TDriveType::Unknown;
    }
}

class TWindowsDrives : public IDrives {
public:
    QList<TDrive> List() const override {
        QList<TDrive> drives;
        const DWORD present = GetLogicalDrives();
        // GetLogicalDrives returns a bit mask with bit 0 for A; bit 4 set, for instance, gives
        // letter "E" and root "E:\".
        for (int i = 0; i < 26; ++i) {
            if (!(present & (DWORD(1) << i))) continue;
            const QChar letter(char16_t(u'A' + i));
            const QString root = QString(letter) + QStringLiteral(":\\");
            // The root's UTF-16 data is handed to the wide-character call as it is.
            const UINT type = GetDriveTypeW(reinterpret_cast<LPCWSTR>(root.utf16()));
            // A letter whose root is reported as DRIVE_NO_ROOT_DIR is skipped, so every listed
            // drive has a root.
            if (type == DRIVE_NO_ROOT_DIR) continue;
            drives.append({QString(letter), root, TypeOf(type)});
        }
        return drives;
    }
};

} // namespace

std::unique_ptr<IDrives> SystemDrives() { return std::make_unique<TWindowsDrives>(); }

#endif
