#!/bin/sh
# End to end on a real terminal: runs the toolkit demo in a detached 80 x 25 tmux session,
# types a name into the line editor, picks from the list by letter search and arrow keys, and
# checks what the demo reports after it has given the terminal back. Usage: ui_demo_e2e.sh DEMO
set -u

demo=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
socket="tlh-ui-e2e-$$"
tmx() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmx kill-server >/dev/null 2>&1; rm -rf "$dir"' EXIT

fail() {
    echo "FAIL: $*"
    echo "---- screen ----"
    tmx capture-pane -p -t e2e 2>/dev/null
    exit 1
}

# Polls the screen until a line matches the extended regular expression.
wait_for() {
    tries=0
    while [ "$tries" -lt 50 ]; do
        if tmx capture-pane -p -t e2e 2>/dev/null | grep -Eq -- "$1"; then
            return 0
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    fail "never saw /$1/"
}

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
