#!/usr/bin/env bash
# Pictures of the tray menu and the settings window, light and dark, in docs/images/. Built
# first; run under Xvfb with a fresh home by the test harness.
#
# Usage: scripts/pictures.sh [--language LANGUAGE] [OUTPUT_FOLDER]
# With a language (de, ja, pt_BR, …) the program speaks it, in that language's locale, and the
# pictures go to build/pictures-LANGUAGE unless a folder is given; they are for looking at the
# layout with longer or other texts (the Chinese and Japanese ones need fonts-noto-cjk).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$here/build}
language=
if [[ ${1:-} == --language ]]; then
    [[ -n ${2:-} ]] || { echo "usage: $0 [--language LANGUAGE] [OUTPUT_FOLDER]" >&2; exit 2; }
    language=$2
    shift 2
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target ui_pictures | grep -E "error|warning" || true
if [[ -n $language ]]; then
    out=${1:-$build/pictures-$language}
    program=(env "LANGUAGE=$language" "LANG=$language.UTF-8" "$build/tools/ui_pictures")
else
    out=${1:-$here/docs/images}
    program=("$build/tools/ui_pictures")
fi
mkdir -p "$out"
"$here/tests/harness/run-test" --x11 -- "${program[@]}" "$out"
