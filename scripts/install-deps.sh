#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; does nothing when all are present.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-serialport-dev qt6-translations-l10n
  libicu-dev libsqlite3-dev libpq-dev libxlsxwriter-dev zlib1g-dev libsodium-dev libcurl4-openssl-dev libshp-dev
  xdg-utils
  postgresql  # the server binaries: the PostgreSQL runs of the tests start a throwaway server of their own
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk poppler-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
