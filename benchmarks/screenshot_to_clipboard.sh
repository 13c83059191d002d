#!/usr/bin/env bash
# Builds Pellidor and prints how long a screenshot saved on the watched Desktop takes to become
# its URL on the clipboard, through the built program in a whole desktop session (Xvfb, tray,
# GNOME Keyring, sshd and vsftpd on loopback), against the same transfer run by hand, in paired
# rounds. Give another build's program to compare it in the same rounds. Needs root.
#   screenshot_to_clipboard.sh [ROUNDS] [OTHER_PELLIDOR_PROGRAM]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/build.sh" >/dev/null
rounds=${1:-20}
programs=("this=$top/build/src/pellidor")
[[ $# -ge 2 ]] && programs=("other=$2" "${programs[@]}")
"$top/tests/harness/run-test" --notifications --tray -- \
    "$top/build/benchmarks/screenshot_to_clipboard_benchmark" "$rounds" "${programs[@]}" \
    >/dev/null 2> >(grep -v '^dbus-daemon' >&2)
