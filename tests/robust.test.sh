# The game keeps working whatever its data directory and files look like: unwritable or
# missing homes, unknown languages, and high-score files of garbage or of absurd sizes.
set -eu
bin="$1"
src="$2"
t="$(mktemp -d)"
. "$src/tests/testlib.sh"
trap 'chmod -R u+w "$t" 2>/dev/null; testlib_cleanup' EXIT
san_setup
check() { if ! eval "$1"; then echo "FAILED: $1"; exit 1; fi; }
bmp_size=2944122  # 1000 x 736 at 32 bits plus the header
data() { echo "$1/.local/share/vinterkort"; }

# A clean environment: only what each case sets, so the locale of the machine cannot leak in.
# Arguments: NAME=value settings first, then the game's own options.
game() {
    local vars=()
    while [ $# -gt 0 ] && [[ "$1" == *=* ]] && [[ "$1" != --* ]]; do vars+=("$1"); shift; done
    env -i PATH="$PATH" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ASAN_OPTIONS="$ASAN_OPTIONS" \
        UBSAN_OPTIONS="$UBSAN_OPTIONS" "${vars[@]}" "$bin" "$@"
}

# --test 5 must print its two lines and exit 0.
runs_ok() {
    local out="$t/run.out"
    rm -rf "$t/ud" && mkdir "$t/ud"
    game "$@" --test 5 --ud "$t/ud" > "$out"
    check '[ "$(wc -l < "$out")" = 2 ]'
    check 'grep -q "^pibbo 120,159 tegner 0 nspor 0 sidste -1,-1 lunte -1.0$" "$out"'
    check 'grep -q "^tilstand 0, bane 1, point 0, liv 3, afdækket 0 %$" "$out"'
    check '[ -f "$t/ud/f00004.bmp" ]'
}

# --titelbillede must write both pictures; the first argument names the capture.
captures_ok() {
    local file="$1"
    shift
    game "$@" --titelbillede "$file"
    check '[ "$(stat -c %s "$file")" = $bmp_size ] && [ "$(head -c 2 "$file")" = BM ]'
    check '[ "$(stat -c %s "$file.2.bmp")" = $bmp_size ]'
}

# ---- Homes that cannot hold the data directory.

# HOME unset: nothing is read or written.
runs_ok
captures_ok "$t/nohome.bmp"

# HOME is a regular file, a device, a path below a file: the directories cannot be made.
touch "$t/plainfile"
for home in "$t/plainfile" /dev/null "$t/plainfile/below"; do
    runs_ok HOME="$home"
    captures_ok "$t/cap.bmp" HOME="$home"
done
check '[ ! -s "$t/plainfile" ]'

# HOME in a read-only place (/proc refuses new directories even to root).
if [ -d /proc/self ]; then
    runs_ok HOME=/proc/self
    captures_ok "$t/cap.bmp" HOME=/proc/self
fi

# A home without write permission (a root user can still write; the game must work either way).
mkdir "$t/locked"
chmod 555 "$t/locked"
runs_ok HOME="$t/locked"
captures_ok "$t/cap.bmp" HOME="$t/locked"

# The two files are directories.
mkdir -p "$(data "$t/dirs")/rekorder.txt" "$(data "$t/dirs")/indstillinger.txt"
runs_ok HOME="$t/dirs"
captures_ok "$t/cap.bmp" HOME="$t/dirs"

# ---- The settings file.

# An unknown language falls back to the locale, then to English.
mkdir -p "$(data "$t/xx")" "$(data "$t/plain")"
printf 'sprog xx\n' > "$(data "$t/xx")/indstillinger.txt"
runs_ok HOME="$t/xx"
captures_ok "$t/xx.bmp" HOME="$t/xx"
captures_ok "$t/en.bmp" HOME="$t/plain" --sprog en
check 'cmp -s "$t/xx.bmp" "$t/en.bmp"'
captures_ok "$t/xx-de.bmp" HOME="$t/xx" LANG=de_DE.UTF-8
captures_ok "$t/de.bmp" HOME="$t/plain" --sprog de
check 'cmp -s "$t/xx-de.bmp" "$t/de.bmp"'
check '! cmp -s "$t/de.bmp" "$t/en.bmp"'

# A settings file of garbage and one long line of the keyword: still English.
python3 -c "
import random, sys
r = random.Random(7)
sys.stdout.buffer.write(bytes(r.randrange(256) for _ in range(65536)))
sys.stdout.buffer.write(b'sprog ' + b'q' * 100000 + b'\n')" > "$(data "$t/xx")/indstillinger.txt"
captures_ok "$t/xx2.bmp" HOME="$t/xx"
check 'cmp -s "$t/xx2.bmp" "$t/en.bmp"'

# ---- The high-score file. Start-up never rewrites it, whatever it holds.

scores() { echo "$(data "$t/$1")/rekorder.txt"; }
mkdir -p "$(data "$t/garbage")" "$(data "$t/longline")" "$(data "$t/manylines")" \
         "$(data "$t/ref1")" "$(data "$t/ref2")"

# Binary garbage, NUL bytes included.
python3 -c "
import random, sys
r = random.Random(11)
sys.stdout.buffer.write(bytes(r.randrange(256) for _ in range(200000)))" > "$(scores garbage)"
cp "$(scores garbage)" "$t/garbage.copy"
runs_ok HOME="$t/garbage"
captures_ok "$t/garbage.bmp" HOME="$t/garbage" --sprog en
check 'cmp -s "$(scores garbage)" "$t/garbage.copy"'

# A line of one megabyte: read in pieces, so the first row takes its first fifteen letters
# and the other rows, made of letters only, keep their defaults; the lines after it are never
# reached. The same table comes from a file of that one short line.
python3 -c "
import sys
sys.stdout.write('777 7 ' + 'x' * 1048576 + '\n')
for i in range(9): sys.stdout.write('%d 2 late%d\n' % (999999 - i, i))" > "$(scores longline)"
printf '777 7 xxxxxxxxxxxxxxx\n' > "$(scores ref1)"
cp "$(scores longline)" "$t/longline.copy"
runs_ok HOME="$t/longline"
captures_ok "$t/longline.bmp" HOME="$t/longline" --sprog en
captures_ok "$t/ref1.bmp" HOME="$t/ref1" --sprog en
check 'cmp -s "$t/longline.bmp" "$t/ref1.bmp"'
check 'cmp -s "$(scores longline)" "$t/longline.copy"'

# Ten thousand lines: only the first ten count, so the table equals that of the first ten.
python3 -c "
import sys
for i in range(10000): sys.stdout.write('%d %d Spiller%d\n' % (90000 - i, i % 50 + 1, i))" > "$(scores manylines)"
head -n 10 "$(scores manylines)" > "$(scores ref2)"
runs_ok HOME="$t/manylines"
captures_ok "$t/many.bmp" HOME="$t/manylines" --sprog en
captures_ok "$t/ref2.bmp" HOME="$t/ref2" --sprog en
check 'cmp -s "$t/many.bmp" "$t/ref2.bmp"'
# ...and the high-score page really shows the file's rows, not the built-in ones.
check '! cmp -s "$t/ref2.bmp.2.bmp" "$t/en.bmp.2.bmp"'
check 'cmp -s "$t/many.bmp.2.bmp" "$t/ref2.bmp.2.bmp"'

san_check
echo "robust: all cases passed"
