// The session's writing workflows: saving to a file and writing to the device.
#include "DocumentSession.h"

#include "ConfigWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray Bytes(const T_Command_DEVICE& device) { return QByteArray::fromStdString(ConfigFileBytes(device)); }

} // namespace

TWriteOutcome TDocumentSession::SaveToFile(const QString& fileName) const {
    return SaveFileSafely(fileName, Bytes(device_));
}

TWriteOutcome TDocumentSession::WriteToDevice(const QString& root) const {
    const QDir folder(root);
    // The device only ever finds a whole config.ini: the old one until the new one is complete on the drive.
    const TWriteOutcome written = WriteDeviceFile(folder.filePath(DeviceConfigName()), Bytes(device_));
    if (written != TWriteOutcome::Written) return written;
    // The marker's time stamps tell the device the time of the write; without it the write still counts.
    // When there is no room for it beside the old marker, the old one goes (it carries an earlier write's
    // time) and the new one is tried once more in its room.
    const QString clock = folder.filePath(DeviceClockName());
    if (WriteDeviceFile(clock, DeviceClockText()) == TWriteOutcome::CannotCreate && QFileInfo(clock).isFile() &&
        QFile::remove(clock))
        (void)WriteDeviceFile(clock, DeviceClockText());
    return written;
}
