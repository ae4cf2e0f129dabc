#!/bin/bash
# Rewrites every stored output (printed lines and digests) from the given binary.
# Use it only after a change that is meant to move them, and say why in the commit message.
#   bash tests/regress/refresh.sh build/vinterkort
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
bash "$here/cases.sh" "$1" "$out"
for args in "$here"/*.args; do
    name="$(basename "$args" .args)"
    cp "$out/$name/stdout" "$here/$name.expected"
done
cp "$out/digests.txt" "$here/digests.txt"
git -C "$here" status --short -- . || true
