#!/usr/bin/env bash
# Installs what is missing, builds the libFuzzer targets with clang and runs each for SECONDS (default 60),
# then prints per target: executions, executions per second, coverage and crashes.
# Usage: ./fuzz.sh [SECONDS] [TARGET...]   (TARGET without the fuzz_ prefix, e.g. reader; default: all)
# FUZZ_PARALLEL=N runs N targets at a time (default 1). Crash inputs land in build/fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")"
seconds="${1:-60}"
shift || true
parallel="${FUZZ_PARALLEL:-1}"
source scripts/deps.sh
ensure_packages cmake ninja-build "${FUZZ_PACKAGES[@]}"
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DK2MX_TESTS=OFF -DK2MX_GUI=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
    -DK2MX_FUZZ=ON >/dev/null

names=()
if [ $# -gt 0 ]; then
    for t in "$@"; do names+=("fuzz_${t#fuzz_}"); done
else
    for src in fuzz/fuzz_*.cpp; do names+=("$(basename "$src" .cpp)"); done
fi
cmake --build build/fuzz --target "${names[@]}"

run_target() {
    local name="$1"
    local corpus="build/fuzz/corpus/$name" artifacts="build/fuzz/artifacts/$name"
    mkdir -p "$corpus" "$artifacts" build/fuzz/logs
    "build/fuzz/bin/$name" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" "fuzz/corpus/${name#fuzz_}" >"build/fuzz/logs/$name.log" 2>&1 || true
}

# One row of the table from a target's log: libFuzzer's final stats and its last coverage line.
report_row() {
    local name="$1" log="build/fuzz/logs/$1.log"
    local runs rate cov ft crashes
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
    cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
    ft="$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
    crashes="$(find "build/fuzz/artifacts/$name" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' \
        -o -name 'timeout-*' -o -name 'oom-*' \) -newer "build/fuzz/logs/$name.start" | wc -l)"
    printf '%-22s %8s %12s %10s %6s %7s %8s\n' "$name" "$seconds" "${runs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" \
        "$crashes"
}

running=0
for name in "${names[@]}"; do
    mkdir -p build/fuzz/logs && touch "build/fuzz/logs/$name.start"
    echo "== $name for ${seconds}s (log: build/fuzz/logs/$name.log)"
    run_target "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

printf '%-22s %8s %12s %10s %6s %7s %8s\n' target seconds executions exec/s cov ft crashes
status=0
for name in "${names[@]}"; do
    row="$(report_row "$name")"
    echo "$row"
    [ "$(echo "$row" | awk '{print $NF}')" = "0" ] || status=1
done
exit "$status"
