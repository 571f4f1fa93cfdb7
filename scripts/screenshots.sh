#!/usr/bin/env bash
# Makes the README's pictures (docs/screenshots/*.png) from examples/filled.ini: the program is started under
# a virtual X server, driven with real keys and clicks, and each window is captured alone.
# Run by hand after a change that shows; the pictures are committed. Usage: scripts/screenshots.sh [DISPLAY]
set -euo pipefail
cd "$(dirname "$0")/.."
display="${1:-:94}"
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${SCREENSHOT_PACKAGES[@]}" poppler-utils
use_private_runtime_dir

step "Building build/package (Release)"
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DK2MX_TESTS=OFF >/dev/null
cmake --build build/package --target k2mx-configurator k2mx

out=docs/screenshots
scratch="$(mktemp -d "${TMPDIR:-/tmp}/k2mx-screenshots.XXXXXX")"
on_exit 'rm -rf "$scratch"'

# An archive folder for the open list: the example, the defaults and two more panels made from the example.
archive="$scratch/archive"
mkdir -p "$archive"
cp examples/filled.ini "$archive/K2MX_Склад5_0123ABCD4567.ini"
build/package/bin/k2mx defaults -o "$archive/config.ini"
variant() { # alias identifier file
    local alias
    alias="$(printf '%s' "$1" | iconv -f utf-8 -t cp1251)"
    LC_ALL=C sed -e "s/^oa-[^\r]*/oa-$alias/" -e "s/^gi-[^\r]*/gi-$2/" examples/filled.ini >"$archive/$3"
}
variant "Офис2" "0456DEF01234" "K2MX_Офис2_0456DEF01234.ini"
variant "Дача" "0A0B0C0D0E0F" "K2MX_Дача_0A0B0C0D0E0F.ini"

# The program's settings: open and save through the open list of the archive folder.
mkdir -p "$scratch/config/Vardex"
printf '[General]\nListModeOpenSave=1\nListPathSave=%s/\n' "$archive" >"$scratch/config/Vardex/PPKOPK2MX2.ini"

step "Starting Xvfb on $display"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
on_exit 'kill "$xvfb" 2>/dev/null || true'
export DISPLAY="$display"
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

step "Starting the configurator on examples/filled.ini"
mkdir -p "$scratch/work"
cp examples/filled.ini "$scratch/work/filled.ini"
(cd "$scratch/work" && XDG_CONFIG_HOME="$scratch/config" exec "$OLDPWD/build/package/bin/k2mx-configurator" filled.ini) &
program=$!
on_exit 'kill "$program" 2>/dev/null || true'
window="$(xdotool search --sync --onlyvisible --name 'Конфигуратор' | head -n1)"
xdotool windowmove "$window" 0 0
xdotool windowfocus --sync "$window"
sleep 1

shot() { # name
    import -window "$window" "$scratch/$1.png"
    # A palette of 64 colours keeps the pictures small; the window has few colours anyway.
    convert "$scratch/$1.png" -strip -colors 64 "PNG8:$out/$1.png"
    echo "$out/$1.png"
}

mkdir -p "$out"
rm -f "$out"/*.png
# The pages in tab order, each chosen by a click on its tab (x of the tab's middle in the tab row).
pages=(common:33 mode:93 indication:163 zones:237 relays:293 keys:342 sms:390 smsk:438 gsm:509 ip-udp:581
    gprs:635)
for i in "${!pages[@]}"; do
    xdotool mousemove --window "$window" "${pages[$i]#*:}" 14 click 1
    sleep 0.6
    shot "page-$((i + 1))-${pages[$i]%:*}"
done
xdotool mousemove --window "$window" 33 14 click 1
sleep 0.4

step "The open list"
# "Открыть" is the first button of the bottom row.
xdotool mousemove --window "$window" 60 519 click 1
sleep 2
shot "open-list"
xdotool key Escape
sleep 0.5

step "A page of the configuration report"
build/package/bin/k2mx report examples/filled.ini -o "$scratch/report.pdf"
pdftoppm -r 75 -f 1 -l 1 -png "$scratch/report.pdf" "$scratch/report"
convert "$scratch"/report*.png -strip -colors 32 "PNG8:$out/report.png"
echo "$out/report.png"

# The program ends before the X server it shows on.
kill -TERM "$program"
wait "$program" || true
