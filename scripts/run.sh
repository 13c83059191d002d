#!/usr/bin/env bash
# Installs what is needed, builds, and starts Pellidor on the current desktop. Without a
# graphical session (no DISPLAY and no WAYLAND_DISPLAY) it shows instead what Pellidor does, in
# a throwaway desktop session of its own: Xvfb, a private D-Bus session with a tray host, GNOME
# Keyring and a notification server, an SFTP server on loopback and settings filled in; Pellidor
# starts there, watching is switched on from its tray menu, a sample screenshot is saved, and
# the road of that screenshot is printed. Then the session is torn down.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec "$top/build/src/pellidor"
fi

echo "No graphical session here: showing Pellidor at work in a throwaway desktop session."
# The session's servers and its private view of the account database need root.
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
# (The private bus daemon, run as root, complains that it may not raise its file limit, and
# reports the bus monitor that watches the notifications.)
exec "${sudo[@]}" "$top/tests/harness/run-test" --notifications --tray -- \
    "$top/build/tests/session/screenshot_road" "$top/build/src/pellidor" "$top/build/first-run" \
    2> >(grep -v --line-buffered -e 'Failed to set fd limit' -e 'became a monitor' \
        -e 'Monitoring connection' >&2)
