#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds (default 60). Each run
# is one line unless it finds something; then its report, without the progress lines, and exit status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh dev
bash scripts/build.sh fuzz $(basename -s .cpp fuzz/*.cpp)
# A sanitizer report fails the run, whatever the build let recover.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
shopt -s nullglob
for src in fuzz/*.cpp; do
  name="$(basename "$src" .cpp)"
  corpus="build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  log="build/fuzz/$name.log"
  if ! "./build/fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=5 "$corpus" "${seeds[@]}" \
    >"$log" 2>&1; then
    grep -v -E '^#[0-9]+[[:space:]]' "$log" >&2
    echo "fuzzing $name found a fault; its input is named above" >&2
    exit 1
  fi
  echo "fuzzing $name for ${seconds}s: $(grep -o -E 'Done [0-9]+ runs' "$log" | tail -n 1), nothing found"
done
