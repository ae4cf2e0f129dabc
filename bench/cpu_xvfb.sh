#!/bin/bash
# What the game costs on a machine without a GPU: the real game under Xvfb 1280x1024 driven
# with xdotool through the title screen, play (Pibbo walking and drawing lines) and pause.
# For each phase it prints the share of one core the game used (from /proc/PID/stat), the frames
# per second it presented (VINTERKORT_BILLEDTAL), the CPU time per presented frame and its
# resident memory (VmRSS), per run and as the median of the runs, for each renderer asked for.
# On a shared machine the game may get less than the core it asks for; the time per frame then
# still tells what a frame costs.
#
# bash bench/cpu_xvfb.sh BINARY [RUNS] [SECONDS] [RENDERERS...]
#   RENDERERS: "default" (what the game chooses), or an SDL_RENDER_DRIVER name such as
#   "software" or "opengl"; default: "default software".
# The figures are only as quiet as the machine: run it niced on an otherwise idle machine.
set -u
bin="$(realpath "$1")"
runs="${2:-3}"
seconds="${3:-10}"
shift 3 2>/dev/null || shift $#
renderers=("$@")
[ ${#renderers[@]} -eq 0 ] && renderers=(default software)
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
tick="$(getconf CLK_TCK)"

t="$(mktemp -d)"
xpid=""
gpid=""
mover=""
cleanup() {
    [ -n "$mover" ] && kill "$mover" 2>/dev/null
    [ -n "$gpid" ] && kill "$gpid" 2>/dev/null
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    xdotool keyup space Up Down Left Right 2>/dev/null
    rm -rf "$t"
}
trap cleanup EXIT

# Ticks of CPU time (user + system) the process has used so far.
cputicks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rsskb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
# Frames presented so far, from the game's once-a-second line, and how many lines there were.
frames() { grep -c '^billeder:' "$t/stderr"; }
lastframes() { grep '^billeder:' "$t/stderr" | tail -1 | awk '{print $2}'; }

# measure NAME: CPU share, frames per second and memory over the next $seconds seconds.
measure() {
    local c0 c1 l0 l1 f0 f1 n0 n1
    c0="$(cputicks "$gpid")"; l0="$(frames)"; f0="$(lastframes)"; n0="$(date +%s.%N)"
    sleep "$seconds"
    c1="$(cputicks "$gpid")"; l1="$(frames)"; f1="$(lastframes)"; n1="$(date +%s.%N)"
    awk -v c="$((c1 - c0))" -v hz="$tick" -v n0="$n0" -v n1="$n1" -v f="$((f1 - f0))" \
        -v l="$((l1 - l0))" -v rss="$(rsskb "$gpid")" -v name="$1" -v r="$renderer" \
        'BEGIN { fps = l > 0 ? f / l : 0
                 ms = f > 0 ? 1000 * c / hz / f : 0
                 printf "%-8s %-6s cpu %5.1f %%  fps %5.1f  ms/frame %5.2f  rss %4d MB\n", r, name, 100 * c / hz / (n1 - n0), fps, ms, rss / 1024 }' | tee -a "$t/results"
}

# Pibbo leaves the bottom edge into the frost, turns, comes back (a claim), walks on; again.
walkAndDraw() {
    xdotool keydown space
    while :; do
        for step in "Up 0.25" "Right 0.25" "Down 0.35" "Right 0.2"; do
            set -- $step
            xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"
        done
    done
}

onerun() {
    local home="$t/home"
    rm -rf "$home"; mkdir -p "$home"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$t/display" >/dev/null 2>&1 &
    xpid=$!
    for _ in $(seq 100); do [ -s "$t/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -1 "$t/display")"
    local env=(HOME="$home" SDL_AUDIODRIVER=dummy VINTERKORT_BILLEDTAL=1)
    [ "$renderer" != default ] && env+=(SDL_RENDER_DRIVER="$renderer")
    [ "$renderer" = software ] && env+=(SDL_FRAMEBUFFER_ACCELERATION=0)
    env "${env[@]}" "$bin" --sprog en 2>"$t/stderr" &
    gpid=$!
    local wid=""
    for _ in $(seq 100); do
        wid="$(xdotool search --onlyvisible --pid "$gpid" 2>/dev/null | head -1)"
        [ -n "$wid" ] && break
        sleep 0.2
    done
    [ -n "$wid" ] || { echo "no window"; cat "$t/stderr"; exit 1; }
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 2
    measure title
    xdotool key Return
    sleep 3.5   # the level's introduction
    walkAndDraw &
    mover=$!
    sleep 1
    measure play
    kill "$mover"; wait "$mover" 2>/dev/null; mover=""
    xdotool keyup space Up Down Left Right
    xdotool key p
    sleep 1
    measure paused
    kill "$gpid"; wait "$gpid" 2>/dev/null; gpid=""
    kill "$xpid"; wait "$xpid" 2>/dev/null; xpid=""
}

for renderer in "${renderers[@]}"; do
    for run in $(seq "$runs"); do onerun; done
done
echo "median of $runs runs of $seconds s:"
for renderer in "${renderers[@]}"; do
    for phase in title play paused; do
        grep "^$renderer *$phase " "$t/results" | awk -v r="$renderer" -v p="$phase" '
            { cpu[NR] = $4; fps[NR] = $7; ms[NR] = $9; rss[NR] = $11 }
            function median(a, n,   i, j, x) {
                for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
                return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
            }
            END { c = median(cpu, NR); f = median(fps, NR); t = median(ms, NR); m = median(rss, NR)
                  printf "%-8s %-6s cpu %5.1f %%  fps %5.1f  ms/frame %5.2f  rss %4d MB\n", r, p, c, f, t, m }'
    done
done
