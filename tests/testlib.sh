# Shared by the shell tests (sourced): sanitizer reports, waiting for conditions, a private X
# display, and cleaning up only what a test started. The caller sets t to its own temporary
# folder and calls testlib_cleanup from its EXIT trap.

started_pids=()

# Every program started from here writes sanitizer reports into files under $t/san rather than
# into a standard error nobody reads; san_check fails the test when there is one.
san_setup() {
    mkdir -p "$t/san"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:log_path=$t/san/asan"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:log_path=$t/san/ubsan"
}
san_check() {
    local reports
    reports="$(ls "$t/san" 2>/dev/null)"
    [ -z "$reports" ] && return 0
    echo "FAILED: sanitizer reports:"
    cat "$t/san"/*
    return 1
}

# wait_until SECONDS COMMAND...: polls until the command succeeds; fails after the time limit.
wait_until() {
    local limit="$1"
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.1
    done
}

# Starts Xvfb on a display number it picks itself (free by construction) and waits until it
# answers; sets DISPLAY.
xvfb_start() {
    : > "$t/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$t/display" > "$t/xvfb.log" 2>&1 &
    started_pids+=($!)
    wait_until 30 test -s "$t/display" || { echo "FAILED: Xvfb did not start"; cat "$t/xvfb.log"; return 1; }
    export DISPLAY=":$(head -1 "$t/display")"
    wait_until 30 xdpyinfo > /dev/null 2>&1 || { echo "FAILED: display $DISPLAY does not answer"; return 1; }
}

# start_bg COMMAND...: runs it in the background and remembers it for the clean-up; sets bg_pid.
start_bg() {
    "$@" &
    bg_pid=$!
    started_pids+=("$bg_pid")
}

testlib_cleanup() {
    local p
    for p in "${started_pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${started_pids[@]}"; do wait "$p" 2>/dev/null; done
    rm -rf "$t"
}

# await_window SECONDS SEARCH...: the first visible window that xdotool search SEARCH finds,
# in wid, focused, with its place and size in X, Y, WIDTH and HEIGHT.
await_window() {
    local limit="$1"
    shift
    wid=""
    find_window() { wid="$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1)"; [ -n "$wid" ]; }
    wait_until "$limit" find_window "$@" || return 1
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    eval "$(xdotool getwindowgeometry --shell "$wid")"
}

# Screenshots of the whole display into $t/shots, read by logical pixel: (x, y) inside the
# window found by await_window.
shot() { mkdir -p "$t/shots"; import -window root "$t/shots/$1.png"; }
# px SHOT X Y: "r g b" of that pixel.
px() {
    convert "$t/shots/$1.png" -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1
}
# gold SHOT X Y: the pixel is the gold of a band's rim or the album's cursor.
gold() { read -r r g b <<< "$(px "$@")"; [ "$r" -gt 180 ] && [ "$g" -gt 140 ] && [ "$b" -lt 160 ]; }
# near SHOT X Y R G B: the pixel is within 6 of the colour.
near() {
    read -r r g b <<< "$(px "$1" "$2" "$3")"
    [ $((r - $4)) -le 6 ] && [ $(($4 - r)) -le 6 ] && [ $((g - $5)) -le 6 ] && [ $(($5 - g)) -le 6 ] &&
        [ $((b - $6)) -le 6 ] && [ $(($6 - b)) -le 6 ]
}
key() { xdotool key --delay 60 "$@"; }
# waitfor SHOT SECONDS CHECK...: screenshots until the check holds.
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
