#!/bin/sh
# The sample tool on real directories: a fresh sample, a second run that replaces what was
# changed in it and leaves other files alone, a sample marked under the marker's old name, and
# a directory of somebody's own golf that it refuses; its options. Usage: mksample_e2e.sh TALLYHOLM_MKSAMPLE
set -u

tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The date of a round file's first round: the 8 bytes after its 20 of course name.
first_date() { dd if="$1" bs=1 skip=20 count=8 2>/dev/null; }

# Its options: --help and --version answer; any other is refused, never made a folder.
"$tool" --help | grep -q "^Usage: tallyholm_mksample DIRECTORY" || fail "--help"
"$tool" --version | grep -q "^tallyholm_mksample [0-9]" || fail "--version"
(cd "$dir" && "$tool" --dir golf 2>/dev/null)
[ $? -eq 2 ] || fail "an unknown option was not a usage error"
[ -e "$dir/--dir" ] && fail "an unknown option made a folder"

"$tool" "$dir/sample" >/dev/null || fail "first run"
for file in Course.lst Course.hcp Golfer.lst Select.dft ALEE.GLF; do
    [ -s "$dir/sample/$file" ] || fail "no $file"
done
[ -e "$dir/sample/default.dft" ] && fail "default.dft written"
[ "$(grep -c '^"' "$dir/sample/Course.hcp")" -eq 8 ] || fail "not a stroke index per course"
case $(first_date "$dir/sample/ALEE.GLF") in 96-*) ;; *) fail "ALEE.GLF does not start in 96" ;; esac
cp -r "$dir/sample" "$dir/first"

# What a user did in the sample is undone; their own notes stay.
printf 'changed' >"$dir/sample/ALEE.GLF"
printf '"x"\r\n' >"$dir/sample/Course.hcp"
: >"$dir/sample/ZED.GLF"
printf '"x"\r\n' >"$dir/sample/default.dft"
printf 'notes' >"$dir/sample/notes.txt"
"$tool" "$dir/sample" >/dev/null || fail "second run"
[ -e "$dir/sample/ZED.GLF" ] && fail "ZED.GLF of the old sample left"
[ -e "$dir/sample/default.dft" ] && fail "default.dft of the old sample left"
[ "$(cat "$dir/sample/notes.txt")" = notes ] || fail "notes.txt touched"
rm "$dir/sample/notes.txt"
diff -r "$dir/first" "$dir/sample" >/dev/null || fail "second sample differs from the first"

# A stroke index file of an older sample under another spelling goes with the old sample.
printf '"x"\r\n' >"$dir/sample/COURSE.HCP"
"$tool" "$dir/sample" >/dev/null || fail "third run"
diff -r "$dir/first" "$dir/sample" >/dev/null || fail "COURSE.HCP of the old sample left"

# A sample marked under the old name, which no start has taken out yet, is known again and
# gets the marker's new name.
mv "$dir/sample/.tallyholm.sample" "$dir/sample/.tallyholm-sample"
"$tool" "$dir/sample" >/dev/null || fail "a sample of the old marker refused"
[ -e "$dir/sample/.tallyholm-sample" ] && fail "the old marker left"
diff -r "$dir/first" "$dir/sample" >/dev/null || fail "the old marker not renamed"

# Golf data the tool did not write is never replaced, stroke indexes alone included.
mkdir "$dir/mine" "$dir/strokes"
printf 'ANN' >"$dir/mine/golfer.LST"
printf 'SI' >"$dir/mine/Course.hcp"
"$tool" "$dir/mine" 2>/dev/null && fail "wrote over somebody's golf"
[ "$(cat "$dir/mine/golfer.LST")" = ANN ] || fail "golfer.LST touched"
[ "$(cat "$dir/mine/Course.hcp")" = SI ] || fail "Course.hcp touched"
[ -e "$dir/mine/Course.lst" ] && fail "Course.lst written beside somebody's golf"
printf 'SI' >"$dir/strokes/course.hcp"
"$tool" "$dir/strokes" 2>/dev/null && fail "wrote over somebody's stroke indexes"
[ "$(ls "$dir/strokes")" = course.hcp ] || fail "wrote beside somebody's stroke indexes"
[ "$(cat "$dir/strokes/course.hcp")" = SI ] || fail "course.hcp touched"

"$tool" "$dir/other" 97x1x1 2>/dev/null
[ $? -eq 2 ] || fail "a size beyond the limits accepted"
# Sized by counts, the first golfer has the recent seasons only.
"$tool" "$dir/counted" 6x8x40 >/dev/null || fail "6x8x40"
[ "$(wc -c <"$dir/counted/ALEE.GLF")" -eq $((40 * 101)) ] || fail "6x8x40 ALEE.GLF"
"$tool" "$dir/full" full >/dev/null || fail "full size"
[ "$(wc -c <"$dir/full/Golfer.lst")" -eq $((96 * 32)) ] || fail "full Golfer.lst"
[ "$(grep -c '^"' "$dir/full/Course.hcp")" -eq 64 ] || fail "full Course.hcp"
echo "sample tool: passed"
