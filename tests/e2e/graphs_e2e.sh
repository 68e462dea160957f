#!/bin/sh
# End to end on a real terminal: starts Tallyholm inside an 80 x 25 tmux session on the sample
# database and opens the three graph items of the Rounds menu: Graph Round with Alt P, B and D,
# Bell Curve on eighteens, and Distribution with Alt A (and a click on its key hint), Alt N,
# Alt R (the rounds chart, scrolled to its end), Alt G and F1; then quits.
# Usage: graphs_e2e.sh TALLYHOLM TALLYHOLM_MKSAMPLE
set -u

program=$1
mksample=$2
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
"$mksample" "$dir/golf" small >/dev/null || fail "the sample database could not be written"

# The rounds chart takes a moment per row once it scrolls: a longer poll than wait_for's.
wait_long() {
    tries=0
    while [ "$tries" -lt 300 ]; do
        tmx capture-pane -p -t e2e 2>/dev/null | grep -Eq -- "$1" && return 0
        sleep 0.1
        tries=$((tries + 1))
    done
    fail "never saw /$1/"
}
# The compare letter between the status line's dividers at columns 57 and 60.
status_shows() { tmx capture-pane -p -t e2e | sed -n 25p | grep -q "│$1 │"; }
click() { tmx send-keys -t e2e -l "$(printf '\033[<0;%d;%dM\033[<0;%d;%dm' "$2" "$1" "$2" "$1")"; }

start_tallyholm "$dir/golf" "$program"
wait_for "Press any key"
keys Enter
wait_for "F1=Help"

# Graph Round: the compare letter follows Alt P, B and D on the status line.
keys r g
wait_for "Hole by Hole Distribution"
wait_for "Keys: Alt D,B,P"
for letter in P B D; do
    keys "M-$(echo $letter | tr PBD pbd)"
    sleep 0.3
    status_shows "$letter" || fail "no status letter $letter after Alt $letter"
done
keys x
wait_for "Add a Golf Round"

# Bell Curve: the eighteens graph, then the deviation menu again, then its Quit.
keys b
wait_for "Show Deviation on Eighteens"
keys e
wait_for "Rounds Distribution"
wait_for "Average = "
keys x
wait_for "Show Deviation on Eighteens"
keys q
wait_for "Add a Golf Round"

# Distribution: all courses by a click on the A of the key hint, the next course, the rounds
# chart, the rankings (not there yet) and the help.
keys d
wait_for "Score Distribution Graph"
wait_for "Keys: Alt A,N,R,G"
click 1 60
wait_for "All Courses Displayed\."
keys M-n
wait_for "Total Count"
keys M-r
wait_for "Front, Back, or Eighteen\? \(f,b,E\):"
keys e
wait_for "Eighteen Hole Rounds:\+40"
wait_for "Press any key to scroll"
keys x
wait_long "Press any key to continue"
keys x
wait_for "Keys: Alt A,N,R,G"
keys M-g
wait_for "Displaying Summaries for all Golfers on all Courses"
wait_for "Press any key to continue"
esc
wait_for "Keys: Alt A,N,R,G"
keys M-a
wait_for "All Courses Displayed\."
keys F1
wait_for "About Using TLH"
esc
wait_for "Score Distribution Graph"
keys x
wait_for "Add a Golf Round"

esc

# Quit, Yes.
quit_tallyholm
echo "graphs end to end: passed"
