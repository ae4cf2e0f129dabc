# The game played for real: a window under Xvfb, real key presses from xdotool, screenshots
# checked by their pixels, a finished game entered in the high-score table. Every step waits
# for what the game shows or reports (VINTERKORT_STATUS) instead of for the clock, so a slow
# or busy machine only makes it slower.
set -u
bin="$(realpath "$1")"
src="$2"
for tool in Xvfb xdotool xmodmap import convert xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
t="$(mktemp -d)"
. "$src/tests/testlib.sh"
trap testlib_cleanup EXIT
export HOME="$t"
export SDL_AUDIODRIVER=dummy
# Leak reports from the X and GL libraries are not ours to fix.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
san_setup
fail() {
    echo "FAILED: $*"
    echo "last status:"; cat "$t/status" 2>/dev/null
    [ -d "$t/shots" ] && rm -rf /tmp/vinterkort-e2e-shots && cp -r "$t/shots" /tmp/vinterkort-e2e-shots
    san_check
    exit 1
}
xvfb_start || exit 1
# ø gets a key of its own for the whole run; otherwise xdotool lends it a spare key only for a
# moment, and a busy game may read the key press after the loan has ended.
xmodmap -e "keycode 253 = oslash Ooblique" || fail "xmodmap"

# A modest table, so that one short game makes a record.
mkdir -p "$t/.local/share/vinterkort" "$t/shots"
for i in 10 9 8 7 6 5 4 3 2 1; do echo "$i 1 Elf$i"; done > "$t/.local/share/vinterkort/rekorder.txt"

start_bg env VINTERKORT_STATUS="$t/status" "$bin" --sprog en
gpid=$bg_pid
await_window 60 --name '^Vinterkort$' || fail "no window"
[ "$WIDTH" = 1000 ] && [ "$HEIGHT" = 736 ] || fail "window is ${WIDTH}x${HEIGHT}, want 1000x736"

# The game's own report of itself, one field at a time.
field() { sed -n "$1" "$t/status" 2>/dev/null | head -1; }
player_x() { field 's/^pibbo \([0-9]*\),.*/\1/p'; }
player_y() { field 's/^pibbo [0-9]*,\([0-9]*\) .*/\1/p'; }
drawing() { field 's/.* tegner \([0-9]*\) .*/\1/p'; }
trail() { field 's/.* nspor \([0-9]*\) .*/\1/p'; }
phase() { field 's/^tilstand \([0-9]*\),.*/\1/p'; }
lives() { field 's/.* liv \([0-9]*\),.*/\1/p'; }
points() { field 's/.* point \([0-9]*\),.*/\1/p'; }
screen() { field 's/^skaerm \([0-9]*\),.*/\1/p'; }
paused() { field 's/.* pause \([0-9]*\),.*/\1/p'; }
typed() { field 's/.*, navn \(.*\)$/\1/p'; }
# is FIELD OP VALUE: a comparison of a field that is false while the field is not there yet.
is() { local v; v="$("$1")"; [ -n "$v" ] && [ "$v" "$2" "$3" ]; }

# Title screen: the instructions band with its gold rim, the dark credits strip.
wait_until 60 is screen -eq 0 || fail "no status from the game"
waitfor title 30 gold title 500 290 || fail "title band rim ($(px title 500 290))"
gold title 500 600 || fail "title prompt band rim"

# Enter starts the first level; P pauses it during the introduction, so the framed card, the
# introduction band and the pause band can be looked at in peace. On a busy machine the
# introduction may be over before P arrives: then Escape and start again.
for attempt in 1 2 3; do
    key Return
    wait_until 30 is screen -eq 1 || fail "Enter did not start a game"
    key p
    wait_until 20 is paused -eq 1 || fail "P did not pause"
    is phase -eq 0 && break
    key Escape
    wait_until 30 is screen -eq 0 || fail "Escape did not return to the title"
done
is phase -eq 0 || fail "the introduction was always over before the pause"
waitfor intro 20 gold intro 10 250 || fail "no introduction band"
near intro 15 400 210 170 90 || fail "card frame ($(px intro 15 400))"
near intro 18 400 90 20 16 || fail "inner frame ($(px intro 18 400))"
gold intro 500 300 || fail "no pause band ($(px intro 500 300))"
gold intro 500 379 || fail "pause band lower rim ($(px intro 500 379))"
# P again goes on, M toggles the music, Enter skips the introduction.
key p m
wait_until 20 is paused -eq 0 || fail "P did not resume"
key Return
wait_until 30 is phase -eq 1 || fail "the introduction did not end"

