#!/bin/sh
# End to end on a real terminal: runs the platform demo in a detached 80 x 25 tmux session,
# types keys and clicks at it, reads the codes it shows, and checks the terminal is given back
# after a normal quit and after the program is killed. Usage: platform_demo_e2e.sh DEMO
set -u

demo=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"

# The pane's shell notes the terminal modes before and after the demo and its exit status.
cat >"$dir/run.sh" <<EOF
ulimit -c 0
stty -g >"$dir/before"
sh -c 'echo \$\$ >"\$1/pid"; exec env LANG=C.UTF-8 "\$2"' sh "$dir" "$demo"
echo "demo exit \$?"
stty -g >"$dir/after"
echo "modes saved"
sleep 600
EOF

start() {
    # A second session keeps the server up while the demo's session is replaced: with none
    # left the server exits, and a new session asked for meanwhile finds it gone.
    tmx has-session -t keep 2>/dev/null || tmx new-session -d -s keep -x 80 -y 25 "sleep 600"
    tmx kill-session -t e2e >/dev/null 2>&1
    rm -f "$dir/before" "$dir/after" "$dir/pid"
    tmx new-session -d -s e2e -x 80 -y 25 "sh $dir/run.sh" || fail "tmux would not start"
    wait_for "Video mode [37] +mouse buttons 2"
}

# After the demo: same terminal modes as before it, no mouse reporting, normal screen, cursor.
check_restored() {
    wait_for "^demo exit $1\$"
    wait_for "^modes saved"
    cmp -s "$dir/before" "$dir/after" || fail "terminal modes not restored after exit $1"
    mouse='#{mouse_standard_flag}#{mouse_button_flag}#{mouse_any_flag}#{mouse_sgr_flag}'
    flags=$(tmx display -p -t e2e "$mouse#{alternate_on}#{cursor_flag}")
    [ "$flags" = "000001" ] || fail "mouse/alternate screen/cursor flags $flags after exit $1"
}

# ---- Keys and clicks: tmux key name, then ascii and scan as the demo logs them ----
start
count=0
while read -r key ascii scan; do
    count=$((count + 1))
    tmx send-keys -t e2e "$key"
    wait_for "#$count +key +ascii +$ascii +scan +$scan "
done <<'KEYS'
F1 0 59
F10 0 68
F12 0 134
M-a 0 30
M-1 0 120
C-Left 0 115
C-Right 0 116
BTab 0 15
Up 0 72
PageDown 0 81
Delete 0 83
q 113 16
Z 90 44
C-a 1 30
C-c 3 46
C-s 19 31
C-d 4 32
Enter 13 28
BSpace 8 14
Escape 27 1
KEYS

count=$((count + 1))
tmx send-keys -t e2e -l "$(printf '\033[<0;10;5M')"
wait_for "#$count +click row +5 +col 10 +left 1 +right 0"
count=$((count + 1))
tmx send-keys -t e2e -l "$(printf '\033[<2;70;20M\033[<2;70;20m')"
wait_for "#$count +click row 20 +col 70 +left 0 +right 1"

# ---- A terminal too small for the screen shows a notice, then the screen comes back ----
tmx resize-window -t e2e -x 60 -y 20
wait_for "needs a terminal of at least 80 x 25"
tmx resize-window -t e2e -x 80 -y 25
wait_for "Video mode"
wait_for "#$count +click row 20"

# ---- Quitting with Esc twice ----
tmx send-keys -t e2e Escape Escape
check_restored 0

# ---- Killed by a signal, or crashed: the terminal is still given back ----
# A sanitizer build reports a crash itself and exits with 1, after the terminal is back.
for kill in "TERM 143" "HUP 129" "INT 130" "SEGV (139|1)"; do
    set -- $kill
    start
    kill -s "$1" "$(cat "$dir/pid")"
    check_restored "$2"
done

echo "platform demo end to end: passed"
