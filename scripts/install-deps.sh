#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quillet need, when missing.
set -euo pipefail
packages=(
    cmake g++ make pkg-config
    qt6-base-dev libqt6printsupport6 qt6-qpa-plugins libqscintilla2-qt6-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fontconfig
    xvfb xauth poppler-utils clang-format
    qt6-svg-dev dpkg-dev desktop-file-utils appstream
    locales libpcre2-dev libtidy-dev libhunspell-dev hunspell hunspell-en-us
    clang libclang-rt-dev
    ripgrep
    qt6-webengine-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -ne 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The settings-file tests read and write numbers under a locale whose decimal point is a comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    $sudo locale-gen
fi