# Walk left along the bottom border, draw a line up into the frost and left to the border:
# the lower-left corner is uncovered. Each key change is one xdotool call, so Pibbo never stands
# in the frost long enough for the fuse. A storm may still end a try: there are lives to spare,
# and a try stops pressing keys the moment a life is lost.
# died_since N: the game reports fewer lives than N.
died_since() { is lives -lt "$1"; }
# until_or_died SECONDS N CONDITION...: waits for the condition or a lost life.
until_or_died() {
    local limit="$1" n="$2"
    shift 2
    local end=$((SECONDS + limit))
    until "$@" || died_since "$n"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.1
    done
}
for attempt in 1 2 3; do
    wait_until 60 is phase -eq 1 || fail "play did not go on"
    n="$(lives)"
    [ "$n" -ge 2 ] || fail "no lives left for another try"
    # After a lost life Pibbo may stand elsewhere: back to the bottom border, near its left end.
    xdotool keydown Down
    until_or_died 60 "$n" is player_y -eq 159
    xdotool keyup Down keydown Left
    until_or_died 60 "$n" is player_x -le 16
    xdotool keyup Left
    if is player_x -lt 12; then
        xdotool keydown Right
        until_or_died 60 "$n" is player_x -ge 12
        xdotool keyup Right
    fi
    died_since "$n" && continue
    shot before
    xdotool keydown x keydown Up
    until_or_died 60 "$n" is player_y -le 148
    xdotool keyup Up keydown Left
    until_or_died 60 "$n" is drawing -eq 0
    xdotool keyup Left keyup x
    is points -gt 0 && break
    died_since "$n" || fail "the line neither closed nor cost a life"
done
is points -gt 0 || fail "no area uncovered"
shot claimed
changed=0
for p in "28 690" "36 680" "44 670" "50 688" "40 664"; do
    [ "$(px before $p)" != "$(px claimed $p)" ] && changed=$((changed + 1))
done
[ "$changed" -ge 3 ] || fail "the lower left corner does not show the card"

# Lose the remaining lives to the fuse: a short line into the frost, then standing still.
# Pibbo walks up the left border first, away from the uncovered corner.
while is lives -gt 0; do
    wait_until 60 is phase -eq 1 || fail "play did not go on"
    n="$(lives)"
    y="$(player_y)"
    xdotool keydown Up
    until_or_died 60 "$n" is player_y -le $((y - 12))
    xdotool keyup Up keydown x keydown Right
    until_or_died 60 "$n" is trail -ge 3
    xdotool keyup Right keyup x
    wait_until 120 died_since "$n" || fail "the fuse did not catch Pibbo"
    wait_until 60 is phase -ne 2 || fail "the game stayed in its dying phase"
done
wait_until 30 is phase -eq 4 || fail "no game over"

# After game over the record leads to the name entry by itself.
wait_until 60 is screen -eq 2 || fail "no name entry"
waitfor entry 20 gold entry 500 220 || fail "name entry band ($(px entry 500 220))"

# Type a name with a non-ASCII letter, one letter at a time, and confirm it; a letter that did
# not arrive is typed again.
name=""
for letter in B j ø r n; do
    for _ in 1 2 3 4 5; do
        # A letter missing from the keymap is lent a spare key while it is typed; the long delay
        # keeps the loan until a busy game has read the key.
        xdotool type --delay 2500 "$letter"
        wait_until 10 eval '[ "$(typed)" = "$name$letter" ]' && break
        [ "$(typed)" = "$name" ] || fail "name entry shows '$(typed)' after '$name$letter'"
    done
    name="$name$letter"
    [ "$(typed)" = "$name" ] || fail "'$letter' never arrived in the name"
done
key Return
wait_until 30 is screen -eq 0 || fail "Enter did not end the name entry"
waitfor scores 20 gold scores 500 290 || fail "title after name entry"
table="$t/.local/share/vinterkort/rekorder.txt"
line1="$(head -1 "$table")"
case "$line1" in
    *" 1 Bjørn") ;;
    *) fail "first high-score line is '$line1'" ;;
esac
[ "$(wc -l < "$table")" = 10 ] || fail "table is not ten lines"
grep -q "^1 1 Elf1$" "$table" && fail "row 9 was not dropped"

# A new game, Escape back to the title, Escape again quits with status 0.
key Return
wait_until 30 is screen -eq 1 || fail "Enter on the title did not start a game"
waitfor game 20 near game 15 400 210 170 90 || fail "no card frame in the new game"
key Escape
wait_until 30 is screen -eq 0 || fail "Escape did not return to the title"
waitfor back 20 gold back 500 290 || fail "title band after Escape"
key Escape
wait_until 30 eval '! kill -0 "$gpid" 2>/dev/null' || fail "Escape on the title did not quit"
wait "$gpid"
status=$?
[ "$status" = 0 ] || fail "exit status $status"
san_check || exit 1
echo ok
