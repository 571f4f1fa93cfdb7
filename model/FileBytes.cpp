/*
 * Reads a file's bytes into a string under a size limit and reports each failure as a TReadError
 * instead of throwing. Both public readers go through one routine: ReadWholeFile refuses a file
 * above the limit, while ReadFileHead stops reading at it. The status is checked before opening,
 * so only regular files are ever read.
 */
#include "FileBytes.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Reads up to `count` bytes; with `refuseMore` one byte beyond them makes the file too large (it may have
// grown since its size was asked).
TFileBytes Read(const fs::path& path, size_t count, bool refuseMore) {
    TFileBytes result;
    std::error_code error;
    // The error_code overload does not throw. A status that is unknown or not_found makes exists
    // false, so both count as NotFound.
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        result.error = TReadError::NotFound;
        return result;
    }
    if (!fs::is_regular_file(status)) {
        result.error = TReadError::NotRegularFile;
        return result;
    }
    if (refuseMore) {
        // A size that cannot be asked does not refuse the file; the read below still enforces the
        // limit.
        const std::uintmax_t size = fs::file_size(path, error);
        if (!error && size > count) {
            result.error = TReadError::TooLarge;
            return result;
        }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        result.error = TReadError::CannotOpen;
        return result;
    }
    // One byte beyond the limit is asked for, so a file that has grown is noticed. With a limit of
    // 100, up to 101 bytes are read, and 101 gives TooLarge. SIZE_MAX has no byte beyond it.
    const size_t wanted = refuseMore && count < SIZE_MAX ? count + 1 : count;
    std::string bytes;
    char chunk[16384];
    while (bytes.size() < wanted && in) {
        const size_t want = std::min(sizeof chunk, wanted - bytes.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
    }
    // Reaching the end of the file sets eof and fail but not bad, so only a real read error stops
    // here.
    if (in.bad()) {
        result.error = TReadError::CannotRead;
        return result;
    }
    if (bytes.size() > count) {
        result.error = TReadError::TooLarge;
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

} // namespace

TFileBytes ReadWholeFile(const fs::path& path, size_t maxBytes) {
    return Read(path, maxBytes, true);
}

TFileBytes ReadFileHead(const fs::path& path, size_t count) {
    return Read(path, count, false);
}

const char* ReadErrorText(TReadError error) {
    switch (error) {
    case TReadError::None:
        return "no error";
    case TReadError::NotFound:
        return "no such file";
    case TReadError::NotRegularFile:
        return "not a regular file";
    case TReadError::TooLarge:
        return "file too large";
    case TReadError::CannotOpen:
        return "cannot be opened";
    case TReadError::CannotRead:
        return "read error";
    }
    return "read error";
}
