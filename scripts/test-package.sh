#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine as a user would, checks the installed programs and
# desktop files, and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${PACKAGE_PACKAGES[@]}"
use_private_runtime_dir

scripts/package.sh
deb="$(ls "$PWD"/build/package/k2mx-configurator_*.deb)"
log="build/package/test-package.log"
: >"$log"
fail() {
    echo "test-package: $*" >&2
    exit 1
}
quietly() {
    "$@" >>"$log" 2>&1 || {
        cat "$log" >&2
        fail "failed: $*"
    }
}

app_id=ru.vardex.K2MXConfigurator
if dpkg-query -W -f='${Status}' k2mx-configurator 2>/dev/null | grep -q 'install ok installed'; then
    step "Removing the k2mx-configurator installed before"
    quietly as_root apt-get remove -y k2mx-configurator
fi
step "Installing $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB; log: $log)"
quietly as_root apt-get install -y "$deb"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/k2mx-package.XXXXXX")"
on_exit 'rm -rf "$scratch"'
# A failed check leaves no package behind.
on_exit '[ ! -e /usr/bin/k2mx-configurator ] || as_root apt-get remove -y k2mx-configurator >>"$log" 2>&1' 

step "Checking the installed files"
for f in /usr/bin/k2mx /usr/bin/k2mx-configurator "/usr/share/applications/$app_id.desktop" \
    "/usr/share/metainfo/$app_id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "/usr/share/icons/hicolor/48x48/apps/$app_id.png" "/usr/share/mime/packages/$app_id.xml"; do
    [ -e "$f" ] || fail "$f is not installed"
done
# The package's triggers have registered the file types with the desktop.
[ -e /usr/share/mime/application/x-k2mx-encrypted-config.xml ] || fail "the .cry file type is not registered"
# Qt's own Russian texts, which the program looks up where Qt keeps its translations.
[ -e /usr/share/qt6/translations/qtbase_ru.qm ] || fail "Qt's Russian translation is missing"

step "Comparing the installed k2mx defaults with the build's"
(cd "$scratch" && /usr/bin/k2mx defaults -o installed.ini)
build/package/bin/k2mx defaults -o "$scratch/built.ini"
cmp "$scratch/installed.ini" "$scratch/built.ini" || fail "the installed k2mx writes other defaults"

step "Starting the installed k2mx-configurator offscreen and ending it with SIGTERM"
mkdir -p "$scratch/work"
(cd "$scratch/work" && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$scratch/config" \
    exec /usr/bin/k2mx-configurator) &
pid=$!
# The settings store appears when the main window is created.
for _ in $(seq 100); do
    [ -e "$scratch/config/Vardex/PPKOPK2MX2.ini" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the configurator ended on its own"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the configurator ended with status $status after SIGTERM"

step "Validating the desktop entry"
desktop-file-validate "/usr/share/applications/$app_id.desktop"
step "Validating the software-centre description"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"

step "Removing the package"
quietly as_root apt-get remove -y k2mx-configurator
[ ! -e /usr/bin/k2mx-configurator ] || fail "removing the package left /usr/bin/k2mx-configurator"
step "The package installs, works and removes cleanly"
