# The card album played for real: a level completed in a window under Xvfb with xdotool (after
# a second window has taken the focus and paused the game), the
# album opened from the title screen, the found card opened and sent as a Christmas card into
# the pictures directory of a temporary HOME, and the album still knowing the card after a
# restart. VINTERKORT_HURTIG_BANE makes any uncovered corner complete the level.
set -u
bin="$(realpath "$1")"
for tool in Xvfb xdotool xlogo import convert identify; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
t="$(mktemp -d)"
export HOME="$t"
unset XDG_CONFIG_HOME
export SDL_AUDIODRIVER=dummy VINTERKORT_HURTIG_BANE=1 VINTERKORT_UDEN_GNISTER=1
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# A display nobody else uses: the server picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$t/display" >/dev/null 2>&1 &
xpid=$!
gpid=""
cleanup() {
    [ -n "$gpid" ] && kill "$gpid" 2>/dev/null
    kill "$xpid" 2>/dev/null
    rm -rf "$t"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    [ -d "$t/shots" ] && rm -rf /tmp/vinterkort-e2e-album-shots && cp -r "$t/shots" /tmp/vinterkort-e2e-album-shots
    exit 1
}
for _ in $(seq 100); do [ -s "$t/display" ] && break; sleep 0.1; done
[ -s "$t/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$t/display")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The desktop names the pictures directory; it is not there yet.
mkdir -p "$t/.config" "$t/shots"
echo 'XDG_PICTURES_DIR="$HOME/Billeder"' > "$t/.config/user-dirs.dirs"
progress="$t/.local/share/vinterkort/kort.txt"

shot() { import -window root "$t/shots/$1.png"; }
px() {
    convert "$t/shots/$1.png" -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1
}
gold() { read -r r g b <<< "$(px "$@")"; [ "$r" -gt 180 ] && [ "$g" -gt 140 ] && [ "$b" -lt 160 ]; }
near() {
    read -r r g b <<< "$(px "$1" "$2" "$3")"
    [ $((r - $4)) -le 6 ] && [ $(($4 - r)) -le 6 ] && [ $((g - $5)) -le 6 ] && [ $(($5 - g)) -le 6 ] &&
        [ $((b - $6)) -le 6 ] && [ $(($6 - b)) -le 6 ]
}
# The pale blue of the frost that hides a card not yet found.
frost() { read -r r g b <<< "$(px "$@")"; [ "$r" -gt 190 ] && [ "$g" -gt 205 ] && [ "$b" -gt 225 ]; }
key() { xdotool key --delay 60 "$@"; }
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
waitfile() {  # waitfile PATH SECONDS
    local end=$((SECONDS + $2))
    until [ -s "$1" ]; do [ "$SECONDS" -ge "$end" ] && return 1; sleep 0.2; done
}
hold() { local s="$1"; shift; xdotool keydown "$@"; sleep "$s"; xdotool keyup "$@"; }
start() {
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
for _ in 1 2 3; do
    key p
    waitfor resumed 4 eval '! gold resumed 500 300' && break
done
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
for _ in 1 2 3; do
    key Escape
    waitfor back 4 gold back 500 290 && break
done
gold back 500 290 || fail "Escape did not return to the title"

# The album: card 1 a picture with the gold cursor round it, the others under frost.
for _ in 1 2 3; do
    key c
    waitfor album 4 album album && break
done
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
for _ in 1 2 3; do
    key Return
    waitfor card 4 near card 17 300 210 170 90 && break
done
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
for _ in 1 2 3; do
    key Escape
    waitfor grid 4 album grid && break
done
album grid || fail "Escape did not go back to the grid"
for _ in 1 2 3; do
    key Escape
    waitfor title2 4 gold title2 500 290 && break
done
gold title2 500 290 || fail "Escape did not leave the album"
quit

# A new run remembers the card.
start
for _ in 1 2 3; do
    key c
    waitfor again 4 album again && break
done
album again || fail "no album after restart"
frost again $((26 + 40)) $((84 + 40)) && frost again $((26 + 80)) $((84 + 50)) &&
    fail "card 1 frosted after restart"
for _ in 1 2 3; do
    key Escape
    waitfor title3 4 gold title3 500 290 && break
done
gold title3 500 290 || fail "album did not close"
quit
echo ok
