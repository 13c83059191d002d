#!/usr/bin/env bash
# Installs the Debian packages Pellidor needs to build, run and test. Idempotent: apt is only
# called when something is missing. Works as root and, through sudo, as a normal user.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config clang-format nlohmann-json3-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev qcoro-qt6-dev libsecret-1-dev libxcb1-dev
    zlib1g-dev
    libqt6svg6
    # the history's database: Qt's SQLite driver
    libqt6sql6-sqlite
    # the translations: lupdate and lrelease, and Qt's own texts in the shipped languages
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libglib2.0-dev
    # the icon sizes rendered at build time, and the Debian package's library dependencies
    librsvg2-bin dpkg-dev
    # what Pellidor runs and talks to
    curl openssh-client expect tcl-expect gnome-keyring libsecret-tools dbus dbus-x11
    # the tests: X server, clipboard and keyboard tools, screenshots, notification server,
    # and the FTP and SSH servers they upload to
    xvfb xclip xdotool x11-utils imagemagick notification-daemon
    vsftpd openssh-server openssh-sftp-server openssl util-linux
    # GSettings schemas and message catalogues made by the tests
    libglib2.0-bin gettext
    # photos with location and camera data written and read back by the tests
    exiv2
    # fuzzing: clang with libFuzzer, and Tcl's own parser for the expect scripts
    clang libclang-rt-14-dev tcl-dev
    # the desktop entry and metainfo checks, a StatusNotifierItem watcher and tray host, and a
    # font for the emoji of the status texts in pictures of the menu
    desktop-file-utils appstream haskell-status-notifier-item-utils haskell-gtk-sni-tray-utils
    fonts-noto-color-emoji
    # the Chinese and Japanese texts in pictures of the translated windows
    fonts-noto-cjk
    # the Wayland clipboard, and a headless Wayland compositor with XWayland for its tests
    # (xhost lets the tests' account-owned XWayland admit the test itself)
    wl-clipboard sway xwayland x11-xserver-utils
    # the command line: its manual page and completion checked, the desktop's default
    # applications asked, the bus interface introspected (gdbus, from libglib2.0-bin above)
    man-db xdg-utils
    # the shortcut in a Wayland session: the real desktop portal, and the tests' own backend
    # of its global shortcuts (Python with D-Bus and GLib)
    xdg-desktop-portal python3-dbus python3-gi
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
