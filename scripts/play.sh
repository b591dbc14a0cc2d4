#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game (for example --headless).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANE_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
exec "$build/orvane" "$@"
