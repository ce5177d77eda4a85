#!/usr/bin/env bash
# Installs what playing needs, builds the game alone and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
bash scripts/build.sh play rampflight
exec ./build/play/rampflight "$@"
