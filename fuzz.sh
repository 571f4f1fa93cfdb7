#!/usr/bin/env bash
# Installs what is missing, builds the libFuzzer targets with clang and runs each for SECONDS (default 60).
set -euo pipefail
cd "$(dirname "$0")"
seconds="${1:-60}"
source scripts/deps.sh
ensure_packages cmake ninja-build "${FUZZ_PACKAGES[@]}"
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DK2MX_TESTS=OFF -DK2MX_GUI=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
    -DK2MX_FUZZ=ON >/dev/null
cmake --build build/fuzz
for f in build/fuzz/bin/fuzz_*; do
    name="$(basename "$f")"
    corpus="build/fuzz/corpus/$name"
    mkdir -p "$corpus"
    echo "== $name for ${seconds}s"
    "$f" -max_total_time="$seconds" -max_len=65536 "$corpus" "fuzz/corpus/${name#fuzz_}"
done
