#!/usr/bin/env bash
# Installs the Debian packages this project needs, only those that are missing, and the small helpers the
# scripts share.
# Usage: source scripts/deps.sh; ensure_packages pkg...

# One line per step of a script.
step() { echo "== $*"; }

# The package manager's output goes to this log; it is shown only when the installation fails.
K2MX_DEPS_LOG="${K2MX_DEPS_LOG:-${TMPDIR:-/tmp}/k2mx-apt.log}"

# Runs a command as root: directly when the script already is root, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive "$@"
    else
        sudo DEBIAN_FRONTEND=noninteractive "$@"
    fi
}

ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    step "Installing ${missing[*]} (log: $K2MX_DEPS_LOG)"
    if ! { as_root apt-get update -q && as_root apt-get install -y -q ${APT_EXTRA:-} "${missing[@]}"; } \
        >"$K2MX_DEPS_LOG" 2>&1; then
        cat "$K2MX_DEPS_LOG" >&2
        echo "Installing ${missing[*]} failed; the package manager's output is above and in $K2MX_DEPS_LOG" >&2
        return 1
    fi
}

# Commands run when the script ends, however it ends, in the order they were given.
K2MX_ON_EXIT=()
on_exit() {
    K2MX_ON_EXIT+=("$1")
    trap 'for k2mx_command in "${K2MX_ON_EXIT[@]}"; do eval "$k2mx_command"; done' EXIT
}

# Qt programs warn at every start when the session gives them no runtime folder (a bare console, CI): a
# private one, removed when the script ends, keeps their output to what they have to say.
use_private_runtime_dir() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && return 0
    XDG_RUNTIME_DIR="$(mktemp -d "${TMPDIR:-/tmp}/k2mx-runtime.XXXXXX")"
    export XDG_RUNTIME_DIR
    on_exit 'rm -rf "$XDG_RUNTIME_DIR"'
}

BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-liberation)
TEST_PACKAGES=(libgtest-dev libgmock-dev libgcrypt20-dev pkg-config poppler-utils)
BENCH_PACKAGES=(libbenchmark-dev libgcrypt20-dev pkg-config)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
ICON_PACKAGES=(librsvg2-bin)
# Making the Debian package (dpkg-shlibdeps) and checking the installed one.
PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream)
SCREENSHOT_PACKAGES=(xvfb xdotool imagemagick)

# The Windows cross-build and its test run under Wine (scripts/test-windows.sh). Only the 64-bit Wine: the
# tool is a console program, so neither the 32-bit half (an i386 architecture) nor the desktop extras that
# Wine recommends are needed; they are installed without recommendations.
WINDOWS_PACKAGES=(cmake ninja-build g++ g++-mingw-w64-x86-64-posix wine64 googletest)

# ensure_packages without the packages' recommendations.
ensure_packages_lean() {
    APT_EXTRA="--no-install-recommends" ensure_packages "$@"
}
