# Headless outputs: frames, sound and status lines of scripted runs; the sound test; the capture.
set -eu
bin="$1"
src="$2"
t="$(mktemp -d)"
. "$src/tests/testlib.sh"
trap testlib_cleanup EXIT
san_setup
check() { if ! eval "$1"; then echo "FAILED: $1"; exit 1; fi; }
bytes() { stat -c %s "$1"; }

# One step without a script: the last frame, 800 samples, the two lines.
HOME="$t" "$bin" --test 1 --ud "$t" > "$t/out1"
check '[ -f "$t/f00000.bmp" ]'
check '[ "$(bytes "$t/lyd.raw")" = 1600 ]'
check '[ "$(wc -l < "$t/out1")" = 2 ]'
check 'grep -q "^pibbo 120,159 tegner 0 nspor 0 sidste -1,-1 lunte -1.0$" "$t/out1"'
check 'grep -q "^tilstand 0, bane 1, point 0, liv 3, afdækket 0 %$" "$t/out1"'
check '[ "$(head -c 2 "$t/f00000.bmp")" = BM ]'

# No steps: no frame, an empty sound file, still the two lines.
mkdir "$t/neg"
HOME="$t" "$bin" --test -3 --ud "$t/neg" > "$t/out2"
check '[ -z "$(ls "$t/neg" | grep bmp || true)" ]'
check '[ "$(bytes "$t/neg/lyd.raw")" = 0 ]'
check '[ "$(wc -l < "$t/out2")" = 2 ]'

# Script lines hold their bits; "s" saves a frame; out-of-range steps are ignored.
mkdir "$t/s"
printf '5 1\n10 0 s\n250000 2 s\nnonsense\n' > "$t/script"
HOME="$t" "$bin" --test 12 --script "$t/script" --ud "$t/s" > "$t/out3"
check '[ -f "$t/s/f00010.bmp" ] && [ -f "$t/s/f00011.bmp" ]'
check '[ "$(ls "$t/s" | grep -c bmp)" = 2 ]'

# A missing output directory: nothing written, the run still completes and prints.
HOME="$t" "$bin" --test 3 --ud "$t/does/not/exist" > "$t/out4"
check '[ "$(wc -l < "$t/out4")" = 2 ]'

# --bane 50 starts the last level; --test with --titelbillede runs only the test.
HOME="$t" "$bin" --bane 50 --test 1 --titelbillede "$t/never.bmp" --ud "$t" > "$t/out5"
check 'grep -q "bane 50," "$t/out5"'
check '[ ! -f "$t/never.bmp" ]'

# The sound test: five tunes of twelve seconds; an unwritable file is an error.
HOME="$t" VINTERKORT_LYDPROEVE="$t/tunes.raw" "$bin" --titelbillede "$t/never2.bmp"
check '[ "$(bytes "$t/tunes.raw")" = 5760000 ]'
check '[ ! -f "$t/never2.bmp" ]'
if HOME="$t" VINTERKORT_LYDPROEVE="$t/no/such/dir/x.raw" "$bin" 2> "$t/err"; then
    echo "FAILED: unwritable sound-test file reported success"; exit 1
fi
check '[ -s "$t/err" ]'

# The title capture writes its two pictures.
HOME="$t" "$bin" --titelbillede "$t/title.bmp"
check '[ "$(head -c 2 "$t/title.bmp")" = BM ] && [ "$(head -c 2 "$t/title.bmp.2.bmp")" = BM ]'

# An empty VINTERKORT_LYDPROEVE names no file: the title capture runs as if it were unset.
HOME="$t" VINTERKORT_LYDPROEVE= "$bin" --titelbillede "$t/empty.bmp"
check '[ "$(head -c 2 "$t/empty.bmp")" = BM ] && [ -f "$t/empty.bmp.2.bmp" ]'

# The language from the locale variables gives the very pictures of the language named with
# --sprog; LC_ALL outvotes LANG. Nothing else may speak: no settings file, no locale hint.
mkdir "$t/lang"
capture() {
    local name="$1" vars="$2"
    shift 2
    # shellcheck disable=SC2086
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u SDL_PREFERRED_LOCALES HOME="$t/lang" \
        $vars "$bin" --titelbillede "$t/lang/$name.bmp" "$@"
}
same() { cmp -s "$t/lang/$1.bmp" "$t/lang/$2.bmp" && cmp -s "$t/lang/$1.bmp.2.bmp" "$t/lang/$2.bmp.2.bmp"; }
capture env_pt_BR "LANG=pt_BR.UTF-8"
capture opt_pt_BR "" --sprog pt_BR
capture opt_pt "" --sprog pt
capture env_fr "LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8"
capture opt_fr "" --sprog fr
capture opt_de "" --sprog de
check 'same env_pt_BR opt_pt_BR'
check '! same opt_pt opt_pt_BR'
check 'same env_fr opt_fr'
check '! same opt_de opt_fr'
check '[ ! -e "$t/lang/.local/share/vinterkort/indstillinger.txt" ]'
# Without any fonts a name in another script keeps the bitmap font's "?": the capture is the
# same as with the name written in question marks, and it is made all the same.
mkdir -p "$t/nofonts/.local/share/vinterkort" "$t/marks/.local/share/vinterkort"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s/fccache</cachedir></fontconfig>\n' "$t" > "$t/empty-fonts.conf"
printf '99999 7 דנה\n' > "$t/nofonts/.local/share/vinterkort/rekorder.txt"
printf '99999 7 ???\n' > "$t/marks/.local/share/vinterkort/rekorder.txt"
HOME="$t/nofonts" FONTCONFIG_FILE="$t/empty-fonts.conf" "$bin" --titelbillede "$t/nofonts.bmp"
HOME="$t/marks" FONTCONFIG_FILE="$t/empty-fonts.conf" "$bin" --titelbillede "$t/marks.bmp"
check 'cmp -s "$t/nofonts.bmp.2.bmp" "$t/marks.bmp.2.bmp"'
# With the fonts the name is drawn shaped, so the high-score page differs.
HOME="$t/nofonts" "$bin" --titelbillede "$t/fonts.bmp"
check '! cmp -s "$t/fonts.bmp.2.bmp" "$t/marks.bmp.2.bmp"'

# Usage text for unknown arguments and a value option without value; status 0, no window.
HOME="$t" "$bin" --bane > "$t/usage"
check 'grep -q "^Brug: " "$t/usage"'
# No display at all: the interactive game reports it and fails instead of running unseen.
if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$t" "$bin" 2> "$t/nodisplay"; then
    echo "FAILED: started without a display"; exit 1
fi
check 'grep -q "^SDL: no display available" "$t/nodisplay"'
san_check
echo ok
