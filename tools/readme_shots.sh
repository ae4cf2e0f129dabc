#!/bin/bash
# Makes the README's pictures of the title screen and of a game in progress with the game's own
# captures (the title capture and a scripted headless run), then the album's pictures.
#   bash tools/readme_shots.sh build/vinterkort
set -eu
bin="$(realpath "$1")"
cd "$(dirname "$0")/.."
t="$(mktemp -d)"
trap 'rm -rf "$t"' EXIT
(cd "$t" && HOME="$t" SDL_AUDIODRIVER=dummy "$bin" --sprog en --titelbillede title.bmp > /dev/null)
convert "$t/title.bmp" docs/title.png
# Level 3 from the stored regression script: the stable half uncovered, a storm and a spark out.
regress="$(pwd)/tests/regress/level3_sparks"
# shellcheck disable=SC2046
(cd "$t" && HOME="$t" SDL_AUDIODRIVER=dummy "$bin" --sprog en $(cat "$regress.args") \
    --script "$regress.script" --ud . > /dev/null)
convert "$t/f03500.bmp" docs/game.png
bash tools/album_shots.sh "$bin"
