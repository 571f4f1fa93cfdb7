/*
 * Replaces a file in a fixed order. It creates an exclusively named temporary in the target's
 * folder, copies the old permissions, writes and syncs, drops the cached pages, then reads the
 * temporary back and compares it. Only after that does it rename the temporary over the target and
 * sync the folder. Platform wrappers give the POSIX and Windows calls the same names. Every
 * failure after the temporary exists goes through Failed, which deletes it. A process-wide filter,
 * set by tests, can alter the written bytes so that the read-back comparison fails.
 */
#include "FileReplace.h"

#include "FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
int OpenExclusive(const fs::path& name) {
    return ::_wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long WriteSome(int fd, const char* data, size_t size) {
    // _write takes an unsigned count, so one call writes at most 1 GiB; WriteAll loops for the
    // rest.
    return ::_write(fd, data, static_cast<unsigned>(std::min<size_t>(size, 1u << 30)));
}
bool SyncFile(int fd) { return ::_commit(fd) == 0; }
bool CloseFile(int fd) { return ::_close(fd) == 0; }
void CopyPermissions(int, const fs::path&) {} // a read-only target is refused before it comes to this
void DropCachedPages(int) {}
bool RenameOver(const fs::path& from, const fs::path& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    errno = EACCES; // the reason is the platform's own code, which errno does not carry
    return false;
}
void SyncFolder(const fs::path&) {} // MOVEFILE_WRITE_THROUGH has put the rename on the medium
#else
int OpenExclusive(const fs::path& name) { return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
long WriteSome(int fd, const char* data, size_t size) {
    long n;
    // A write interrupted by a signal is retried instead of being taken as a failure.
    do n = ::write(fd, data, size);
    while (n < 0 && errno == EINTR);
    return n;
}
bool SyncFile(int fd) { return ::fsync(fd) == 0; }
bool CloseFile(int fd) { return ::close(fd) == 0; }
// The new file keeps what the old one allowed (and to whom); a new target gets the umask's default.
void CopyPermissions(int fd, const fs::path& target) {
    struct stat old {};
    // Only the permission bits are copied. With no existing target, the mode stays as open gave it
    // (0666 less the umask).
    if (::stat(target.c_str(), &old) == 0) (void)::fchmod(fd, old.st_mode & 07777);
}
// After the sync the cached pages are clean; dropping them makes the read-back come from the medium.
void DropCachedPages(int fd) {
#ifdef POSIX_FADV_DONTNEED
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
#else
    (void)fd;
#endif
}
bool RenameOver(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()) == 0; }
// Puts the rename itself on the medium; a file system that cannot sync a folder has nothing more to do.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}
#endif

// A new file "k2mxXXXX.tmp" in `folder`, created exclusively; -1 with errno set when none could be.
int CreateTemporary(const fs::path& folder, fs::path& name) {
    // One generator serves the whole process and is seeded once. A repeated name is caught by the
    // exclusive create.
    static std::minstd_rand random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char file[16];
        // The low 16 bits give four hex digits, so the name has 12 characters and fits the 16-byte
        // buffer.
        std::snprintf(file, sizeof file, "k2mx%04x.tmp", static_cast<unsigned>(random() & 0xFFFF));
        name = folder / file;
        const int fd = OpenExclusive(name);
        // On a clash (EEXIST) another name is tried; any other error returns at once. After 100
        // clashes the result is -1, with errno still EEXIST.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const long n = WriteSome(fd, bytes.data(), bytes.size());
        if (n <= 0) {
            // A write of zero bytes would loop forever, so it is reported as a full medium.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

fs::path FollowLink(const fs::path& target) {
    std::error_code error;
    // Only a link is resolved. If canonical fails, for example on a dangling link, the link path
    // itself is the one replaced.
    if (!fs::is_symlink(fs::symlink_status(target, error))) return target;
    const fs::path real = fs::canonical(target, error);
    return error ? target : real;
}

TMediumFilter& MediumFilter() {
    static TMediumFilter filter;
    return filter;
}

TReplaceResult Failed(TReplaceError error, int systemError, const fs::path& temporary) {
    std::error_code ignored;
    if (!temporary.empty()) fs::remove(temporary, ignored);
    return {error, systemError};
}

} // namespace

TReplaceResult ReplaceFileWith(const fs::path& given, std::string_view bytes) {
    const fs::path target = FollowLink(given);
    // A bare file name has no parent, so its temporary goes in the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    if (!fs::is_directory(folder, error)) return {TReplaceError::NoFolder, ENOENT};

    fs::path temporary;
    const int fd = CreateTemporary(folder, temporary);
    if (fd < 0) return {TReplaceError::CannotCreate, errno};
    CopyPermissions(fd, target);
    // The filter runs once. Without a filter, `changed` stays empty and the given bytes are
    // written.
    const std::string changed = MediumFilter() ? MediumFilter()(bytes) : std::string();
    const bool synced = WriteAll(fd, MediumFilter() ? std::string_view(changed) : bytes) && SyncFile(fd);
    // errno is saved before CloseFile can overwrite it.
    const int writeError = synced ? 0 : errno;
    if (synced) DropCachedPages(fd);
    const bool closed = CloseFile(fd);
    // If writing succeeded and only closing failed, close's errno is reported; otherwise the saved
    // write or sync error is.
    if (!synced || !closed) return Failed(TReplaceError::CannotWrite, synced ? errno : writeError, temporary);

    // The read-back is compared with the unfiltered bytes, so any change made by a filter fails
    // here. The limit is the expected size, so a longer temporary fails as TooLarge and is also
    // reported as ReadBackDiffers.
    const TFileBytes back = ReadWholeFile(temporary, bytes.size());
    if (!back.ok() || back.bytes != bytes) return Failed(TReplaceError::ReadBackDiffers, 0, temporary);

    // A failed rename leaves the target as it was, and the temporary is removed.
    if (!RenameOver(temporary, target)) return Failed(TReplaceError::CannotReplace, errno, temporary);
    // The folder sync's result is ignored because the replacement has already taken place.
    SyncFolder(folder);
    return {};
}

void SetMediumFilter(TMediumFilter filter) { MediumFilter() = std::move(filter); }

const char* ReplaceErrorText(TReplaceError error) {
    switch (error) {
    case TReplaceError::None:
        return "no error";
    case TReplaceError::NoFolder:
        return "the folder does not exist";
    case TReplaceError::CannotCreate:
        return "no file can be created in the folder";
    case TReplaceError::CannotWrite:
        return "the file cannot be written whole (is the medium full?)";
    case TReplaceError::ReadBackDiffers:
        return "the medium gave back other bytes than were written";
    case TReplaceError::CannotReplace:
        return "the old file cannot be replaced";
    }
    return "unknown error";
}
