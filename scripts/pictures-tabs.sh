#!/usr/bin/env bash
# Draws every settings tab in a light and a dark palette into PNG files, on a private X server
# and session bus (the test harness): scripts/pictures-tabs.sh [OUTPUT_FOLDER]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$top/build/pictures/tabs}")
cmake --build "$top/build" --target tab_pictures >/dev/null
mkdir -p "$out"
"$top/tests/harness/run-test" --x11 -- "$top/build/tests/ui/tab_pictures" "$out"
ls "$out"
