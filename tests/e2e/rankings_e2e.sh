#!/bin/sh
# End to end on a real terminal: on a fresh sample database, opens the score distribution from
# the Rounds menu, Alt G for the golfer rankings, sorts them by the eighteen-hole handicap and
# prints them to a file, then checks the printed report against what the screen showed.
# Usage: rankings_e2e.sh TALLYHOLM TALLYHOLM_MKSAMPLE
set -u

command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }
dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
"$2" "$dir/golf" >/dev/null || fail "no sample database"
# Reports go to a file the test reads afterwards.
export TALLYHOLM_PRINTER="$dir/printer.txt"

start_tallyholm "$dir/golf" "$1"
wait_for "Press any key"
keys Enter
wait_for "F1=Help"

# Rounds, Distribution, then Alt G: every golfer of the sample listed, the prompt after them.
keys r d
wait_for "Score Distribution Graph"
keys M-g
wait_for "Displaying Summaries for all Golfers on all Courses"
wait_for "Press any key to continue"
keys x
wait_for "Select Sort Criteria"
keys 7
wait_for "Press any key to continue"
sleep 0.3  # the rows written again in their new order
screen=$(tmx capture-pane -p -t e2e)
keys x
wait_for "Enter P to print"
keys p
wait_for "Press any key to continue"
[ -s "$dir/printer.txt" ] || fail "nothing printed"
esc
wait_for "Score Distribution Graph"
esc
wait_for "Add a Golf Round"
esc
quit_tallyholm

# The report: the header ranked by the handicap, the six golfers as the screen showed them in
# that order (with "|" for the screen's lines), and a form feed to end the page.
grep -q "^ *Ranked By: Eighteen Hole Handicap$" "$dir/printer.txt" || fail "no Ranked By line"
grep -q "^Golfer Name:        |   + - Par  |" "$dir/printer.txt" || fail "no column headings"
printf '%s\n' "$screen" | sed -n '7,12p' | sed 's/│/|/g; s/║/#/g' | cut -c2-78 >"$dir/shown.txt"
sed -n '10,15p' "$dir/printer.txt" >"$dir/printed.txt"
cmp -s "$dir/shown.txt" "$dir/printed.txt" || {
    diff "$dir/shown.txt" "$dir/printed.txt"
    fail "the printed rows are not the rows shown"
}
[ "$(sed -n '16p' "$dir/printer.txt")" = "$(printf '\f')" ] || fail "no form feed after the rows"
[ "$(wc -l <"$dir/printer.txt")" -eq 16 ] || fail "more than one page printed"
# Sorted by the handicap: the numbers rise, and golfers without one ("NA") come last.
cut -c67-71 "$dir/printed.txt" | awk '
    $1 == "NA" { na = 1; next }
    na || (seen && $1 < last) { bad = 1 }
    { last = $1; seen = 1 }
    END { exit bad }' || fail "not sorted by the handicap"
echo "golfer rankings end to end: passed"
