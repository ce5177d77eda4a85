#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages with emscripten, into a prefix in
# the web cache named after the versions of emscripten, of every source package and of this script, and
# prints that prefix. A prefix that is already complete is reused as it is.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/env.sh"

# emscripten's ports download from the internet, so every library comes from apt-get source, which needs a
# deb-src line next to the system's deb lines.
ensure_tools() {
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    local src=/etc/apt/sources.list.d/rampflight-deb-src.sources
    local updated=0
    if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        echo "rampflight: adding Debian's source lines in $src" >&2
        printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
            'Suites: bookworm bookworm-updates' 'Components: main' \
            'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' | $sudo tee "$src" >/dev/null
        $sudo apt-get update -q >&2
        updated=1
    fi
    local missing=()
    for p in emscripten dpkg-dev cmake ninja-build; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        [ $updated -eq 1 ] || $sudo apt-get update -q >&2
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
    fi
}

source_version() {
    apt-cache showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}

ensure_tools
versions="emscripten=$(emcc --version | head -1 | grep -o '[0-9]*\.[0-9]*\.[0-9]*' | head -1)"
for p in "${web_packages[@]}"; do
    v="$(source_version "$p")"
    [ -n "$v" ] || { echo "rampflight: no source package $p" >&2; exit 1; }
    versions+=" $p=$v"
done
versions+=" script=$(cat "$0" "$here/env.sh" | sha256sum | cut -c1-16)"
key="$(echo "$versions" | sha256sum | cut -c1-16)"
prefix="$web_cache/libs-$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

echo "rampflight: building the browser's libraries into $prefix ($versions)" >&2
rm -rf "$prefix" "$prefix.work"
mkdir -p "$web_cache/src" "$prefix.work"
work="$prefix.work"

# Sources and Debian's patches, unpacked by dpkg-source.
unpack() {
    local p="$1" v dsc
    v="$(source_version "$p")"
    dsc="$(ls "$web_cache/src/${p}_${v#*:}.dsc" 2>/dev/null || true)"
    if [ -z "$dsc" ]; then
        (cd "$web_cache/src" && apt-get source --download-only -q "$p=$v" >&2)
        dsc="$web_cache/src/${p}_${v#*:}.dsc"
    fi
    (cd "$work" && dpkg-source --no-check -x "$dsc" "$p" >/dev/null)
    echo "$work/$p"
}

# Static libraries only, installed into the prefix and found there by what comes after.
cmake_build() {
    local dir="$1"
    shift
    emcmake cmake -S "$dir" -B "$dir/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$dir/configure.log" 2>&1 ||
        { tail -40 "$dir/configure.log" >&2; return 1; }
    cmake --build "$dir/build-web" -j "$web_jobs" >"$dir/build.log" 2>&1 ||
        { tail -40 "$dir/build.log" >&2; return 1; }
    cmake --install "$dir/build-web" >/dev/null
}

# Debian's zlib source has no files for its CMake's Windows part, so it is compiled directly.
dir="$(unpack zlib)"
mkdir -p "$prefix/lib" "$prefix/include" "$dir/build-web"
for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -c "$dir/$c.c" -o "$dir/build-web/$c.o"
done
emar rcs "$prefix/lib/libz.a" "$dir"/build-web/*.o
cp "$dir/zlib.h" "$dir/zconf.h" "$prefix/include/"

dir="$(unpack libpng1.6)"
cmake_build "$dir" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix"

dir="$(unpack freetype)"
cmake_build "$dir" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"

dir="$(unpack harfbuzz)"
cmake_build "$dir" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_TESTS=OFF

dir="$(unpack libsdl2)"
cmake_build "$dir" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF

dir="$(unpack libsdl2-ttf)"
cmake_build "$dir" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF

dir="$(unpack libsdl2-image)"
cmake_build "$dir" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DZLIB_ROOT="$prefix"

dir="$(unpack box2d)"
cmake_build "$dir" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

dir="$(unpack nlohmann-json3)"
cmake_build "$dir" -DJSON_BuildTests=OFF

dir="$(unpack cli11)"
cmake_build "$dir" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF

echo "$versions" >"$prefix/.complete"
rm -rf "$work"
# Libraries of other versions are not used again.
find "$web_cache" -maxdepth 1 -name 'libs-*' ! -name "libs-$key" -exec rm -rf {} +
echo "$prefix"
