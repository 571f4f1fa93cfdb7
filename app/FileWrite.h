#pragma once
// Writing configuration files so that no failure passes for success and no failure loses the file that was
// there: saves go through a temporary file that replaces the old one only when it is complete; the device's
// own file is written in place (its file system may not cope with renames), then flushed and read back.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

enum class TWriteOutcome {
    Written,
    CannotReplace, // an existing file may not be changed or deleted
    CannotCreate,  // the file could not be created or written whole
    CannotOpen,    // the place of the file is gone (a drive removed)
};

// True when the user may not change `path`: it is not writable, or, like a file with the read-only
// attribute, it grants its owner no write permission (which counts even for a user who could override it).
bool IsWriteProtected(const QString& path);

// Saves `bytes` as `fileName`, replacing an existing file only once the new one is complete.
[[nodiscard]] TWriteOutcome SaveFileSafely(const QString& fileName, const QByteArray& bytes);
// Deletes an existing `fileName`, writes `bytes` in its place, flushes them to the medium and reads them back.
[[nodiscard]] TWriteOutcome WriteFileInPlace(const QString& fileName, const QByteArray& bytes);
// Creates (or replaces) `fileName` with exactly `bytes`; false when it could not be written whole.
bool WriteSmallFile(const QString& fileName, const QByteArray& bytes);

// Tests: every file written passes through the device `filter` makes of it (a device that fails after N
// bytes, or one that changes what it is given). An empty filter writes straight to the file.
using TWriteFilter = std::function<std::unique_ptr<QIODevice>(QIODevice& file)>;
void SetWriteFilter(TWriteFilter filter);
