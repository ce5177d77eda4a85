#!/usr/bin/env python3
"""CPU per windowed frame, whole process: (CPU of --frames N) - (CPU of --frames 1), over N - 1 frames.

Runs each binary in turn (A B, then B A, ...) on the X display in $DISPLAY, for each size asked.
Use: Xvfb :97 -screen 0 1920x1080x24 &  DISPLAY=:97 scripts/window-frame-cpu.py [--frames N] [--rounds R]
         [--sizes 640x360,1280x720,1920x1080] [--hero H] BINARY [BINARY ...]
"""
import argparse, os, resource, subprocess, tempfile

parser = argparse.ArgumentParser()
parser.add_argument("binaries", nargs="+")
parser.add_argument("--frames", type=int, default=300)
parser.add_argument("--rounds", type=int, default=2)
parser.add_argument("--sizes", default="640x360,1280x720,1920x1080")
parser.add_argument("--hero", default="0")
args = parser.parse_args()
env = dict(os.environ, SDL_AUDIODRIVER="dummy")
env.pop("SDL_VIDEODRIVER", None)


def cpu_seconds(binary, size, frames):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run([binary, "--run", "--autoplay", "--hero", args.hero, "--size", size, "--frames", str(frames),
                    "--data-dir", tempfile.mkdtemp()], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime


for size in args.sizes.split(","):
    per = {b: [] for b in args.binaries}
    for r in range(args.rounds):
        for b in (args.binaries if r % 2 == 0 else list(reversed(args.binaries))):
            ms = (cpu_seconds(b, size, args.frames) - cpu_seconds(b, size, 1)) / (args.frames - 1) * 1000
            per[b].append(ms)
    print(size, "; ".join("%s %s ms" % (b, "/".join("%.1f" % m for m in v)) for b, v in per.items()), flush=True)
