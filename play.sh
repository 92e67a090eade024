#!/usr/bin/env bash
# Installs what is missing, builds the release build in build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh default
exec ./build/torvasse2 "$@"
