#pragma once
// Writing configuration files so that no failure passes for success and no failure loses the file that was
// there: the new file is written beside the old one under a temporary name, pushed onto the medium and read
// back, and takes the old one's place only when it is complete (ReplaceFileWith).
#include <QByteArray>
#include <QString>

enum class TWriteOutcome {
    Written,
    CannotReplace, // an existing file may not be changed or deleted
    CannotCreate,  // the file could not be created or written whole
    CannotOpen,    // the place of the file is gone (a drive removed)
};

// True when the user may not change `path`: it is not writable, or, like a file with the read-only
// attribute, it grants its owner no write permission (which counts even for a user who could override it).
bool IsWriteProtected(const QString& path);

// Saves `bytes` as `fileName`, replacing an existing file only once the new one is on the medium whole.
[[nodiscard]] TWriteOutcome SaveFileSafely(const QString& fileName, const QByteArray& bytes);
// The same for a file in a device's root: a missing root means the drive is gone.
[[nodiscard]] TWriteOutcome WriteDeviceFile(const QString& fileName, const QByteArray& bytes);
