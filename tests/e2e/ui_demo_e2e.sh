#!/bin/sh
# End to end on a real terminal: runs the toolkit demo in a detached 80 x 25 tmux session,
# types a name into the line editor, picks from the list by letter search and arrow keys, and
# checks what the demo reports after it has given the terminal back. Usage: ui_demo_e2e.sh DEMO
set -u

demo=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"

printf '%s\n' 'env LANG=C.UTF-8 "$1"' 'echo "demo exit $?"' 'sleep 600' >"$dir/run.sh"

tmx new-session -d -s e2e -x 80 -y 25 "sh $dir/run.sh $demo" || fail "tmux would not start"
wait_for "Toolkit demo"
wait_for "Name:"
tmx send-keys -t e2e -l "ann lee"
wait_for "Name:  ann lee"
tmx send-keys -t e2e Enter
wait_for "ASHFORD MANOR"
wait_for "Home,End,CR"
tmx send-keys -t e2e m
tmx send-keys -t e2e Down Down
tmx send-keys -t e2e Enter
wait_for "Chose PINE VALLEY"
tmx send-keys -t e2e x
wait_for '^UI demo ended: exit key 13, name "ann lee", picked 6 PINE VALLEY$'
wait_for "^demo exit 0$"
echo "toolkit demo end to end: passed"
