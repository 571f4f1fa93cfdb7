#!/usr/bin/env bash
# Builds the Debian package of the programs (Release, in build/package) and prints its path as the last line.
# Install it with: sudo apt-get install ./build/package/k2mx-configurator_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
step "Configuring build/package"
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DK2MX_TESTS=OFF -DK2MX_WERROR=$werror >/dev/null
step "Building build/package"
cmake --build build/package
step "Making the package (log: build/package/cpack.log)"
rm -f build/package/*.deb
if ! (cd build/package && cpack -G DEB) >build/package/cpack.log 2>&1; then
    cat build/package/cpack.log >&2
    exit 1
fi
ls "$PWD"/build/package/k2mx-configurator_*.deb
