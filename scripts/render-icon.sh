#!/usr/bin/env bash
# Renders the program's icon (packaging/icons/*.svg) into the PNG sizes the desktop's icon theme uses.
# Run by hand after changing the drawing; the PNGs are committed so that a build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${ICON_PACKAGES[@]}"
svg=packaging/icons/ru.vardex.K2MXConfigurator.svg
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "packaging/icons/$size.png" "$svg"
    echo "packaging/icons/$size.png"
done
