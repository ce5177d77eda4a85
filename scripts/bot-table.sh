#!/usr/bin/env bash
# The bot's jumps of every hero over seeds 1..N (default 20), run in parallel, as the tables of
# docs/bot-jumps.md: one row per jump, then one summary row per hero.
# Usage: scripts/bot-table.sh [SEEDS] [BINARY]
set -euo pipefail
seeds=${1:-20}
bin=${2:-build/release/rampflight}
[[ -x $bin ]] || { echo "no executable at $bin: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for hero in 0 1 2 3; do
    for seed in $(seq 1 "$seeds"); do echo "$hero $seed"; done
done | xargs -P "$(nproc)" -n 2 sh -c \
    '"$0" --headless --run --autoplay --hero "$1" --seed "$2" --data-dir "'"$work"'/d$1-$2" 2>/dev/null | head -n 1 > "'"$work"'/j$1-$2"' "$bin"

cat "$work"/j* | python3 -c '
import json, statistics, sys
names = ["giraffe", "rhino", "pug", "croco"]
jumps = sorted((json.loads(l) for l in sys.stdin if l.strip()), key=lambda j: (j["hero"], j["seed"]))
cols = ["distance", "coins", "boosts", "rims", "hits", "frontflips", "backflips", "altitude", "longestair", "seconds"]
print("| hero | seed | distance | coins | boosts | rims | hits | front flips | back flips | peak height | longest air | seconds |")
print("|---" * 12 + "|")
for j in jumps:
    print("| " + " | ".join([names[j["hero"]], str(j["seed"])] + [str(j[c]) for c in cols]) + " |")
print()
print("| hero | distance min / median / max | seconds min / max | coins | hits | flips | peak height median | longest air median | ends at rest |")
print("|---" * 9 + "|")
for h, name in enumerate(names):
    js = [j for j in jumps if j["hero"] == h]
    if not js: continue
    d = [j["distance"] for j in js]
    s = [j["seconds"] for j in js]
    def mean(k):
        return round(statistics.mean(j[k] for j in js), 1)
    def median(k):
        return round(statistics.median(j[k] for j in js), 1)
    flips = round(statistics.mean(j["frontflips"] + j["backflips"] for j in js), 1)
    rest = sum(j["end"] == "rest" for j in js)
    mid = median("distance")
    row = [name, f"{min(d)} / {mid} / {max(d)}", f"{min(s)} / {max(s)}", mean("coins"),
           mean("hits"), flips, median("altitude"), median("longestair"), f"{rest} of {len(js)}"]
    print("| " + " | ".join(str(c) for c in row) + " |")
'
