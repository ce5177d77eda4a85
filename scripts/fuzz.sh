#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh
bash scripts/build.sh fuzz
# A sanitizer report fails the run, whatever the build let recover.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
shopt -s nullglob
for src in fuzz/*.cpp; do
  name="$(basename "$src" .cpp)"
  corpus="build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "fuzzing $name for ${seconds}s"
  "./build/fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=5 "$corpus" "${seeds[@]}"
done
