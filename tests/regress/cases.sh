#!/bin/bash
# Runs every stored-output case with the given binary into OUT: one folder per case holding
# its standard output and error, its exit status and the files it wrote, plus OUT/digests.txt
# with the SHA-256 of every pinned file ("case file digest", sorted).
# Shared by the regression test and by refresh.sh, so both see exactly the same runs.
#   cases.sh BINARY OUT
set -u
bin="$(realpath "$1")"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out"

# run CASE ENV... -- ARGS...: runs the binary in the case's folder with a fresh HOME.
run() {
    local name="$1"; shift
    local dir="$out/$name" env=()
    mkdir -p "$dir/home"
    while [ "$1" != -- ]; do env+=("$1"); shift; done
    shift
    (cd "$dir" && env HOME="$dir/home" "${env[@]}" "$bin" "$@" > stdout 2> stderr; echo $? > status)
}

pin() { echo "$1 $2 $(sha256sum < "$out/$1/$2" | cut -d' ' -f1)"; }

# Scripted runs: the printed lines (compared by the caller), the sound and the last frame.
for args in "$here"/*.args; do
    name="$(basename "$args" .args)"
    script=()
    [ -f "$here/$name.script" ] && script=(--script "$here/$name.script")
    # shellcheck disable=SC2046
    run "$name" -- $(cat "$args") "${script[@]}" --ud .
    last="$(cd "$out/$name" && ls f*.bmp 2>/dev/null | sort | tail -n 1)"
    [ -n "$last" ] && cp "$out/$name/$last" "$out/$name/last_frame.bmp"
done

# The sound test: all five tunes.
run sound_test VINTERKORT_LYDPROEVE=tunes.raw --

# The title capture in a left-to-right, a right-to-left and a CJK language.
for lang in de ar ja; do
    run "title_$lang" -- --sprog "$lang" --titelbillede title.bmp
done

{
    for args in "$here"/*.args; do
        name="$(basename "$args" .args)"
        pin "$name" lyd.raw
        [ -f "$out/$name/last_frame.bmp" ] && pin "$name" last_frame.bmp
    done
    pin sound_test tunes.raw
    for lang in de ar ja; do
        pin "title_$lang" title.bmp
        pin "title_$lang" title.bmp.2.bmp
    done
} 2>&1 | sort > "$out/digests.txt"
