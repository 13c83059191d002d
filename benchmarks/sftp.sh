#!/usr/bin/env bash
# SFTP uploads of 1 MB and 50 MB over loopback through UploadService and through sftp (keys)
# and expect (password) run by hand with the same batch file, script and arguments, in the same
# run: medians and their ratio; then 20 uploads at once through one service with the longest
# event-loop gap. Needs root (the test server runs in the harness's private namespace).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/build.sh" >/dev/null
# The service's log goes to standard output; the figures come on standard error.
"$top/tests/harness/run-test" -- "$top/build/benchmarks/sftp_benchmark" >/dev/null \
    2> >(grep -v '^dbus-daemon' >&2)
