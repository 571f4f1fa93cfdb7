#pragma once
// The one way whole files are written: the bytes go to a temporary file in the target's own folder, are
// pushed onto the medium and read back, and only then take the target's place by a rename. A failure at any
// point removes the temporary file and leaves an existing target byte for byte as it was, so a full or faulty
// medium never passes for success and never costs the file that was there.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

enum class TReplaceError {
    None,
    NoFolder,        // the target's folder is not there (a drive pulled out)
    CannotCreate,    // no temporary file could be created in the folder
    CannotWrite,     // writing or syncing failed: a full medium, a write error
    ReadBackDiffers, // the medium gave back other bytes than were written
    CannotReplace,   // the complete new file could not take the target's place
};

struct TReplaceResult {
    TReplaceError error = TReplaceError::None;
    int systemError = 0; // errno (or the platform's code) of the failing call, 0 when there was none

    bool ok() const { return error == TReplaceError::None; }
};

// Writes `bytes` as `target`. The temporary file is named "k2mx", four hexadecimal digits and ".tmp": a short
// name that any file system of a device takes. A symbolic link is followed: the file it leads to is replaced. An
// existing target's permissions carry over to the new file.
[[nodiscard]] TReplaceResult ReplaceFileWith(const std::filesystem::path& target, std::string_view bytes);

// A short English reason for messages of the command-line tool.
const char* ReplaceErrorText(TReplaceError error);

// Tests: a medium that stores other bytes than it is given (`filter` makes them); none stores what it gets.
using TMediumFilter = std::function<std::string(std::string_view bytes)>;
void SetMediumFilter(TMediumFilter filter);
