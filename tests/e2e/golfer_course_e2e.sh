#!/bin/sh
# End to end on a real terminal: starts Tallyholm in an empty directory inside an 80 x 25 tmux
# session, adds a golfer and a nine-hole course through the menus, quits, and compares the
# files it wrote byte for byte. Usage: golfer_course_e2e.sh TALLYHOLM
set -u

program=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
mkdir "$dir/golf"

start_tallyholm "$dir/golf" "$program"
wait_for "Press any key"
keys Enter
wait_for "F1=Help"

# Golfer, Add: the name, the file name, and yes.
keys g a
wait_for "Enter Golfer Name:"
text "ann smith"
keys Enter
text "ann"
keys Enter
wait_for "Correct \(Yes/no\)\?"
keys y
wait_for "^ANN SMITH"
esc

# Course, Add: nine holes, name, rating and slope, the nine pars, and yes.
keys c a
wait_for "Nine or Eighteen Holes"
keys BSpace
text "1"
keys Enter
text "pine hills"
keys Enter
text "35.5"
keys Enter
text "113"
keys Enter
wait_for "Enter Par For Each Hole"
text "443544354"
wait_for "Correct - \(Yes/no\)\?"
keys y
wait_for "PINE HILLS *$"
esc

# Quit, Yes.
quit_tallyholm

# The files, as the DOS program wrote them.
blank() { printf "%$1s" ""; }
{ printf 'ANN SMITH'; blank 11; printf 'ANN     .GLF'; } >"$dir/Golfer.expected"
{
    printf 'PINE HILLS'; blank 10
    for par in 4 4 3 5 4 4 3 5 4 4 4 3 5 4 4 3 5 4; do printf "\\00$par\\000"; done
    printf '\000\000\016\102'  # 35.5 as a little-endian single
    printf '\161\000\011\000'  # slope 113, 9 holes
} >"$dir/Course.expected"
printf '"ANN SMITH           ","PINE HILLS          ","A","Y","","","",""\r\n' \
    >"$dir/Select.expected"

cmp "$dir/golf/Golfer.lst" "$dir/Golfer.expected" || fail "Golfer.lst differs"
cmp "$dir/golf/Course.lst" "$dir/Course.expected" || fail "Course.lst differs"
cmp "$dir/golf/Select.dft" "$dir/Select.expected" || fail "Select.dft differs"
[ -f "$dir/golf/ANN.GLF" ] && [ ! -s "$dir/golf/ANN.GLF" ] || fail "ANN.GLF is not there empty"
[ ! -e "$dir/golf/default.dft" ] || fail "default.dft was written"
echo "golfer and course end to end: passed"
