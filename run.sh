#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts the configurator.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}"
step "Configuring build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DK2MX_TESTS=OFF >/dev/null
step "Building build"
cmake --build build
if [ -x build/bin/k2mx-configurator ]; then
    exec build/bin/k2mx-configurator "$@"
fi
exec build/bin/k2mx --help
