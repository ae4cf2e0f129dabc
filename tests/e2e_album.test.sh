# The card album played for real: a level completed in a window under Xvfb with xdotool (after
# a second window has taken the focus and paused the game), the
# album opened from the title screen, the found card opened and sent as a Christmas card into
# the pictures directory of a temporary HOME, and the album still knowing the card after a
# restart. VINTERKORT_HURTIG_BANE makes any uncovered corner complete the level.
set -u
bin="$(realpath "$1")"
src="$2"
for tool in Xvfb xdotool xlogo import convert identify; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
t="$(mktemp -d)"
. "$src/tests/testlib.sh"
trap testlib_cleanup EXIT
export HOME="$t"
unset XDG_CONFIG_HOME
export SDL_AUDIODRIVER=dummy VINTERKORT_HURTIG_BANE=1 VINTERKORT_UDEN_GNISTER=1
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
san_setup
fail() {
    echo "FAILED: $*"
    [ -d "$t/shots" ] && rm -rf /tmp/vinterkort-e2e-album-shots && cp -r "$t/shots" /tmp/vinterkort-e2e-album-shots
    san_check
    exit 1
}
xvfb_start || exit 1

# The desktop names the pictures directory; it is not there yet.
mkdir -p "$t/.config" "$t/shots"
echo 'XDG_PICTURES_DIR="$HOME/Billeder"' > "$t/.config/user-dirs.dirs"
progress="$t/.local/share/vinterkort/kort.txt"

# The pale blue of the frost that hides a card not yet found.
frost() { read -r r g b <<< "$(px "$@")"; [ "$r" -gt 190 ] && [ "$g" -gt 205 ] && [ "$b" -gt 225 ]; }
waitfile() { wait_until "$2" test -s "$1"; }  # waitfile PATH SECONDS
hold() { local s="$1"; shift; xdotool keydown "$@"; sleep "$s"; xdotool keyup "$@"; }
# press KEY SHOT CHECK...: the key, then screenshots for a few seconds until the check holds;
# up to three tries, so a key the busy game missed is pressed again, and only then.
press() {
    local k="$1" name="$2"
    shift 2
    for _ in 1 2 3; do
        key "$k"
        waitfor "$name" 4 "$@" && return 0
    done
    return 1
}
start() {
    start_bg "$bin" --sprog en
    gpid=$bg_pid
    await_window 20 --name '^Vinterkort$' || fail "no window"
    waitfor title 20 gold title 500 290 || fail "title band rim ($(px title 500 290))"
}
quit() {
    for _ in 1 2 3; do
        key Escape
        for _ in $(seq 50); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$gpid" 2>/dev/null || break
    done
    kill -0 "$gpid" 2>/dev/null && fail "Escape on the title did not quit"
    wait "$gpid"
    local status=$?
    gpid=""
    [ "$status" = 0 ] || fail "exit status $status"
}
# The album's grid: the gold cursor round card 1, card 2 under frost, the dark page beside them.
album() {
    gold "$1" 23 140 && frost "$1" $(cell 1) && { near "$1" 8 400 24 8 12 || near "$1" 8 600 24 8 12; }
}
# Cell k (0-based) of the album's first rows: x y of a point inside its picture.
cell() { echo "$((26 + ($1 % 5) * 196 + 30)) $((84 + ($1 / 5) * 154 + 30))"; }

start
[ -e "$progress" ] && fail "progress file before any game"
key Return
waitfor intro 10 gold intro 10 250 || fail "no introduction band"
key Return
sleep 0.5
# Another window taking the focus pauses the game; P goes on as always.
xlogo -geometry 200x200+0+0 2>/dev/null &
lpid=$!
lwid=""
for _ in $(seq 50); do
    lwid="$(xdotool search --onlyvisible --class "^xlogo$" 2>/dev/null | head -1)"
    [ -n "$lwid" ] && break
    sleep 0.1
