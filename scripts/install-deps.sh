#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; does nothing when all are present.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-serialport-dev qt6-translations-l10n
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools  # the English translation file: lupdate and lrelease
  libicu-dev libsqlite3-dev libpq-dev libxlsxwriter-dev zlib1g-dev libsodium-dev libcurl4-openssl-dev libshp-dev
  xdg-utils
  postgresql  # the server binaries: the PostgreSQL runs of the tests start a throwaway server of their own
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk poppler-utils
  sqlite3 locales  # the tests open the data with the database's shell, and write PDFs in a Chinese locale
)
# The clients the tests print the HTML and xlsx files with, without what they merely recommend.
lean_packages=(chromium-headless-shell libreoffice-calc-nogui)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
lean_missing=()
for p in "${lean_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || lean_missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ] || [ ${#lean_missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  [ ${#missing[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  [ ${#lean_missing[@]} -eq 0 ] ||
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${lean_missing[@]}"
fi
# The Traditional Chinese locale a workstation in Taiwan runs in.
locale -a 2>/dev/null | grep -qi '^zh_TW\.utf-\?8$' || $sudo localedef -i zh_TW -f UTF-8 zh_TW.UTF-8
