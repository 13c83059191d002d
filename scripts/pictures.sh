#!/usr/bin/env bash
# Pictures of the tray menu and the settings window, light and dark, in docs/images/. Built
# first; run under Xvfb with a fresh home by the test harness.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target ui_pictures | grep -E "error|warning" || true
out=${1:-$here/docs/images}
mkdir -p "$out"
"$here/tests/harness/run-test" --x11 -- "$build/tools/ui_pictures" "$out"
