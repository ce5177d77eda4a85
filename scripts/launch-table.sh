#!/usr/bin/env bash
# Every hero's launch under the inputs a player can give on the ramp, run in parallel processes:
#  - a tap (0.15 s) at every moment of the ride in STEP steps, then after 0.6 s a press held to the end;
#  - a press held from the end of the countdown.
# Each over seeds 1..SEEDS. Prints one row per hero and input kind (shortest, median, how many jumps fly
# under MIN metres or backwards) and lists every such jump. Exit code 1 when any jump falls short.
# Usage: scripts/launch-table.sh [SEEDS] [BINARY]   (env: FROM, TO, STEP seconds of game time; MIN metres)
set -euo pipefail
seeds=${1:-5}
bin=${2:-build/release/rampflight}
from=${FROM:-3.0}
# Input opens at 3 s; left alone, the heroes leave the lip between 5.1 s (croco) and 5.4 s (pug), so the
# taps run over the whole ride and a little past it.
to=${TO:-5.5}
step=${STEP:-0.05}
min=${MIN:-50}
[[ -x $bin ]] || { echo "no executable at $bin: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One script per input: the countdown runs from the first frame and lets input through at 3 s.
printf 'sleep 3.0\nkeydown space\nsleep 600\n' > "$work/held.txt"
moments=$(python3 -c "
f, t, s = $from, $to, $step
n = int(round((t - f) / s))
print(' '.join(f'{f + i * s:.2f}' for i in range(n + 1)))")
for at in $moments; do
    printf 'sleep %s\nkeydown space\nsleep 0.15\nkeyup space\nsleep 0.6\nkeydown space\nsleep 600\n' "$at" \
        > "$work/tap-$at.txt"
done

for hero in ${HEROES:-0 1 2 3}; do
    for seed in $(seq 1 "$seeds"); do
        echo "$hero $seed held"
        for at in $moments; do echo "$hero $seed tap-$at"; done
    done
done | xargs -P "${JOBS:-$(nproc)}" -n 3 sh -c \
    'out=$("$0" --headless --run --jumps 1 --hero "$1" --seed "$2" --script "'"$work"'/$3.txt" \
        --data-dir "'"$work"'/d-$1-$2-$3" 2>/dev/null | head -n 1); rm -rf "'"$work"'/d-$1-$2-$3"
     echo "$1 $2 $3 $out"' "$bin" > "$work/all"

python3 - "$work/all" "$min" <<'PY'
import json, statistics, sys
names = ["giraffe", "rhino", "pug", "croco"]
minimum = int(sys.argv[2])
rows = {}
for line in open(sys.argv[1]):
    hero, seed, case, *rest = line.split(" ", 3)
    summary = json.loads(rest[0]) if rest and rest[0].strip() else None
    kind = "held" if case == "held" else "tap"
    rows.setdefault((int(hero), kind), []).append((case, int(seed), summary))
bad = []
print(f"| hero | input | jumps | shortest | median | longest | under {minimum} m | backwards |")
print("|---|---|---:|---:|---:|---:|---:|---:|")
for (hero, kind), jumps in sorted(rows.items()):
    d = [j[2]["distance"] if j[2] else None for j in jumps]
    ok = [x for x in d if x is not None]
    short = [j for j, x in zip(jumps, d) if x is None or x < minimum]
    back = [x for x in ok if x < 0]
    bad += [(names[hero], j[0], j[1], x) for j, x in zip(jumps, d) if x is None or x < minimum]
    label = "held from the countdown's end" if kind == "held" else "tap, then held"
    print(f"| {names[hero]} | {label} | {len(jumps)} | {min(ok) if ok else '-'} | "
          f"{statistics.median(ok) if ok else '-'} | {max(ok) if ok else '-'} | {len(short)} | {len(back)} |")
if bad:
    print()
    print("| hero | input | seed | distance |")
    print("|---|---|---:|---:|")
    for name, case, seed, x in sorted(bad):
        print(f"| {name} | {case} | {seed} | {x if x is not None else 'no summary'} |")
sys.exit(1 if bad else 0)
PY
