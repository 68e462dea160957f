#!/bin/sh
# End to end on a real terminal: starts Tallyholm on the sample database inside an 80 x 25 tmux
# session with the printer set to a command, prints every item of the Print menu, quits, and
# checks what the command received: each report as one job, in menu order, in UTF-8 with LF
# line ends and form feeds. Usage: reports_e2e.sh TALLYHOLM TALLYHOLM_MKSAMPLE
set -u

program=$1
mksample=$2
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
"$mksample" "$dir/golf" small >/dev/null || fail "the sample database could not be made"
# Every job runs the command once: the count of jobs is the count of "job" marks (the golfer
# listing ends in a form feed without a line end, so the next mark follows it on its line).
export TALLYHOLM_PRINTER="|{ echo job; cat; } >>'$dir/printed.txt'"

# Waits until the printout holds the text (a fixed string).
wait_printed() {
    tries=0
    while [ "$tries" -lt 100 ]; do
        grep -qF -- "$1" "$dir/printed.txt" 2>/dev/null && return 0
        sleep 0.1
        tries=$((tries + 1))
    done
    fail "the printer never received \"$1\""
}

start_tallyholm "$dir/golf" "$program"
wait_for "Press any key"
keys Enter
wait_for "F1=Help"

keys p
wait_for "Quit Print Menu"
keys c;   wait_printed "Course Listing"
keys C-c; wait_printed "All Courses - Selected Golfer"
keys g;   wait_printed "Golfer Listing"
keys C-g; wait_printed "All Golfers - Selected Course"
keys p;   wait_printed "Rounds Listing"
keys C-p; wait_printed "Rounds Summary"
# "Print All Stats" shares P with "Print All Rounds": it is reached with the arrows.
keys End Up Up Up Enter; wait_printed "Statistics Listing"
keys n;   wait_printed "Fairways: _____________"
keys d;   wait_printed "All Rounds Summary"
wait_for "Quit Print Menu"
keys q
esc
wait_for "Exit Program and Return to DOS|No  "
keys y
wait_for "^tallyholm exit 0$"

printed="$dir/printed.txt"
jobs=$(grep -c 'job$' "$printed")
[ "$jobs" -eq 9 ] || fail "not nine jobs: $jobs"
titles=$(grep -E '^ +(Course Listing|All Courses - Selected Golfer|Golfer Listing|All Golfers - Selected Course|Rounds Listing|Rounds Summary|Statistics Listing|All Rounds Summary)$' "$printed" |
    sed 's/^ *//' | uniq | tr '\n' '/')
expected="Course Listing/All Courses - Selected Golfer/Golfer Listing/All Golfers - Selected Course/Rounds Listing/Rounds Summary/Statistics Listing/All Rounds Summary/"
[ "$titles" = "$expected" ] || fail "the reports came as $titles"
grep -q "$(printf '\r')" "$printed" && fail "a command printer takes LF line ends, not CR LF"
# Every line within the printer's 80 columns, and the last job ends its page.
awk 'length($0) > 80 { bad = 1 } END { exit bad }' "$printed" || fail "a line over 80 columns"
[ "$(tail -c 2 "$printed" | od -An -c | tr -d ' ')" = '\f\n' ] || fail "the last page has no form feed"
echo "reports end to end: passed"
