#!/usr/bin/env bash
# 200 screenshots of 1 MB within one second through the upload queue against the same 200
# curl transfers run by hand four at a time, in paired alternating rounds, with the longest
# event-loop gap. Needs root: the FTP test server runs in the harness's private namespace.
# Builds first.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/build.sh" >/dev/null
# The program's log goes to standard output; the figures come on standard error.
"$top/tests/harness/run-test" -- "$top/build/benchmarks/queue_benchmark" >/dev/null \
    2> >(grep -v '^dbus-daemon' >&2)
