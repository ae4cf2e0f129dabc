#!/bin/bash
# Rewrites the expected output of every scripted regression case from the given binary.
# Use it only after a change of game behaviour that is meant to change these results.
set -eu
bin="$(realpath "$1")"
cd "$(dirname "$0")"
for args in *.args; do
    name="${args%.args}"
    out="$(mktemp -d)"
    script=()
    [ -f "$name.script" ] && script=(--script "$name.script")
    HOME="$out" "$bin" $(cat "$args") "${script[@]}" --ud "$out" > "$name.expected" 2>/dev/null
    rm -rf "$out"
    echo "refreshed $name"
done
