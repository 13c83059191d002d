#!/usr/bin/env bash
# Builds Pellidor and prints what the history of uploads costs: the start-up read with 100,000
# uploads kept and the time of one upload added, against the rawest read and write of the
# same bytes and against the history.json of before (100 entries, and 100,000 in its format).
# The files are made in a temporary directory on the disk of the build, removed afterwards.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/build.sh" >/dev/null
work=$(mktemp -d "$top/build/history-benchmark.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The program's log goes to standard output; the figures come on standard error.
"$top/build/benchmarks/history_benchmark" "$work" >/dev/null
