#!/usr/bin/env bash
# Builds the release and installs it for the current user into ~/.local (or the prefix given): the game in
# bin, its desktop entry, icons and AppStream metainfo under share, so it shows in the desktop's menu.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-$HOME/.local}"
bash scripts/install-deps.sh play
bash scripts/build.sh play
cmake --install build/play --prefix "$prefix"
# Desktops pick new entries and icons up sooner with fresh caches; neither tool is required.
if command -v update-desktop-database >/dev/null; then
  update-desktop-database -q "$prefix/share/applications" || true
fi
if command -v gtk-update-icon-cache >/dev/null; then
  gtk-update-icon-cache -q -t "$prefix/share/icons/hicolor" || true
fi
echo "Installed into $prefix; start it from the desktop's menu or with $prefix/bin/rampflight"
