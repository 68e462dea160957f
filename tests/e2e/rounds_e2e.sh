#!/bin/sh
# End to end on a real terminal: starts Tallyholm inside an 80 x 25 tmux session on a directory
# holding one golfer and one eighteen-hole course, both selected, enters an eighteen-hole round
# with its six counters through the Rounds menu, quits, and compares the round file byte for
# byte with the record the DOS program writes. Usage: rounds_e2e.sh TALLYHOLM
set -u

program=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
mkdir "$dir/golf"

scores="4 5 4 3 4 4 5 3 5 4 4 3 5 4 5 4 3 4"

write_ann_lee_at_oak_hill "$dir/golf"
: >"$dir/golf/ANN.GLF"

start_tallyholm "$dir/golf" "$program"
wait_for "Press any key"
keys Enter
wait_for "F1=Help"
wait_for "^ANN LEE .*OAK HILL"

# Rounds, Add Round: eighteen holes, the date, the strokes hole by hole with single keys.
enter_round "26-05-17" "$(echo $scores | tr -d ' ')"
wait_for "Score For the Front Nine: 37"
wait_for "Score For the Back Nine: 36"
wait_for "Round Totals: 73"

# Statistics: the six counters, confirmed; then finished.
keys s
wait_for "Fairways:"
for counter in 9 11 31 2 1 0; do
    text "$counter"
    keys Enter
done
wait_for "Correct\? \(Yes/no\):"
keys y
wait_for "Finished, Statistics, or Corrections\?"
keys f
wait_for "Add a Golf Round"
esc

# Quit, Yes.
quit_tallyholm

# The round as the DOS program stores it: course, date, golfer, the 18 strokes, holes, the six
# counters, statistics present, and "N" for eighteen holes.
{
    printf 'OAK HILL'; blank 12
    printf '26-05-17'
    printf 'ANN LEE'; blank 13
    words $scores
    words 18 9 11 31 2 1 0 1
    printf 'N'
} >"$dir/ANN.expected"
cmp "$dir/golf/ANN.GLF" "$dir/ANN.expected" || {
    od -c "$dir/golf/ANN.GLF" | head -20
    fail "ANN.GLF differs"
}
echo "round entry end to end: passed"
