/*
 * Creates a tmpfs of 64 KiB for one test, which removes it again when done. The constructor tries
 * the mount and, when it fails, records the reason instead of throwing. LeaveFree fills the
 * mounted medium with one file, and Names lists what is on it.
 */
#include "FullMedium.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#ifdef __linux__
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

TFullMedium::TFullMedium() {
#ifdef __linux__
    // mount(2) fails for anyone but root, so without root the mount is not tried.
    if (::geteuid() != 0) {
        whyNot_ = "mounting a small tmpfs needs root";
        return;
    }
    std::error_code error;
    root_ = fs::temp_directory_path(error) /
            ("k2mx-full-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(root_, error);
    if (::mount("tmpfs", root_.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
        whyNot_ = std::string("a tmpfs cannot be mounted here: ") + std::strerror(errno);
        // Removes the empty folder again when the mount fails.
        fs::remove(root_, error);
        return;
    }
    mounted_ = true;
#else
    whyNot_ = "a small tmpfs exists on Linux only";
#endif
}

TFullMedium::~TFullMedium() {
#ifdef __linux__
    if (!mounted_) return;
    ::umount2(root_.c_str(), MNT_DETACH);
    std::error_code error;
    fs::remove(root_, error);
#endif
}

bool TFullMedium::LeaveFree(std::uintmax_t bytes) const {
#ifdef __linux__
    struct statvfs space {};
    if (!mounted_ || ::statvfs(root_.c_str(), &space) != 0) return false;
    const std::uintmax_t page = space.f_bsize;
    const std::uintmax_t available = std::uintmax_t(space.f_bavail) * page;
    // Already at or under the limit: nothing to write.
    if (available <= bytes) return true;
    // Rounds down to whole blocks of the file system's block size.
    const std::uintmax_t filler = (available - bytes) / page * page;
    // Appends, so a later call adds to the filler already there.
    std::ofstream out(root_ / "filler", std::ios::binary | std::ios::app);
    const std::string chunk(page, 'x');
    // Stops as soon as a write fails, for example when the medium runs full before the loop ends.
    for (std::uintmax_t done = 0; done < filler && out; done += page) out.write(chunk.data(), std::streamsize(page));
    out.close();
    return true;
#else
    (void)bytes;
    return false;
#endif
}

std::vector<std::string> TFullMedium::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
