#!/usr/bin/env bash
# Serves the browser build (build/web) on 127.0.0.1 and prints its address. Port: the first argument, else
# RAMPFLIGHT_WEB_PORT, else 8080; 0 takes a free one.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec python3 scripts/web/serve.py build/web "${1:-${RAMPFLIGHT_WEB_PORT:-8080}}"