done
[ -n "$lwid" ] || fail "no second window"
xdotool windowfocus --sync "$lwid" 2>/dev/null || true
waitfor focuslost 5 gold focuslost 500 300 || fail "no pause after losing the focus ($(px focuslost 500 300))"
kill "$lpid"
wait "$lpid" 2>/dev/null
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 1
shot stillpaused
gold stillpaused 500 300 || fail "regaining the focus resumed the game by itself"
press p resumed eval '! gold resumed 500 300'
gold resumed 500 300 && fail "P did not resume"
# Uncover the lower left corner: with the quick switch that completes the first level.
for attempt in 1 2 3; do
    # A P that arrived twice paused the game again.
    shot "before$attempt"
    gold "before$attempt" 500 300 && key p && sleep 0.5
    hold 1.9 Left
    xdotool keydown x
    hold 0.5 Up
    hold 1.4 Left
    xdotool keyup x
    waitfile "$progress" 6 && break
    shot "attempt$attempt"
    sleep 3
done
waitfile "$progress" 5 || fail "no progress file after the level"
[ "$(cat "$progress")" = 1 ] || fail "progress file holds '$(cat "$progress")'"
press Escape back gold back 500 290
gold back 500 290 || fail "Escape did not return to the title"

# The album: card 1 a picture with the gold cursor round it, the others under frost.
press c album album album
album album || fail "no album ($(px album 23 140), $(px album $(cell 1)), $(px album 8 400))"
for k in 2 3 4 5 9; do frost album $(cell $k) || fail "card $((k + 1)) not frosted"; done
pictured=0
for dx in 0 40 80 120; do
    for dy in 0 40 70; do
        frost album $((26 + dx)) $((84 + dy + 10)) || pictured=$((pictured + 1))
    done
done
[ "$pictured" -ge 10 ] || fail "card 1 is not shown as a picture ($pictured of 12 points)"

# Enter opens it full screen in its frame; S sends it.
press Return card near card 17 300 210 170 90
near card 17 300 210 170 90 || fail "card not opened ($(px card 17 300))"
for _ in 1 2 3; do
    key s
    waitfile "$t/Billeder/vinterkort-julekort-01.png" 5 && break
done
pictures="$t/Billeder"
waitfile "$pictures/vinterkort-julekort-01.png" 10 || fail "no picture in $pictures: $(ls -R "$t" | head -20)"
waitfor saved 4 true
png="$pictures/vinterkort-julekort-01.png"
[ "$(identify -format '%wx%h' "$png")" = 960x640 ] || fail "picture is $(identify -format '%wx%h' "$png")"
# The picture is the card on the screen, and the greeting strip along its foot is gold-lettered.
for p in "100 100" "480 300" "800 500" "300 40"; do
    set -- $p
    read -r r g b <<< "$(convert "$png" -crop "1x1+$1+$2" -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1)"
    near saved $((20 + $1)) $((12 + $2)) "$r" "$g" "$b" || fail "picture differs from the card at $p"
done
goldcount="$(convert "$png" -crop 760x84+0+556 -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 && $3 > 230 && $4 > 195 && $5 < 150 { n++ } END { print n + 0 }')"
[ "$goldcount" -gt 1500 ] || fail "greeting not on the picture ($goldcount gold pixels)"
# Keys are repeated only while the screen shows they have not arrived yet.
press Escape grid album grid
album grid || fail "Escape did not go back to the grid"
press Escape title2 gold title2 500 290
gold title2 500 290 || fail "Escape did not leave the album"
quit

# A new run remembers the card. Cards found on earlier evenings fill the first rows (card 2 is
# still missing): their small pictures must all arrive by themselves, a few a frame, with no
# key pressed after C.
[ "$(cat "$progress")" = 1 ] || fail "progress file holds '$(cat "$progress")' after the first run"
printf '%s\n' 1 3 4 5 6 7 8 9 10 11 12 > "$progress"
start
press c again album again
album again || fail "no album after restart"
# Most of a grid of points in card 12's place is neither frost nor the page's dark.
pictured() {
    local n=0 x0=$((26 + 196)) y0=$((84 + 2 * 154)) dx dy
    for dx in 10 50 90 130 170; do
        for dy in 10 60 110; do
            near "$1" $((x0 + dx)) $((y0 + dy)) 24 8 12 || frost "$1" $((x0 + dx)) $((y0 + dy)) ||
                n=$((n + 1))
        done
    done
    [ "$n" -ge 10 ]
}
waitfor again 10 pictured again || fail "card 12's picture did not arrive ($(px again $(cell 11)))"
frost again $((26 + 40)) $((84 + 40)) && frost again $((26 + 80)) $((84 + 50)) &&
    fail "card 1 frosted after restart"
press Escape title3 gold title3 500 290
gold title3 500 290 || fail "album did not close"
quit
san_check || exit 1
echo ok
