#include "FileWrite.h"

#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

TWriteFilter& Filter() {
    static TWriteFilter filter;
    return filter;
}

// Writes all of `bytes`, going on after short writes; false at the first failure.
bool WriteWhole(QIODevice& out, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

bool WriteThroughFilter(QIODevice& file, const QByteArray& bytes) {
    if (!Filter()) return WriteWhole(file, bytes);
    std::unique_ptr<QIODevice> sink = Filter()(file);
    return sink && WriteWhole(*sink, bytes);
}

// Pushes what the file holds out of every cache onto the medium.
bool SyncToMedium(QFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

std::filesystem::path FsPath(const QString& fileName) { return std::filesystem::path(fileName.toStdU16String()); }

} // namespace

bool IsWriteProtected(const QString& path) {
    const QFileInfo info(path);
    return !info.isWritable() || !(info.permissions() & QFile::WriteOwner);
}

TWriteOutcome SaveFileSafely(const QString& fileName, const QByteArray& bytes) {
    const QFileInfo target(fileName);
    if (target.exists() && (!target.isFile() || IsWriteProtected(fileName))) return TWriteOutcome::CannotReplace;
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir() || IsWriteProtected(folder)) return TWriteOutcome::CannotCreate;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return TWriteOutcome::CannotCreate;
    if (!WriteThroughFilter(file, bytes)) {
        file.cancelWriting();
        file.commit(); // only removes the temporary file; the old one stays
        return TWriteOutcome::CannotCreate;
    }
    return file.commit() ? TWriteOutcome::Written : TWriteOutcome::CannotCreate;
}

TWriteOutcome WriteFileInPlace(const QString& fileName, const QByteArray& bytes) {
    const QFileInfo target(fileName);
    if (!QFileInfo(target.absolutePath()).isDir()) return TWriteOutcome::CannotOpen;
    if (target.exists() || target.isSymLink()) {
        if (IsWriteProtected(fileName) || !QFile::remove(fileName)) return TWriteOutcome::CannotReplace;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return TWriteOutcome::CannotCreate;
    const bool written = WriteThroughFilter(file, bytes) && SyncToMedium(file);
    file.close();
    if (!written || file.error() != QFileDevice::NoError) return TWriteOutcome::CannotCreate;
    // What the medium gives back must be what was meant: a full medium, a drive pulled out half-way or a
    // faulty device shows here.
    const TFileBytes back = ReadWholeFile(FsPath(fileName), size_t(bytes.size()) + 1);
    if (!back.ok() || back.bytes != std::string_view(bytes.constData(), size_t(bytes.size())))
        return TWriteOutcome::CannotCreate;
    return TWriteOutcome::Written;
}

bool WriteSmallFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool written = WriteThroughFilter(file, bytes) && file.flush();
    file.close();
    return written;
}

void SetWriteFilter(TWriteFilter filter) { Filter() = std::move(filter); }
