// Whole-file replacement keeps what the file system said about the old file: its permissions, and a
// symbolic link that leads to it; a new file gets the default permissions, not a temporary file's.
#include "FileReplace.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

TEST(FileReplaceTest, OldBytesAreReplacedAndNothingElseStays) {
    const TempFolder folder;
    const fs::path old = folder.Write("old.ini", "old bytes, longer than the new ones");
    ASSERT_TRUE(ReplaceFileWith(old, "new").ok());
    EXPECT_EQ(ReadTestFile(old), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

#ifndef _WIN32
// Permissions and links as a POSIX file system keeps them.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

TEST(FileReplaceTest, OldPermissionsCarryOverAndNewFilesGetTheDefault) {
    const TempFolder folder;
    const fs::path old = folder.Write("old.ini", "old");
    ASSERT_EQ(::chmod(old.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileWith(old, "new").ok());
    EXPECT_EQ(ModeOf(old), 0640u);
    EXPECT_EQ(ReadTestFile(old), "new");

    const mode_t mask = ::umask(022);
    const fs::path fresh = folder.Path() / "fresh.ini";
    ASSERT_TRUE(ReplaceFileWith(fresh, "new").ok());
    ::umask(mask);
    EXPECT_EQ(ModeOf(fresh), 0644u);
}

TEST(FileReplaceTest, LinkIsFollowedAndStays) {
    const TempFolder folder;
    const fs::path real = folder.Write("archive/real.ini", "old");
    const fs::path link = folder.Path() / "link.ini";
    fs::create_symlink(real, link);
    ASSERT_TRUE(ReplaceFileWith(link, "new").ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadTestFile(real), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "archive"), fs::directory_iterator()), 1);
}

#endif

TEST(FileReplaceTest, MissingFolderIsSaid) {
    const TempFolder folder;
    EXPECT_EQ(ReplaceFileWith(folder.Path() / "gone" / "config.ini", "new").error, TReplaceError::NoFolder);
    EXPECT_FALSE(fs::exists(folder.Path() / "gone"));
}

} // namespace
