/*
 * Keeps the drive source in a function-local owning pointer, created from SystemDrives on first
 * request; SetDrives replaces it, and nullptr makes the next request build the system's again.
 */
#include "PlatformDrives.h"

#include <QDir>

namespace {

std::unique_ptr<IDrives>& Current() {
    static std::unique_ptr<IDrives> drives;
    return drives;
}

} // namespace

IDrives& Drives() {
    if (!Current()) Current() = SystemDrives();
    return *Current();
}

void SetDrives(std::unique_ptr<IDrives> drives) { Current() = std::move(drives); }

QString RootWithSeparator(const QString& folder) {
    QString root = QDir::toNativeSeparators(folder);
    if (!root.endsWith(QDir::separator())) root += QDir::separator();
    return root;
}
