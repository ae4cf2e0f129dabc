# The modules include each other only downwards: the driver over the screens, the screens over
# the simulation and the text, those over the pictures and sound, everything over common.
# A new include that points back up (a cycle in the making) fails here.
set -u
src="$2"
rank() {
    case "$1" in
        common) echo 0 ;; gfx | audio) echo 1 ;; game | text) echo 2 ;; screens) echo 3 ;; app) echo 4 ;;
        *) echo 99 ;;
    esac
}
fail=0
edges="$(cd "$src" && grep -rHo '#include "[a-z]*/' src |
    sed -E 's|^src/([a-z]+)/[^:]*:#include "([a-z]+)/|\1 \2|' | awk '$1 != $2' | sort -u)"
while read -r from to; do
    [ -z "$from" ] && continue
    if [ "$(rank "$to")" -ge "$(rank "$from")" ]; then
        echo "FAIL: $from includes $to:"
        (cd "$src" && grep -rn "#include \"$to/" "src/$from")
        fail=1
    fi
done <<< "$edges"
echo "module edges:" $(echo "$edges" | sed 's/ /->/' | paste -sd' ')
exit $fail
