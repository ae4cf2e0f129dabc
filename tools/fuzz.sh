#!/bin/bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each on its seed corpus.
#
#   tools/fuzz.sh short     a fixed 20,000 inputs per target (part of tools/test.sh)
#   tools/fuzz.sh long N    N inputs per target, new finds kept in build-fuzz/corpus/<target>
#
# Every target runs; a crash leaves its input in build-fuzz/crashes/ and the script fails at
# the end, naming the targets that found something.
set -e
cd "$(dirname "$0")/.."
mode="${1:-short}"
case "$mode" in
    short) runs=20000 ;;
    long) runs="${2:?usage: tools/fuzz.sh long N}" ;;
    *) echo "usage: tools/fuzz.sh short | long N" >&2; exit 2 ;;
esac
targets="highscores settings script utf8 tune progress"
cmake -S . -B build-fuzz -DVK_FUZZ=ON -DVK_TESTS=OFF -DVK_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target $(for t in $targets; do echo "fuzz_$t"; done)
mkdir -p build-fuzz/crashes
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
failed=""
for t in $targets; do
    # New inputs go to the first directory, in the build tree, so the checked-in seeds stay as
    # they are: a short run starts afresh each time, a long run keeps building on its finds.
    work="build-fuzz/corpus/$t"
    if [ "$mode" = short ]; then
        work="build-fuzz/corpus-short/$t"
        rm -rf "$work"
    fi
    mkdir -p "$work"
    dirs="$work fuzz/corpus/$t"
    echo "== fuzz_$t: $runs inputs"
    # A fixed seed keeps the short run the same on every machine.
    build-fuzz/fuzz/fuzz_$t -runs="$runs" -seed=1 -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crashes/$t-" $dirs 2>&1 | tail -n 14
    [ "${PIPESTATUS[0]}" -eq 0 ] || failed="$failed $t"
done
if [ -n "$failed" ]; then
    echo "Fuzzing found problems in:$failed (inputs in build-fuzz/crashes/)" >&2
    exit 1
fi
echo "Fuzzing passed."
