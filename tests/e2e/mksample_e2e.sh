#!/bin/sh
# The sample tool on real directories: a fresh sample, a second run that replaces what was
# changed in it and leaves other files alone, and a directory of somebody's own golf that it
# refuses. Usage: mksample_e2e.sh TALLYHOLM_MKSAMPLE
set -u

tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" "$dir/sample" >/dev/null || fail "first run"
for file in Course.lst Golfer.lst Select.dft ALEE.GLF; do
    [ -s "$dir/sample/$file" ] || fail "no $file"
done
[ -e "$dir/sample/default.dft" ] && fail "default.dft written"
cp -r "$dir/sample" "$dir/first"

# What a user did in the sample is undone; their own notes stay.
printf 'changed' >"$dir/sample/ALEE.GLF"
: >"$dir/sample/ZED.GLF"
printf '"x"\r\n' >"$dir/sample/default.dft"
printf 'notes' >"$dir/sample/notes.txt"
"$tool" "$dir/sample" >/dev/null || fail "second run"
[ -e "$dir/sample/ZED.GLF" ] && fail "ZED.GLF of the old sample left"
[ -e "$dir/sample/default.dft" ] && fail "default.dft of the old sample left"
[ "$(cat "$dir/sample/notes.txt")" = notes ] || fail "notes.txt touched"
rm "$dir/sample/notes.txt"
diff -r "$dir/first" "$dir/sample" >/dev/null || fail "second sample differs from the first"

# Golf data the tool did not write is never replaced.
mkdir "$dir/mine"
printf 'ANN' >"$dir/mine/golfer.LST"
"$tool" "$dir/mine" 2>/dev/null && fail "wrote over somebody's golf"
[ "$(cat "$dir/mine/golfer.LST")" = ANN ] || fail "golfer.LST touched"
[ -e "$dir/mine/Course.lst" ] && fail "Course.lst written beside somebody's golf"

"$tool" "$dir/other" 97x1x1 2>/dev/null
[ $? -eq 2 ] || fail "a size beyond the limits accepted"
"$tool" "$dir/full" full >/dev/null || fail "full size"
[ "$(wc -c <"$dir/full/Golfer.lst")" -eq $((96 * 32)) ] || fail "full Golfer.lst"
echo "sample tool: passed"
