#!/usr/bin/env bash
# 20 screenshots at once through the built program (FTP, SFTP with a password, SFTP with
# keys), its longest event-loop gap per burst measured inside it, against another build of it
# in alternating rounds of the same run. Builds first. Needs root (the harness's private namespace).
# Usage: burst.sh OTHER_PELLIDOR [ROUNDS] [BURSTS_PER_ROUND] [ftp|sftp-password|sftp-keys...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/build.sh" >/dev/null
cmake --build "$top/build" --target burst_benchmark pellidor_gapprobe >/dev/null
other=${1:?the other build of pellidor}
shift
"$top/tests/harness/run-test" --notifications --tray -- "$top/build/benchmarks/burst_benchmark" \
    "$top/build/benchmarks/libpellidor_gapprobe.so" "$other" "$top/build/src/pellidor" "$@" \
    >/dev/null 2> >(grep -v '^dbus-daemon' >&2)
