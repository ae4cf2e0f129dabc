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
