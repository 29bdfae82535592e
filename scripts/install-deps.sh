#!/usr/bin/env bash
# Puts every Debian package the build and the tests need on a Debian 12 machine.
# Safe to run again: when everything is present it returns in seconds.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config git
    qtbase5-dev qtbase5-private-dev qtbase5-dev-tools libqt5sql5-sqlite
    libqt5svg5-dev libqt5xmlpatterns5-dev qttools5-dev qttools5-dev-tools
    qtwebengine5-dev qtwebengine5-private-dev libqt5webchannel5-dev libqt5websockets5-dev
    liblog4cplus-dev libcurl4-openssl-dev libcrypto++-dev libquazip5-dev
    libhunspell-dev libsqlite3-dev sqlite3 zlib1g-dev
    libpoppler-qt5-dev libxlsxwriter-dev libfreexl-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth fonts-liberation2 fonts-noto-cjk
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "All build and test packages are installed."
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
