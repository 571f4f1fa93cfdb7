#pragma once
// Whole-file writing for the command-line tool; failures come back as a reason text.
#include <filesystem>
#include <string>

struct FileResult {
    bool ok = false;
    std::string reason; // why it failed
};

// Writes through a temporary file beside the target, renamed into place only when everything was written.
FileResult WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);
