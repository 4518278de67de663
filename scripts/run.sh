#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the sample company.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
cd "$build/SMP"
exec "$build/src/app/deruriro"
