# Sourced by the web scripts: where the cached libraries live and how emscripten is called.
# The libraries are built once per set of versions, outside the tree, so CI and clean clones reuse them.

# Debian's emscripten runs its JavaScript tools on the system node, which looks for acorn here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
web_cache="${RAMPFLIGHT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rampflight-web}"
web_jobs="${RAMPFLIGHT_WEB_JOBS:-4}"
# Source packages built for the browser, in build order (each needs those before it).
web_packages=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-image box2d nlohmann-json3 cli11)
