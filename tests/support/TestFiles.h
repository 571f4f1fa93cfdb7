#pragma once
// File helpers shared by the model and GUI tests: a fresh folder per test, writing bytes, FIFOs, and the
// fixtures of tests/data.
#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it when the object goes.
class TTempFolder {
public:
    explicit TTempFolder(const std::string& name);
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes `bytes` to `name` inside the folder (making its folders); returns the full path.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

// The whole content of `path`; empty when it cannot be read.
std::string ReadTestFile(const std::filesystem::path& path);
// Writes `bytes` to `path`, making the folders on the way; false when it could not.
bool WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
// Makes a FIFO (named pipe) at `path`: a reader that opens it waits for a writer for ever.
bool MakeFifo(const std::filesystem::path& path);

// The bytes of a fixture of tests/data ("defaults.ini"); empty when it cannot be read.
std::string TestData(const std::string& name);
// The defaults fixture with the device alias (command "oa") set to `alias` (Windows-1251).
std::string DefaultsWithAlias(const std::string& alias);
