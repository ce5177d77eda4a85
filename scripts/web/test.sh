#!/usr/bin/env bash
# The browser test: builds the page (the libraries come from the web cache once built), installs the test's
# npm packages and Debian's Chromium if missing, and plays the page in headless Chromium against the native
# build's summary line (build/release/rampflight, which scripts/test.sh builds).
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! command -v chromium >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends chromium
fi
bash scripts/web/build.sh
(cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)
cd tests/browser
node --test
