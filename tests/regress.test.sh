# Scripted headless runs replay exactly: each case's printed lines must match the stored text.
# Cases live in tests/regress/<name>.args (options), optional <name>.script, <name>.expected.
# After an intended change of behaviour, refresh with: bash tests/regress/refresh.sh build/vinterkort
set -u
bin="$1"
src="$2"
fail=0
for args in "$src"/tests/regress/*.args; do
    name="$(basename "$args" .args)"
    out="$(mktemp -d)"
    script=()
    [ -f "$src/tests/regress/$name.script" ] && script=(--script "$src/tests/regress/$name.script")
    # shellcheck disable=SC2046
    HOME="$out" "$bin" $(cat "$args") "${script[@]}" --ud "$out" > "$out/stdout" 2>/dev/null
    if ! diff -u "$src/tests/regress/$name.expected" "$out/stdout"; then
        echo "FAIL: $name"
        fail=1
    fi
    rm -rf "$out"
done
exit $fail
