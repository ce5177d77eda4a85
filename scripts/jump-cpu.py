#!/usr/bin/env python3
"""A headless jump as a whole process: the CPU (user + system) of the game's own process, and how many times
faster than real time it flew, per hero; the binaries take turns (A B, then B A, ...), each run in a fresh
data folder made before it starts.

Use: scripts/jump-cpu.py [--runs N] [--heroes 0,1,2,3] BINARY [BINARY ...]
(seed 7, the crocodile 171, as in docs/performance.md)
"""
import argparse, json, os, shutil, statistics, subprocess, tempfile

parser = argparse.ArgumentParser()
parser.add_argument("binaries", nargs="+")
parser.add_argument("--runs", type=int, default=12)
parser.add_argument("--heroes", default="0,1,2,3")
args = parser.parse_args()
env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


def one_jump(binary, hero):
    folder = tempfile.mkdtemp()
    seed = "171" if hero == "3" else "7"
    child = subprocess.Popen([binary, "--headless", "--run", "--autoplay", "--hero", hero, "--seed", seed,
                              "--data-dir", folder], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read()
    _, _, usage = os.wait4(child.pid, 0)
    shutil.rmtree(folder)
    return usage.ru_utime + usage.ru_stime, json.loads(out)["seconds"]


for hero in args.heroes.split(","):
    cpu = {b: [] for b in args.binaries}
    flown = {}
    for r in range(args.runs):
        for b in (args.binaries if r % 2 == 0 else list(reversed(args.binaries))):
            seconds, flown[b] = one_jump(b, hero)
            cpu[b].append(seconds)
    for b in args.binaries:
        median = statistics.median(cpu[b])
        print("hero %s %s: %.1f s flown, cpu median %.1f ms (%.1f-%.1f), %.0fx real time" %
              (hero, b, flown[b], median * 1000, min(cpu[b]) * 1000, max(cpu[b]) * 1000, flown[b] / median),
              flush=True)
