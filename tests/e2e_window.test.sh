# The game played for real: a window under Xvfb, real key presses from xdotool, screenshots
# checked by their pixels, a finished game entered in the high-score table.
set -u
bin="$(realpath "$1")"
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
t="$(mktemp -d)"
export HOME="$t"
export SDL_AUDIODRIVER=dummy
# Leak reports from the X and GL libraries are not ours to fix.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
disp=$((90 + RANDOM % 100))
Xvfb ":$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=":$disp"
gpid=""
cleanup() {
    [ -n "$gpid" ] && kill "$gpid" 2>/dev/null
    kill "$xpid" 2>/dev/null
    rm -rf "$t"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; [ -d "$t/shots" ] && cp -r "$t/shots" /tmp/vinterkort-e2e-shots; exit 1; }
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# A modest table, so that one short game makes a record.
mkdir -p "$t/.local/share/vinterkort" "$t/shots"
for i in 10 9 8 7 6 5 4 3 2 1; do echo "$i 1 Elf$i"; done > "$t/.local/share/vinterkort/rekorder.txt"

"$bin" --sprog en &
gpid=$!
wid=""
for _ in $(seq 100); do
    wid="$(xdotool search --onlyvisible --name '^Vinterkort$' 2>/dev/null | head -1)"
    [ -n "$wid" ] && break
    sleep 0.2
done
[ -n "$wid" ] || fail "no window"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" = 1000 ] && [ "$HEIGHT" = 736 ] || fail "window is ${WIDTH}x${HEIGHT}, want 1000x736"

shot() { import -window root "$t/shots/$1.png"; }
# "r g b" of the logical pixel (x, y) in a screenshot.
px() {
    convert "$t/shots/$1.png" -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1
}
gold() { read -r r g b <<< "$(px "$@")"; [ "$r" -gt 180 ] && [ "$g" -gt 140 ] && [ "$b" -lt 160 ]; }
near() {  # near SHOT X Y R G B: the pixel is within 6 of the colour
    read -r r g b <<< "$(px "$1" "$2" "$3")"
    [ $((r - $4)) -le 6 ] && [ $(($4 - r)) -le 6 ] && [ $((g - $5)) -le 6 ] && [ $(($5 - g)) -le 6 ] &&
        [ $((b - $6)) -le 6 ] && [ $(($6 - b)) -le 6 ]
}
key() { xdotool key --delay 60 "$@"; }
# waitfor SHOT SECONDS CHECK...: screenshots until the check holds, for slow (sanitized) builds.
waitfor() {
    local name="$1" limit="$2"
    shift 2
    local end=$((SECONDS + limit))
    while :; do
        shot "$name"
        "$@" && return 0
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.3
    done
}
hold() { local s="$1"; shift; xdotool keydown "$@"; sleep "$s"; xdotool keyup "$@"; }

# Title screen: the instructions band with its gold rim, the dark credits strip.
waitfor title 20 gold title 500 290 || fail "title band rim ($(px title 500 290))"
gold title 500 600 || fail "title prompt band rim"

# Enter starts the first level: the framed card and the introduction band.
key Return
waitfor intro 10 gold intro 10 250 || fail "no introduction band"
near intro 15 400 210 170 90 || fail "card frame ($(px intro 15 400))"
near intro 18 400 90 20 16 || fail "inner frame ($(px intro 18 400))"
gold intro 10 250 || fail "introduction band rim ($(px intro 10 250))"

# Skip the introduction. Lose two lives from the start cell: a short line up into the frost,
# then standing still until the fuse arrives; each time Pibbo comes back to where he began.
key Return
sleep 0.5
# P pauses with a notice band; P again goes on. M toggles the music.
key p
waitfor paused 5 gold paused 500 300 || fail "no pause band"
gold paused 500 379 || fail "pause band lower rim ($(px paused 500 379))"
key p m
sleep 0.3

for life in 1 2; do
    xdotool keydown x
    hold 0.25 Up
    xdotool keyup x
    sleep 3.6
done

# Walk left, draw a line into the frost and back to the border: the corner is uncovered.
shot before
hold 1.9 Left
xdotool keydown x
hold 0.5 Up
hold 1.4 Left
xdotool keyup x
sleep 0.5
shot claimed
changed=0
for p in "70 650" "90 640" "110 655" "60 630" "100 620"; do
    [ "$(px before $p)" != "$(px claimed $p)" ] && changed=$((changed + 1))
done
[ "$changed" -ge 3 ] || fail "no area uncovered in the lower left corner"

# The last life: back along the new line's edge and into the frost, then stand still. After
# game over the record leads to the name entry by itself (Enter there would already confirm).
for attempt in 1 2 3 4 5; do
    xdotool keydown x
    hold 1.2 Right
    xdotool keyup x
    waitfor entry 9 gold entry 500 220 && break
done
waitfor entry 10 gold entry 500 220 || fail "name entry band ($(px entry 500 220))"

# Type a name with a non-ASCII letter and confirm it.
# xdotool maps "ø" onto a spare key for the moment; a slow (sanitized) game needs time to
# see that mapping, so the letters go slowly.
sleep 0.5
xdotool type --delay 300 "Bjørn"
sleep 1
# On a busy machine a key can arrive while the keyboard map is still being switched back
# after the typed "ø"; press Enter again only while the name entry is still showing.
for _ in 1 2 3; do
    key Return
    waitfor scores 5 gold scores 500 290 && break
done
gold scores 500 290 || fail "title after name entry"
line1="$(head -1 "$t/.local/share/vinterkort/rekorder.txt")"
case "$line1" in
    *" 1 Bjørn") ;;
    *) fail "first high-score line is '$line1'" ;;
esac
[ "$(wc -l < "$t/.local/share/vinterkort/rekorder.txt")" = 10 ] || fail "table is not ten lines"
grep -q "^1 1 Elf1$" "$t/.local/share/vinterkort/rekorder.txt" && fail "row 9 was not dropped"

# A new game, Escape back to the title, Escape again quits with status 0. Keys are repeated
# only while the screen shows they have not arrived yet.
for _ in 1 2 3; do
    key Return
    waitfor game 4 near game 15 400 210 170 90 && break
done
near game 15 400 210 170 90 || fail "Enter on the title did not start a game"
for _ in 1 2 3; do
    key Escape
    waitfor back 4 gold back 500 290 && break
    near back 15 400 210 170 90 || break
done
gold back 500 290 || fail "Escape did not return to the title"
key Escape
for _ in $(seq 50); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
wait "$gpid"
status=$?
gpid=""
[ "$status" = 0 ] || fail "exit status $status"
echo ok
