#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release) and runs them.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
step "Configuring build/bench"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DK2MX_TESTS=OFF -DK2MX_GUI=ON -DK2MX_BENCH=ON >/dev/null
step "Building build/bench"
cmake --build build/bench
use_private_runtime_dir
for b in build/bench/bin/bench_*; do
    echo "== $(basename "$b")"
    "$b" "$@"
done
