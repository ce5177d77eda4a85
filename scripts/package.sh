#!/usr/bin/env bash
# Builds the Debian package from a copy of this tree and checks it: lintian without errors, the files in
# place, and, as root with no rampflight package installed already, a real install that is removed again
# (`man 6 rampflight`, `rampflight --version`). The .deb ends up in build/package/.
# Usage: scripts/package.sh [--no-install]
set -euo pipefail
cd "$(dirname "$0")/.."
install_check=yes
[ "${1:-}" = "--no-install" ] && install_check=no

bash scripts/install-deps.sh package
version="$(sed -n '1s/^rampflight (\(.*\)).*/\1/p' debian/changelog)"
deb="rampflight_${version}_$(dpkg --print-architecture).deb"
out="build/package"
mkdir -p "$out"

# dpkg-buildpackage writes beside the source and into it: build in a scratch copy, never in the work tree.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
src="$work/rampflight-${version%-*}"
mkdir "$src"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$src"
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b)
mv "$work/$deb" "$out/$deb"
echo "built $out/$deb"

# Errors fail the check; warnings and notes are shown.
lintian --fail-on error --info "$out/$deb"

contents="$(dpkg-deb --contents "$out/$deb")"
for path in ./usr/games/rampflight ./usr/share/applications/org.rampflight.Rampflight.desktop \
  ./usr/share/metainfo/org.rampflight.Rampflight.metainfo.xml ./usr/share/man/man6/rampflight.6.gz \
  ./usr/share/icons/hicolor/512x512/apps/org.rampflight.Rampflight.png ./usr/share/rampflight/links.json \
  ./usr/share/doc/rampflight/copyright ./usr/share/doc/rampflight/changelog.gz; do
  grep -q " ${path}\$" <<<"$contents" || { echo "package.sh: $path is missing from $deb" >&2; exit 1; }
done
echo "the package holds the binary, desktop entry, icons, metainfo, man page and links configuration"

[ "$install_check" = yes ] || exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "package.sh: not root, so the install check is left out (dpkg -i $out/$deb to try it)"
  exit 0
fi
if dpkg-query -W -f='${Status}' rampflight 2>/dev/null | grep -q "install ok installed"; then
  echo "package.sh: a rampflight package is installed already; the install check would replace it, so it is left out"
  exit 0
fi
trap 'dpkg -r rampflight >/dev/null || true; rm -rf "$work"' EXIT
dpkg -i "$out/$deb"
man -P cat 6 rampflight | grep -q "rampflight" || { echo "package.sh: man 6 rampflight shows nothing" >&2; exit 1; }
[ "$(/usr/games/rampflight --version)" = "rampflight ${version%-*}" ] ||
  { echo "package.sh: the installed rampflight --version is not ${version%-*}" >&2; exit 1; }
dpkg -r rampflight
trap 'rm -rf "$work"' EXIT
echo "installed, read its man page, ran rampflight --version and removed it again"
