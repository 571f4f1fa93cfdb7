// The session's writing workflows: saving to a file and writing to the device.
#include "DocumentSession.h"

#include "ConfigWriter.h"

#include <QDir>

namespace {

QByteArray Bytes(const T_Command_DEVICE& device) { return QByteArray::fromStdString(ConfigFileBytes(device)); }

} // namespace

TWriteOutcome TDocumentSession::SaveToFile(const QString& fileName) const {
    return SaveFileSafely(fileName, Bytes(device_));
}

TWriteOutcome TDocumentSession::WriteToDevice(const QString& root) const {
    const QDir folder(root);
    const TWriteOutcome written = WriteFileInPlace(folder.filePath(DeviceConfigName()), Bytes(device_));
    if (written != TWriteOutcome::Written) return written;
    // The marker's time stamps tell the device the time of the write; without it the write still counts.
    (void)WriteSmallFile(folder.filePath(DeviceClockName()), DeviceClockText());
    return written;
}
