#!/usr/bin/env bash
# Builds Pellidor and prints the longest pause of the interface thread while the secret store
# takes calls and never answers, on a private session bus without a keyring, with an X server
# and a notification server of the test harness's own, never the user's.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/build.sh" >/dev/null
"$top/tests/harness/run-test" --notifications --no-keyring -- "$top/build/benchmarks/frozen_store_benchmark" \
    >/dev/null 2> >(grep -v '^dbus-daemon' >&2)
