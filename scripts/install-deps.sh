#!/usr/bin/env bash
# Installs the Debian packages one set needs. Safe to run again: it only asks apt for what is missing.
#   play     (default) what building and playing the game needs
#   dev      play, and the compilers, test, benchmark, fuzz and check tools a developer and CI use
#   package  play, and what building and checking the .deb needs
# Usage: scripts/install-deps.sh [play|dev|package]...
set -euo pipefail

# Keep in step with Build-Depends in debian/control.
play=(
  build-essential cmake ninja-build pkg-config python3
  libbox2d-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core libfontconfig-dev
  nlohmann-json3-dev libcurl4-openssl-dev libcli11-dev zlib1g-dev
)
dev=(
  git clang libclang-rt-14-dev
  googletest libgtest-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth imagemagick
  desktop-file-utils appstream
)
package=(dpkg-dev debhelper fakeroot lintian man-db)

packages=()
for set in "${@:-play}"; do
  case "$set" in
    play) packages+=("${play[@]}") ;;
    dev) packages+=("${play[@]}" "${dev[@]}") ;;
    package) packages+=("${play[@]}" "${package[@]}") ;;
    *) echo "install-deps.sh: unknown set '$set' (play, dev or package)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
