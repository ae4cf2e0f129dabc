# Stored outputs: every scripted run prints the stored lines and writes sound and a last frame
# with the stored digests; the sound test and the title captures match their digests too.
# After a change that is meant to move them: bash tests/regress/refresh.sh build/vinterkort
set -u
bin="$1"
src="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
bash "$src/tests/regress/cases.sh" "$bin" "$out"
fail=0
for dir in "$out"/*/; do
    name="$(basename "$dir")"
    status="$(cat "$dir/status")"
    if [ "$status" != 0 ] || grep -qE 'Sanitizer|runtime error:' "$dir/stderr"; then
        echo "FAIL: $name exited with $status or reported an error; its standard error:"
        cat "$dir/stderr"
        fail=1
    fi
done
for expected in "$src"/tests/regress/*.expected; do
    name="$(basename "$expected" .expected)"
    if ! diff -u "$expected" "$out/$name/stdout"; then
        echo "FAIL: printed lines of $name moved (tests/regress/$name.expected)"
        fail=1
    fi
done
# Name the files whose digest moved, appeared or went missing.
moved="$(diff <(cut -d' ' -f1,2,3 "$src/tests/regress/digests.txt") "$out/digests.txt" |
         grep '^[<>]' | awk '{print $2 "/" $3}' | sort -u)"
if [ -n "$moved" ]; then
    echo "FAIL: stored digests moved (tests/regress/digests.txt) for:"
    echo "$moved"
    fail=1
fi
[ "$fail" = 0 ] && echo "all $(wc -l < "$out/digests.txt") digests and $(ls "$src"/tests/regress/*.expected | wc -l) printed outputs match"
exit $fail
