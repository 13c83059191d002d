#!/usr/bin/env bash
# Builds Pellidor and prints what removing location and camera data adds to an upload: the
# cleaned copy of a 12-megapixel photo and of a screenshot against a raw copy of the same file.
# The files are made in a temporary directory, removed afterwards.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/build.sh" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/tests/harness/run-test" -- "$top/build/benchmarks/metadata_benchmark" "$work/files" \
    2> >(grep -v '^dbus-daemon' >&2)
