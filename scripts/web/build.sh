#!/usr/bin/env bash
# Builds the game for a web browser into build/web/: index.html, index.js, index.wasm and index.data (the
# fonts). The libraries come from Debian's source packages, built once into the web cache (scripts/web/libs.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web/env.sh
prefix="$(bash scripts/web/libs.sh)"
# Libraries of other versions leave paths in the CMake cache that no longer exist: configure afresh then.
fresh=()
if [ "$(cat build/web-cmake/libs-prefix 2>/dev/null)" != "$prefix" ]; then
    fresh=(--fresh)
fi
cmake --preset web "${fresh[@]}" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
echo "$prefix" >build/web-cmake/libs-prefix
cmake --build --preset web -j "$web_jobs"
echo "rampflight: the page is in $(pwd)/build/web" >&2
