#pragma once
// A real small file system that fills up: a tmpfs of 64 KiB mounted for the test in a fresh folder and
// unmounted (with everything on it) when the object goes. Mounting needs root; where it cannot be done,
// Mounted() is false and WhyNot() says why, so that the test can skip with that reason.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class TFullMedium {
public:
    TFullMedium();
    ~TFullMedium();
    TFullMedium(const TFullMedium&) = delete;
    TFullMedium& operator=(const TFullMedium&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return whyNot_; }
    const std::filesystem::path& Root() const { return root_; }

    // Fills the medium with the file "filler" until no more than `bytes` are free (whole pages).
    bool LeaveFree(std::uintmax_t bytes) const;
    // The names in the root, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path root_;
    bool mounted_ = false;
    std::string whyNot_;
};
