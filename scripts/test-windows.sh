#!/usr/bin/env bash
# Builds the model, k2mx and the model tests for 64-bit Windows with MinGW-w64 and runs them under Wine: the
# model tests, then a table of k2mx.exe runs with Cyrillic keys, file and folder names. Each run's standard
# output, messages, exit code and the files it writes must equal those of the Linux build, byte for byte.
#
# Usage: scripts/test-windows.sh    (best after ./test.sh, whose build/asan gives the Linux k2mx)
# Works as root on a fresh Debian 12 without a display or standard input; installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages_lean "${WINDOWS_PACKAGES[@]}"

started=$SECONDS
phase_started=$SECONDS
timings=()
phase_done() {
    timings+=("$1: $((SECONDS - phase_started)) s")
    phase_started=$SECONDS
}

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

# The Linux tool the Windows one is compared with: the test build's when ./test.sh made one, else a build of
# the tool alone.
if [ -f build/asan/build.ninja ]; then
    linux_build=build/asan
else
    linux_build=build/linux-cli
    cmake -S . -B $linux_build -G Ninja -DCMAKE_BUILD_TYPE=Release -DK2MX_GUI=OFF -DK2MX_TESTS=OFF \
        -DK2MX_WERROR=$werror >/dev/null
fi
cmake --build $linux_build --target k2mx
linux_k2mx=$PWD/$linux_build/bin/k2mx
phase_done "Linux k2mx"

# The preset builds with -O1: a third quicker to compile than -O2 on these small machines, and clear of the
# false -Wrestrict that GCC 12 reports inside std::string at -O3 (an error with -Werror).
cmake --preset windows-cross -DK2MX_WERROR=$werror >/dev/null
cmake --build --preset windows-cross
windows_bin=$PWD/build/windows/bin
phase_done "Windows build"

# Wine: the 64-bit loader alone is enough for console programs. A throw-away prefix, no display, no
# downloads of Wine's optional parts, and file names in UTF-8 whatever the caller's locale.
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
work=$(mktemp -d /tmp/k2mx-windows.XXXXXX)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
    WINEPREFIX=$work/prefix "$wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
# Made before the runs, so that the prefix's "has been updated" note is not part of any compared output.
"$wine" wineboot --init >/dev/null 2>&1 </dev/null
phase_done "Wine prefix"

echo "== model tests under Wine"
"$wine" "$windows_bin/model_tests.exe" --gtest_brief=1 </dev/null
phase_done "model tests under Wine"

# The table's fixture: an archive folder and an output folder with Cyrillic names. The .cry file was made by
# the test producer (tests/support/CryProducer.h) with the key Ключ2026 and the alias Склад 3.
make_tree() {
    mkdir -p "$1/Архив/Папка" "$1/Выход"
    cp tests/data/filled.ini "$1/Архив/Склад 3.ini"
    cp tests/data/cyrillic-key.cry "$1/Архив/Склад 3.cry"
    cp tests/data/defaults.ini "$1/Архив/Папка/вложенный.ini"
}
make_tree "$work/linux"
make_tree "$work/windows"
mkdir "$work/results"

# One run per row: a name, then the arguments, separated by '|'.
cases=(
    "defaults|defaults"
    "defaults to a Cyrillic path|defaults|-o|Выход/Настройки по умолчанию.ini"
    "normalize plain|normalize|Архив/Склад 3.ini"
    "normalize plain to a Cyrillic path|normalize|Архив/Склад 3.ini|-o|Выход/Склад 3 копия.ini"
    "normalize .cry, Cyrillic key|normalize|Архив/Склад 3.cry|--key|Ключ2026"
    "normalize .cry, wrong key|normalize|Архив/Склад 3.cry|--key|Ключ2025"
    "key outside Windows-1251|normalize|Архив/Склад 3.cry|--key|Ключ✓"
    "list a Cyrillic folder|list|Архив"
    "check plain|check|Архив/Склад 3.ini"
    "check .cry, Cyrillic key|check|Архив/Склад 3.cry|--key|Ключ2026"
    "missing Cyrillic file|normalize|Архив/Нет такого.ini"
)

echo "== k2mx.exe under Wine against the Linux k2mx"
failed=0
index=0
for row in "${cases[@]}"; do
    IFS='|' read -r -a fields <<<"$row"
    name=${fields[0]}
    args=("${fields[@]:1}")
    index=$((index + 1))
    for side in linux windows; do
        result=$work/results/$index.$side
        if [ $side = linux ]; then
            tool=("$linux_k2mx")
        else
            tool=("$wine" "$windows_bin/k2mx.exe")
        fi
        code=0
        (cd "$work/$side" && "${tool[@]}" "${args[@]}" >"$result.out" 2>"$result.err" </dev/null) || code=$?
        echo $code >"$result.code"
    done
    a=$work/results/$index.linux
    b=$work/results/$index.windows
    verdict="same"
    for part in code out err; do
        if ! cmp -s "$a.$part" "$b.$part"; then
            verdict="DIFFERENT"
            echo "-- $name: $part differs (Linux, then Windows):"
            cmp "$a.$part" "$b.$part" || true
            od -c "$a.$part" | head -6 || true
            od -c "$b.$part" | head -6 || true
        fi
    done
    [ $verdict = same ] || failed=1
    printf '%-40s %s (exit %s, %s bytes out, %s bytes of messages)\n' "$name" $verdict "$(cat "$a.code")" \
        "$(stat -c %s "$a.out")" "$(stat -c %s "$a.err")"
done
# The files the runs wrote, by name and content.
if diff -r "$work/linux" "$work/windows" >"$work/results/tree.diff"; then
    echo "written files                            same ($(cd "$work/linux/Выход" && ls | tr '\n' ';'))"
else
    echo "written files                            DIFFERENT:"
    cat "$work/results/tree.diff"
    failed=1
fi
phase_done "k2mx.exe table under Wine"

printf 'Timings: %s; total %s s\n' "$(IFS=';'; echo "${timings[*]}")" $((SECONDS - started))
if [ $failed -ne 0 ]; then
    echo "k2mx.exe differs from the Linux build" >&2
    exit 1
fi
echo "Windows build: model tests and every k2mx.exe run match the Linux build"
