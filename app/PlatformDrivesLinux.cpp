// The drives of a Linux (or other Unix) computer: mounted volumes and the folders of K2MX_REMOVABLE_ROOTS.
#include "PlatformDrives.h"

#ifndef Q_OS_WIN

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

QString ReadSysfs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(file.read(64)).trimmed();
}

// The whole-disk entry of /sys/block for a device node such as /dev/sdb1 (the partition's parent).
QString SysBlockOf(const QString& deviceNode) {
    const QString name = QFileInfo(QFileInfo(deviceNode).canonicalFilePath()).fileName();
    if (name.isEmpty()) return QString();
    const QString classEntry = QStringLiteral("/sys/class/block/") + name;
    if (!QFileInfo::exists(classEntry)) return QString();
    const QString real = QFileInfo(classEntry).canonicalFilePath();
    // A partition has a "partition" file; its disk is the folder above it.
    if (QFileInfo::exists(real + QStringLiteral("/partition"))) return QFileInfo(real).absolutePath();
    return real;
}

// Removable by the block device's flags: the "removable" flag, or a disk on a hot-pluggable bus (USB,
// memory cards), which many card readers and USB disks report instead.
bool IsRemovableDevice(const QString& deviceNode) {
    const QString block = SysBlockOf(deviceNode);
    if (block.isEmpty()) return false;
    if (ReadSysfs(block + QStringLiteral("/removable")) == QLatin1String("1")) return true;
    return block.contains(QLatin1String("/usb")) || block.contains(QLatin1String("/mmc"));
}

TDriveType TypeOf(const QStorageInfo& volume) {
    const QString fs = QString::fromLatin1(volume.fileSystemType());
    const QString device = QString::fromLocal8Bit(volume.device());
    static const QStringList network{"nfs", "nfs4", "cifs", "smbfs", "smb3", "sshfs", "fuse.sshfs", "9p", "afs"};
    if (network.contains(fs)) return TDriveType::Network;
    if (fs == QLatin1String("iso9660") || fs == QLatin1String("udf") || device.startsWith(QLatin1String("/dev/sr")))
        return TDriveType::Optical;
    if (fs == QLatin1String("tmpfs") || fs == QLatin1String("ramfs")) return TDriveType::Ram;
    if (!device.startsWith(QLatin1String("/dev/"))) return TDriveType::Unknown;
    return IsRemovableDevice(device) ? TDriveType::Removable : TDriveType::Fixed;
}

class TUnixDrives : public IDrives {
public:
    QList<TDrive> List() const override {
        QList<TDrive> drives;
        QStringList seen;
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
            if (!volume.isValid() || !volume.isReady()) continue;
            const QString root = RootWithSeparator(volume.rootPath());
            if (seen.contains(root)) continue;
            seen << root;
            drives.append({QDir::toNativeSeparators(volume.rootPath()), root, TypeOf(volume)});
        }
        // Folders declared removable: a device mounted where the system cannot tell, or a test's folder.
        const QStringList declared =
            QString::fromLocal8Bit(qgetenv("K2MX_REMOVABLE_ROOTS")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString& folder : declared) {
            const QFileInfo info(folder);
            if (!info.isDir()) continue;
            const QString root = RootWithSeparator(info.absoluteFilePath());
            drives.erase(std::remove_if(drives.begin(), drives.end(), [&](const TDrive& d) { return d.root == root; }),
                         drives.end());
            QString name = QDir::toNativeSeparators(info.absoluteFilePath());
            if (name.size() > 1 && name.endsWith(QDir::separator())) name.chop(1);
            drives.append({name, root, TDriveType::Removable});
        }
        std::sort(drives.begin(), drives.end(), [](const TDrive& a, const TDrive& b) { return a.root < b.root; });
        return drives;
    }
};

} // namespace

std::unique_ptr<IDrives> SystemDrives() { return std::make_unique<TUnixDrives>(); }

#endif
