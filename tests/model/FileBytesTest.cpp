// The one file reader: only regular files, a size limit that refuses or a head that cuts, errors as values;
// and the plain/encrypted test by name.
#include "ConfigFileKind.h"
#include "FileBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

// One parameter row: make builds the thing to read inside the temporary folder and gives its path.
// head chooses ReadFileHead over ReadWholeFile. The row also holds the byte limit and the expected
// error and bytes.
struct ReadCase {
    const char* name;
    std::function<fs::path(const TempFolder&)> make; // makes the thing read, gives its path
    bool head;                                       // ReadFileHead, else ReadWholeFile
    // For ReadWholeFile, a file longer than this is refused as TooLarge with no bytes. For
    // ReadFileHead, the read stops at this many bytes without an error.
    size_t limit;
    TReadError error;
    std::string bytes;
};

// Gives gtest the case name to print, instead of the raw bytes of a struct that holds a
// std::function.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// Writes the bytes as config.ini in the folder and returns that path.
fs::path File(const TempFolder& f, const std::string& bytes) {
    return f.Write("config.ini", bytes);
}

#ifndef _WIN32
// EXPECT_TRUE is used rather than ASSERT_TRUE because gtest's ASSERT macros only compile in
// functions returning void.
fs::path Fifo(const TempFolder& f) {
    const fs::path path = f.Path() / "config.ini";
    EXPECT_TRUE(MakeFifo(path));
    return path;
}
#endif

class FileReaderTest : public ::testing::TestWithParam<ReadCase> {};

// Every case checks that ok() is true exactly when the error is None. The bytes are compared even
// on failure, where an empty string is expected.
TEST_P(FileReaderTest, ReadsOnlyWhatItMay) {
    const ReadCase& c = GetParam();
    TempFolder folder;
    const fs::path path = c.make(folder);
    const TFileBytes read = c.head ? ReadFileHead(path, c.limit) : ReadWholeFile(path, c.limit);
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(read.ok(), c.error == TReadError::None);
    EXPECT_EQ(read.bytes, c.bytes);
}

// A 3-byte file with limit 3 is read, while a 4-byte file is refused, so the limit is inclusive.
// The binary case keeps NUL, CR LF and a high byte unchanged. A head read of a 2-byte file with
// limit 3 gives the 2 bytes without an error.
INSTANTIATE_TEST_SUITE_P(
    Files, FileReaderTest,
    ::testing::Values(
        ReadCase{"WholeAtTheLimit", [](auto& f) { return File(f, "abc"); }, false, 3, TReadError::None, "abc"},
        ReadCase{"WholeOverTheLimit", [](auto& f) { return File(f, "abcd"); }, false, 3, TReadError::TooLarge, ""},
        ReadCase{"WholeEmpty", [](auto& f) { return File(f, ""); }, false, 3, TReadError::None, ""},
        ReadCase{"WholeBinary", [](auto& f) { return File(f, std::string("\0\r\n\xA0", 4)); }, false, 4,
                 TReadError::None, std::string("\0\r\n\xA0", 4)},
        ReadCase{"HeadOfALongerFile", [](auto& f) { return File(f, "abcd"); }, true, 3, TReadError::None, "abc"},
        ReadCase{"HeadOfAShorterFile", [](auto& f) { return File(f, "ab"); }, true, 3, TReadError::None, "ab"},
        ReadCase{"Missing", [](auto& f) { return f.Path() / "none.ini"; }, false, 3, TReadError::NotFound, ""},
        ReadCase{"Folder", [](auto& f) { return f.Path(); }, false, 3, TReadError::NotRegularFile, ""},
        ReadCase{"FolderHead", [](auto& f) { return f.Path(); }, true, 3, TReadError::NotRegularFile, ""}));

// Windows file systems have neither FIFOs nor device files, and MinGW's std::filesystem makes no symbolic links.
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(
    SpecialFiles, FileReaderTest,
    ::testing::Values(
        ReadCase{"LinkToAFile",
                 [](auto& f) {
                     const fs::path link = f.Path() / "link.ini";
                     // The link points at a regular file. The expected result is the target's
                     // bytes with no error, so the reader follows the link.
                     fs::create_symlink(File(f, "abc"), link);
                     return link;
                 },
                 false, 3, TReadError::None, "abc"},
        // A FIFO with no writer would block the reader for ever.
        ReadCase{"Fifo", [](auto& f) { return Fifo(f); }, false, 3, TReadError::NotRegularFile, ""},
        ReadCase{"FifoHead", [](auto& f) { return Fifo(f); }, true, 3, TReadError::NotRegularFile, ""},
        ReadCase{"Device", [](auto&) { return fs::path("/dev/zero"); }, true, 3, TReadError::NotRegularFile, ""}));
#endif

TEST(ConfigFileKindTest, OnlyTheCryExtensionInAnyCaseIsEncrypted) {
    const struct {
        const char* name;
        TConfigFileKind kind;
    } cases[] = {
        {"config.cry", TConfigFileKind::Encrypted}, {"DEV/CONFIG.CRY", TConfigFileKind::Encrypted},
        {"x.Cry", TConfigFileKind::Encrypted},      {".cry", TConfigFileKind::Encrypted},
        {"config.ini", TConfigFileKind::Plain},     {"a.gsm", TConfigFileKind::Plain},
        {"a.cry.ini", TConfigFileKind::Plain},      {"cry", TConfigFileKind::Plain},
        {"a.cryx", TConfigFileKind::Plain},         {"dir.cry/config.ini", TConfigFileKind::Plain},
    };
    // The name is streamed into the failure message so a failing case says which name it was.
    for (const auto& c : cases)
        EXPECT_EQ(ConfigFileKindOf(c.name), c.kind) << c.name;
}

} // namespace
