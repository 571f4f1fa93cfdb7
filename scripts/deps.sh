#!/usr/bin/env bash
# Installs the Debian packages this project needs, only those that are missing.
# Usage: source scripts/deps.sh; ensure_packages pkg...
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq ${APT_EXTRA:-} "${missing[@]}"
}

BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-liberation)
TEST_PACKAGES=(libgtest-dev libgmock-dev libgcrypt20-dev pkg-config poppler-utils)
BENCH_PACKAGES=(libbenchmark-dev libgcrypt20-dev pkg-config)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# The Windows cross-build and its test run under Wine (scripts/test-windows.sh). Only the 64-bit Wine: the
# tool is a console program, so neither the 32-bit half (an i386 architecture) nor the desktop extras that
# Wine recommends are needed; they are installed without recommendations.
WINDOWS_PACKAGES=(cmake ninja-build g++ g++-mingw-w64-x86-64-posix wine64 googletest)

# ensure_packages without the packages' recommendations.
ensure_packages_lean() {
    APT_EXTRA="--no-install-recommends" ensure_packages "$@"
}
