/*
 * Both public writers share Replace, which checks the target and its folder before writing, hands
 * the bytes to ReplaceFileWith and maps its errors onto TWriteOutcome. They differ only in what a
 * missing folder is reported as: CannotCreate for a save, CannotOpen for a device root.
 */
#include "FileWrite.h"

#include "FileReplace.h"

#include <QFileInfo>

#include <filesystem>

namespace {

std::filesystem::path FsPath(const QString& fileName) { return std::filesystem::path(fileName.toStdU16String()); }

TWriteOutcome Replace(const QString& fileName, const QByteArray& bytes, TWriteOutcome noFolder) {
    const QFileInfo target(fileName);
    if (!QFileInfo(target.absolutePath()).isDir()) return noFolder;
    // An existing target that is not a regular file, or is write-protected, is refused before
    // anything is written.
    if (target.exists() && (!target.isFile() || IsWriteProtected(fileName))) return TWriteOutcome::CannotReplace;
    // A protected folder cannot take the new file beside the old one, so nothing is created.
    if (IsWriteProtected(target.absolutePath())) return TWriteOutcome::CannotCreate;
    const TReplaceResult result =
        ReplaceFileWith(FsPath(target.absoluteFilePath()), std::string_view(bytes.constData(), size_t(bytes.size())));
    switch (result.error) {
    case TReplaceError::None:
        return TWriteOutcome::Written;
    case TReplaceError::NoFolder:
        return noFolder;
    case TReplaceError::CannotReplace:
        return TWriteOutcome::CannotReplace;
    case TReplaceError::CannotCreate:
    case TReplaceError::CannotWrite:
    // A failure to create, write or verify the new file ends as CannotCreate below the switch.
    case TReplaceError::ReadBackDiffers:
        break;
    }
    return TWriteOutcome::CannotCreate;
}

} // namespace

bool IsWriteProtected(const QString& path) {
    const QFileInfo info(path);
    return !info.isWritable() || !(info.permissions() & QFile::WriteOwner);
}

TWriteOutcome SaveFileSafely(const QString& fileName, const QByteArray& bytes) {
    return Replace(fileName, bytes, TWriteOutcome::CannotCreate);
}

TWriteOutcome WriteDeviceFile(const QString& fileName, const QByteArray& bytes) {
    return Replace(fileName, bytes, TWriteOutcome::CannotOpen);
}
