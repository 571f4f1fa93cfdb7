/*
 * Implements the shared test file helpers. TTempFolder owns a fresh, uniquely named folder under
 * the temporary folder and deletes it with its contents on destruction. Write and WriteFileBytes
 * create missing parent folders before writing. TestData reads fixtures from the folder named by
 * K2MX_TEST_DATA.
 */
#include "TestFiles.h"

#include <fstream>
#include <random>
#include <sstream>
#ifndef _WIN32
#include <sys/stat.h>
#endif

TTempFolder::TTempFolder(const std::string& name) {
    std::string safe = name;
    for (char& c : safe)
        if (c == '/' || c == ' ') c = '_';
    // A random number makes folders of tests with the same name unlikely to collide.
    path_ = std::filesystem::temp_directory_path() / ("k2mx-" + safe + "-" + std::to_string(std::random_device{}()));
    // Clears any folder left under the same name before it is created afresh.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TTempFolder::~TTempFolder() {
    // The error_code overload keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TTempFolder::Write(const std::string& name, const std::string& bytes) const {
    const auto file = path_ / name;
    WriteFileBytes(file, bytes);
    return file;
}

bool WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    // A failure here is not reported itself; the open below then fails and the function returns
    // false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return bool(out);
}

bool MakeFifo(const std::filesystem::path& path) {
#ifdef _WIN32
    (void)path; // Windows file systems have no FIFOs
    return false;
#else
    // Owner-only read and write.
    return mkfifo(path.c_str(), 0600) == 0;
#endif
}

std::string ReadTestFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TestData(const std::string& name) {
    return ReadTestFile(std::filesystem::path(K2MX_TEST_DATA) / name);
}

std::string DefaultsWithAlias(const std::string& alias) {
    std::string bytes = TestData("defaults.ini");
    const std::string empty = "oa-                                          ";
    // Replaces the first "oa-" line filled with spaces by "oa-" and the alias, without padding it
    // to the old width; without such a line the fixture comes back unchanged.
    if (const size_t at = bytes.find(empty); at != std::string::npos) bytes.replace(at, empty.size(), "oa-" + alias);
    return bytes;
}
