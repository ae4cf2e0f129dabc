# The window's title in every language, as UTF-8 in all four X title properties, and again after
# L and Shift+L change the language on the title screen (which also stores the choice).
set -u
bin="$(realpath "$1")"
src="$2"
for tool in Xvfb xdotool xprop xdpyinfo od; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
t="$(mktemp -d)"
. "$src/tests/testlib.sh"
trap testlib_cleanup EXIT
export SDL_AUDIODRIVER=dummy
# Leak reports from the X and GL libraries are not ours to fix.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
san_setup
fail() {
    echo "FAILED: $*"
    for f in "$t"/home-*/out.txt; do [ -s "$f" ] && { echo "== $f"; cat "$f"; }; done
    [ -s "$t/xvfb.log" ] && { echo "== Xvfb"; tail -20 "$t/xvfb.log"; }
    san_check
    exit 1
}
xvfb_start || exit 1

# The language rows in table order: L steps forwards through it, Shift+L backwards.
codes=(da sv nb fi is en de nl fr it es pt pt_BR pl cs hu ro el tr uk he ar fa ur hi bn th vi id ko ja
       zh)
[ "${#codes[@]}" = 32 ] || fail "language list has ${#codes[@]} rows"

# The translated title of a language (an empty translation falls back to the original).
title_of() {
    awk '
        /^msgctxt "0 Title"$/ { want = 1; next }
        want && /^msgid /   { sub(/^msgid "/, ""); sub(/"$/, ""); id = $0; next }
        want && /^msgstr /  { sub(/^msgstr "/, ""); sub(/"$/, ""); s = $0; inStr = 1; next }
        want && inStr && /^"/ { sub(/^"/, ""); sub(/"$/, ""); s = s $0; next }
        want && inStr       { exit }
        END { if (want) print (s != "" ? s : id) }
    ' "$src/assets/po/$1.po"
}
# Text as xprop prints bytes in format 8x: "0x57, 0x69, ...".
hex_of() { printf '%s' "$1" | od -An -v -tx1 | tr -s ' \n' '\n\n' | sed '/^$/d; s/^/0x/' | paste -sd, | sed 's/,/, /g'; }
declare -A want
for c in "${codes[@]}"; do
    [ -f "$src/assets/po/$c.po" ] || fail "no translation file for $c"
    title="$(title_of "$c")"
    [ -n "$title" ] || fail "no title in $c.po"
    want[$c]="$(hex_of "$title")"
done

# start CODE: a game in its own home; sets gpid and home, and remembers both for CODE.
declare -A pids homes
start() {
    home="$t/home-$1-$RANDOM"
    mkdir -p "$home"
    start_bg env HOME="$home" "$bin" --sprog "$1" >"$home/out.txt" 2>&1
    gpid=$bg_pid
    pids[$1]=$gpid homes[$1]=$home
}
# window_of PID: the visible window of that process, waiting for it to appear.
window_of() {
    local w=""
    for _ in $(seq 150); do
        w="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)"
        [ -n "$w" ] && break
        kill -0 "$1" 2>/dev/null || break
        sleep 0.2
    done
    echo "$w"
}
# opened CODE: the window of the game last started for CODE, in win (gpid and home follow a
# restart). Once in a long while a heavily loaded Xvfb turns a new client away and SDL finds
# no display at all: that game is started once more, with a note, since the X server and not
# the title is at fault then.
opened() {
    gpid="${pids[$1]}" home="${homes[$1]}"
    win="$(window_of "$gpid")"
    [ -n "$win" ] && return 0
    kill -0 "$gpid" 2>/dev/null && return 0
    grep -q "no display available" "$home/out.txt" || return 0
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb no longer answers: $(tail -5 "$t/xvfb.log")"
    echo "note: the X server refused the $1 game: $(cat "$home/out.txt"); starting it again"
    start "$1"
    win="$(window_of "$gpid")"
}
# titles_are WID CODE: all four title properties hold that language's title as UTF8_STRING.
props=(_NET_WM_NAME _NET_WM_ICON_NAME WM_NAME WM_ICON_NAME)
titles_are() {
    local expect="" prop
    for prop in "${props[@]}"; do expect+="$prop(UTF8_STRING) = ${want[$2]}"$'\n'; done
    last="$(xprop -id "$1" -f _NET_WM_NAME 8x -f _NET_WM_ICON_NAME 8x -f WM_NAME 8x \
        -f WM_ICON_NAME 8x "${props[@]}" 2>/dev/null)"
    [ "$last"$'\n' = "$expect" ]
}
# await_titles WID CODE: the game handles keys on its next frame, so allow it a moment.
await_titles() {
    for _ in $(seq 50); do
        titles_are "$1" "$2" && return 0
        sleep 0.1
    done
    return 1
}
key() { xdotool windowfocus --sync "$1" 2>/dev/null; xdotool key --delay 60 "$2"; }
# quit WID PID: Escape on the title screen ends the game with status 0.
quit() {
    key "$1" Escape
    for _ in $(seq 100); do kill -0 "$2" 2>/dev/null || break; sleep 0.1; done
    wait "$2"
}

# Every language at start-up, a few windows at a time.
batch=8
for ((i = 0; i < 32; i += batch)); do
    bp=() bw=() bc=()
    for ((j = i; j < i + batch && j < 32; j++)); do
        start "${codes[$j]}"
        bp+=("$gpid") bc+=("${codes[$j]}")
    done
    for k in "${!bp[@]}"; do
        opened "${bc[$k]}"
        [ -n "$win" ] || fail "no window for ${bc[$k]}"
        bp[$k]=$gpid
        bw+=("$win")
    done
    for k in "${!bp[@]}"; do
        last=""
        await_titles "${bw[$k]}" "${bc[$k]}" || fail "${bc[$k]} title: '$last'"
    done
    for k in "${!bp[@]}"; do
        quit "${bw[$k]}" "${bp[$k]}"
        status=$?
        [ "$status" = 0 ] || fail "${bc[$k]} exit status $status"
    done
done

# change WID KEY CODE: after the key, the titles and the stored language are those of CODE.
change() {
    last=""
    key "$1" "$2"
    await_titles "$1" "$3" || fail "after $2 the title is '$last', want $3's"
    local stored
    stored="$(cat "$home/.local/share/vinterkort/indstillinger.txt" 2>/dev/null)"
    [ "$stored" = "sprog $3" ] || fail "after $2 the settings file holds '$stored', want 'sprog $3'"
}

# German (row 6): Shift+L goes back to English, L forwards again to German and on to Dutch.
start de
opened de
w=$win
[ -n "$w" ] || fail "no window for de"
await_titles "$w" de || fail "de title: '$last'"
change "$w" shift+l en
change "$w" l de
change "$w" l nl
quit "$w" "$gpid" || fail "exit status $? after changing language"

# The ends of the table wrap round: L from Chinese gives Danish, Shift+L from Danish Chinese.
start zh
opened zh
w=$win
[ -n "$w" ] || fail "no window for zh"
await_titles "$w" zh || fail "zh title: '$last'"
change "$w" l da
change "$w" shift+l zh
quit "$w" "$gpid" || fail "exit status $? after wrapping round"
san_check || exit 1
echo ok
