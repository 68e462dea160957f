#!/bin/sh
# End to end on a real terminal: made one row too short in the middle of typing a golfer's
# name, Tallyholm waits at its notice and drops the keys (Esc, q and Ctrl-C do not end it);
# made large again, it shows the name as typed, Ctrl-L draws over what another program wrote,
# and the entry goes on to its end. Usage: resize_e2e.sh TALLYHOLM
set -u

program=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
mkdir "$dir/golf"
write_ann_lee_at_oak_hill "$dir/golf"

start_tallyholm "$dir/golf" "$program"
wait_for "Press any key"
keys Enter
wait_for "F1=Help"
keys g a
wait_for "Enter Golfer Name:"
text "bea moss"

tmx resize-window -t e2e -x 80 -y 24
wait_for "Make the window larger to go on\. *$"
esc
keys q C-c x
sleep 0.3
tmx capture-pane -p -t e2e | grep -q "tallyholm exit" && fail "a key at the notice ended it"

tmx resize-window -t e2e -x 80 -y 25
wait_for "Enter Golfer Name: *BEA MOSS|Enter Golfer Name: *bea moss"
printf 'WRITTEN OVER' >"$(tmx display -p -t e2e '#{pane_tty}')"
wait_for "WRITTEN OVER"
keys C-l
sleep 0.3
tmx capture-pane -p -t e2e | grep -q "WRITTEN OVER" && fail "Ctrl-L left the stray text"
wait_for "bea moss|BEA MOSS"

keys Enter
text "bea"
keys Enter
wait_for "Correct \(Yes/no\)\?"
keys y
wait_for "^BEA MOSS"
esc
quit_tallyholm
grep -q "BEA MOSS" "$dir/golf/Golfer.lst" || fail "the golfer was not stored"
echo "resize end to end: passed"
