/*
 * Writes a file through a temporary beside it, ".k2mx-tmp" appended to the name, which is renamed
 * over the target. On any failure the temporary is removed and the target is left as it was.
 */
#include "FileIo.h"

#include "Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

FileResult WriteWholeFile(const fs::path& path, const std::string& bytes) {
    FileResult result;
    fs::path temporary = path;
    temporary += ".k2mx-tmp";
    std::FILE* f = OpenFileForWriting(temporary);
    if (!f) {
        result.reason = std::strerror(errno);
        return result;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // errno is saved at once because fclose may overwrite it. The close error replaces it only
    // when the write succeeded, so the first failure is the one reported.
    int error = errno;
    const bool closed = std::fclose(f) == 0;
    if (!closed && written) error = errno;
    std::error_code ec;
    if (!written || !closed) {
        fs::remove(temporary, ec);
        result.reason = std::strerror(error);
        return result;
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        result.reason = ec.message();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return result;
    }
    result.ok = true;
    return result;
}
