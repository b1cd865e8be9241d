#!/usr/bin/env bash
# Installs, from Debian's archive, whatever the build, the program and its tests need and this
# machine lacks. Safe to run again: it does nothing when everything is there.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev
  # Read Aloud's module: the speech library (Debian 12's qt6-speech-dev needs the QML integration
  # headers of qt6-declarative-dev without depending on them)
  qt6-speech-dev qt6-declarative-dev
  # the class board's charts
  qt6-charts-dev
  # the translations: lupdate and lrelease and their CMake functions; Qt's own texts (the print
  # dialog, message box buttons) in the pupil's language; gettext's msgfmt for the menu entries'
  # and AppStream data's translations
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
  # sealing the round detail (the report module and the collector)
  libsodium-dev
  # running: platform plugins, a sans face for the windows, sound output
  qt6-qpa-plugins fonts-dejavu-core libpulse0 gstreamer1.0-plugins-base
  # tallibox's store: Qt's SQLite and PostgreSQL drivers
  libqt6sql6-sqlite libqt6sql6-psql
  # a voice for Read Aloud
  qt6-speech-flite-plugin
  # tests: a virtual X server and a driver for it, screenshots, PDF tools, network namespaces, and
  # a capture of the datagrams inside one (the private end-to-end test)
  xvfb xauth xdotool x11-utils imagemagick poppler-utils iproute2 util-linux tcpdump
  # the Wayland test: a Wayland compositor and Qt's Wayland platform plugin
  weston qt6-wayland
  # the end-to-end test's driver, and the package test: cpack's Debian packaging (dpkg-dev,
  # file), the validators of the menu entry and the AppStream data, and the reader of Debian's
  # copyright format
  python3 dpkg-dev file desktop-file-utils appstream python3-debian
  # hardening checks: clang for libFuzzer and the sanitizers
  clang libclang-rt-14-dev
  # the formatting check of the test command (scripts/check-format.sh)
  clang-format
  # the start-up benchmark (bench/run.sh): its X map watcher and the file-open trace
  libxcb1-dev strace
  # the store's tests: a PostgreSQL server of their own; the store benchmark: the sqlite3 shell
  postgresql sqlite3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=300 update -q
$SUDO apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${missing[@]}"
