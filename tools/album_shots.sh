#!/bin/bash
# Makes the README's pictures of the card album: the grid with some cards found, and a card
# sent as a Christmas card. Runs the game in a window under a private Xvfb with a temporary
# HOME and drives it with xdotool.
#   bash tools/album_shots.sh build/vinterkort
set -eu
bin="$(realpath "$1")"
cd "$(dirname "$0")/.."
t="$(mktemp -d)"
. tests/testlib.sh
trap testlib_cleanup EXIT
xvfb_start
export HOME="$t" SDL_AUDIODRIVER=dummy
unset XDG_CONFIG_HOME
mkdir -p "$t/.local/share/vinterkort"
# A December's worth of evenings: most of the first two rows, a few further on.
printf '%s\n' 1 2 3 4 5 6 8 9 11 12 14 17 > "$t/.local/share/vinterkort/kort.txt"
start_bg "$bin" --sprog en
gpid=$bg_pid
await_window 20 --class '^vinterkort$' || { echo "no window"; exit 1; }
# The screen's pixels where the window is: a GL window's own contents may read back black.
grab() { import -window root -crop "1000x736+$X+$Y" +repage "$1"; }
sleep 2
xdotool key c
sleep 0.5
xdotool key Right Right Down
# The album makes its small pictures a few a frame: wait until the last found card on the
# page (card 17, third row) shows, rather than trusting a busy machine's clock.
waitfor album 30 eval '! near album 310 600 24 8 12' || { echo "the album's pictures did not appear"; exit 1; }
sleep 0.5
grab docs/album.png
xdotool key Return
sleep 1
xdotool key s
for _ in $(seq 50); do ls "$t"/vinterkort-julekort-08.png >/dev/null 2>&1 && break; sleep 0.2; done
sleep 0.5
cp "$t/vinterkort-julekort-08.png" docs/album-card.png
xdotool key Escape Escape Escape
wait "$gpid" || true
file docs/album.png docs/album-card.png
