#!/usr/bin/env bash
# Smoke runs of the release build beside the test suite: the game in a real window under a virtual X server
# (without a GPU, SDL's software renderer draws into the window's framebuffer, which no headless run does),
# with a screenshot that must show a picture; then every benchmark once, briefly, so that they keep building
# and running.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh dev
bash scripts/build.sh release

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# The tests pin SDL to its dummy drivers; a window needs the real ones.
env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER xvfb-run -a -s "-screen 0 1280x720x24" \
  build/release/rampflight --run --autoplay --frames 300 --screenshot "$out/window.png" --at 4 \
  --data-dir "$out/data"
colours="$(identify -format '%k' "$out/window.png")"
size="$(identify -format '%wx%h' "$out/window.png")"
echo "windowed smoke run: a ${size} screenshot with ${colours} colours"
if [ "$size" != "1280x720" ] || [ "$colours" -lt 64 ]; then
  echo "the windowed screenshot is not the game's picture" >&2
  exit 1
fi

bench=$(build/release/bench/rampflight_bench --benchmark_min_time=0.01)
echo "$bench"
# A benchmark that cannot measure what it names (a long jump that ends too soon) reports an error and goes on.
if grep -q 'ERROR OCCURRED' <<<"$bench"; then
    echo "smoke: a benchmark failed to measure what it names (above)" >&2
    exit 1
fi
