#pragma once
// The one way files are read: only regular files (a FIFO or a device would block or never end), never more
// than the caller allows, and every failure as a value the caller must look at.
#include <cstddef>
#include <filesystem>
#include <string>

enum class TReadError {
    None,
    NotFound,       // nothing of that name
    NotRegularFile, // a folder, FIFO, socket or device
    TooLarge,       // larger than the caller's limit
    CannotOpen,     // there, but refused (permissions, locked)
    CannotRead,     // opened, but reading failed
};

struct TFileBytes {
    TReadError error = TReadError::None;
    std::string bytes; // empty unless ok()

    bool ok() const { return error == TReadError::None; }
};

// The whole file, refused when it is larger than `maxBytes`.
[[nodiscard]] TFileBytes ReadWholeFile(const std::filesystem::path& path, size_t maxBytes);
// At most the first `count` bytes of the file; the rest of a longer file is not read.
[[nodiscard]] TFileBytes ReadFileHead(const std::filesystem::path& path, size_t count);

// A short English reason for messages of the command-line tool.
const char* ReadErrorText(TReadError error);
