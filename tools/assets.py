#!/usr/bin/python3
"""The asset pipeline: regenerate pictures from their sources and keep the manifest.

  tools/assets.py regen [GROUP ...]   run the generators (all groups by default), then record
  tools/assets.py check               fail when a source or output differs from the manifest
  tools/assets.py list                show the groups

Groups are declared in tools/asset_groups.txt: each names its source globs, its output globs
and the command that makes the outputs from the sources. assets/MANIFEST.txt records the
SHA-256 of every source and output, so a changed source without regenerated outputs (or an
output edited by hand) is caught by the test suite.
"""
import glob
import hashlib
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GROUPS = os.path.join(ROOT, "tools", "asset_groups.txt")
MANIFEST = os.path.join(ROOT, "assets", "MANIFEST.txt")


def read_groups():
    groups, current = [], None
    for raw in open(GROUPS, encoding="utf-8"):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            current = {"name": line[1:-1], "sources": [], "outputs": [], "command": ""}
            groups.append(current)
            continue
        key, _, value = line.partition("=")
        key, value = key.strip(), value.strip()
        if key in ("sources", "outputs"):
            current[key] += value.split()
        elif key == "command":
            current["command"] = value
    return groups


def expand(patterns):
    files = []
    for p in patterns:
        found = sorted(glob.glob(os.path.join(ROOT, p), recursive=True))
        files += [os.path.relpath(f, ROOT) for f in found if os.path.isfile(f)]
    return sorted(set(files))


def digest(path):
    with open(os.path.join(ROOT, path), "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def group_lines(g):
    lines = []
    for kind in ("sources", "outputs"):
        for f in expand(g[kind]):
            lines.append(f"{g['name']}\t{kind[:-1]}\t{f}\t{digest(f)}")
    return lines


def read_manifest():
    entries = {}
    if os.path.exists(MANIFEST):
        for line in open(MANIFEST, encoding="utf-8"):
            if line.startswith("#") or not line.strip():
                continue
            name, kind, path, sha = line.rstrip("\n").split("\t")
            entries.setdefault(name, []).append(f"{name}\t{kind}\t{path}\t{sha}")
    return entries


def write_manifest(groups, names):
    entries = read_manifest()
    for g in groups:
        if g["name"] in names:
            entries[g["name"]] = group_lines(g)
    known = [g["name"] for g in groups]
    with open(MANIFEST, "w", encoding="utf-8") as out:
        out.write("# Made by tools/assets.py: what every generated picture was made from.\n")
        for name in known:
            for line in entries.get(name, []):
                out.write(line + "\n")


def main(argv):
    groups = read_groups()
    cmd = argv[1] if len(argv) > 1 else "check"
    if cmd == "list":
        for g in groups:
            print(g["name"], "->", " ".join(g["outputs"]))
        return 0
    if cmd == "regen":
        names = argv[2:] or [g["name"] for g in groups]
        for g in groups:
            if g["name"] in names:
                print(f"[{g['name']}] {g['command']}", flush=True)
                subprocess.run(g["command"], shell=True, cwd=ROOT, check=True)
        write_manifest(groups, names)
        return 0
    if cmd == "check":
        entries = read_manifest()
        bad = 0
        for g in groups:
            want = sorted(entries.get(g["name"], []))
            have = sorted(group_lines(g))
            if want != have:
                bad += 1
                print(f"asset group '{g['name']}' is stale: run tools/assets.py regen {g['name']}")
                for line in sorted(set(want) ^ set(have)):
                    print("   ", line.split("\t")[2])
        return 1 if bad else 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
