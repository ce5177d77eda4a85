#!/usr/bin/env python3
"""Checks every #include "..." under src against the layers that CMake declares.

A file may include from its own layer's folders and from those of the layers that its layer links. The
folders may form no include cycle either, also between the folders of one layer (the engine's). Prints one
line per include against the arrows, per folder cycle and per stale line of the pending list, and exits 1
if there is any.

Usage: check-includes.py BUILD/layers.txt [--src DIR] [--pending FILE]
layers.txt (written by CMake): one layer a line, tab-separated: target, its folders, the folders it may
include from, folders comma-separated and relative to src.
"""

import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = {".cpp", ".hpp", ".h"}


class Layers:
    def __init__(self, path):
        self.owner = {}  # folder -> target
        self.allowed = {}  # target -> folders it may include from
        for number, line in enumerate(Path(path).read_text().splitlines(), 1):
            if not line.strip():
                continue
            fields = line.split("\t")
            if len(fields) != 3:
                sys.exit(f"{path}:{number}: expected target, folders and allowed folders")
            target, folders, allowed = fields
            for folder in folders.split(","):
                self.owner[folder] = target
            self.allowed[target] = set(allowed.split(","))

    def folder_of(self, path):
        """The longest layer folder that holds a path under src, or None."""
        parts = path.split("/")[:-1]
        while parts:
            folder = "/".join(parts)
            if folder in self.owner:
                return folder
            parts.pop()
        return None


def read_pending(path):
    pending = set()
    if path.exists():
        for line in path.read_text().splitlines():
            line = line.strip()
            if line and not line.startswith("#"):
                source, _, header = line.partition(" -> ")
                pending.add((source.strip(), header.strip()))
    return pending


def includes(src):
    """Every (file, line number, included file) under src, paths relative to src."""
    for file in sorted(src.rglob("*")):
        if file.suffix not in SOURCES or not file.is_file():
            continue
        path = file.relative_to(src).as_posix()
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(1)
            if (src / name).is_file():
                yield path, number, name
            elif (file.parent / name).is_file():
                yield path, number, (file.parent / name).resolve().relative_to(src.resolve()).as_posix()


def find_cycles(edges):
    """The strongly connected groups of more than one folder, each as one cycle through it (Tarjan)."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = set()
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.add(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(group)

    for node in sorted(graph):
        if node not in index:
            visit(node)
    cycles = []
    for group in groups:
        # The shortest way from the group's first folder back to itself, inside the group.
        start = min(group)
        paths = {start: [start]}
        queue = [start]
        found = None
        while queue and not found:
            node = queue.pop(0)
            for nxt in sorted(graph[node] & group):
                if nxt == start:
                    found = paths[node] + [start]
                    break
                if nxt not in paths:
                    paths[nxt] = paths[node] + [nxt]
                    queue.append(nxt)
        cycles.append(found)
    return sorted(cycles)


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("layers", help="layers.txt from the build folder")
    parser.add_argument("--src", default=here.parent / "src", type=Path)
    parser.add_argument("--pending", default=here / "check-includes.pending", type=Path)
    args = parser.parse_args()

    layers = Layers(args.layers)
    pending = read_pending(args.pending)
    problems = []
    edges = {}  # (unit, unit) -> first include that makes it
    seen = set()
    for path, number, header in includes(args.src):
        seen.add((path, header))
        source_folder, header_folder = layers.folder_of(path), layers.folder_of(header)
        if source_folder is None:
            problems.append(f"src/{path}: in no layer's folder")
            continue
        if header_folder is None or (path, header) in pending:
            continue
        target = layers.owner[source_folder]
        if header_folder not in layers.allowed[target]:
            problems.append(
                f"src/{path}:{number}: includes {header}, but {target} does not link "
                f"{layers.owner[header_folder]} ({header_folder})"
            )
        if source_folder != header_folder:
            edges.setdefault((source_folder, header_folder), f"src/{path}:{number}")
    for cycle in find_cycles(edges):
        steps = ", ".join(edges[(a, b)] for a, b in zip(cycle, cycle[1:]))
        problems.append(f"folder cycle: {' -> '.join(cycle)} (at {steps})")

    for source, header in sorted(pending - seen):
        problems.append(f"{args.pending}: src/{source} no longer includes {header}; drop the line")
    for line in sorted(set(problems)):
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
