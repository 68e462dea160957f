#!/bin/sh
# End to end on a real terminal, the ways data and the terminal were lost: a round saved past
# the file-size limit (the prompt, the old round file whole, no temporary file left, the
# terminal given back at quit), a signal that ends the program (the terminal given back), a
# temporary file left by a killed copy (removed at start), and a golfer list that is a FIFO
# (the prompt instead of a hang). Usage: data_safety_e2e.sh TALLYHOLM
set -u

program=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
mkdir "$dir/golf"

write_ann_lee_at_oak_hill "$dir/golf"
# Ten rounds, 1010 bytes: one more passes a limit of 1024 bytes as well as one of 512.
for month in 01 02 03 04 05 06 07 08 09 10; do
    printf 'OAK HILL'; blank 12
    printf '25-%s-01' "$month"
    printf 'ANN LEE'; blank 13
    words 4 5 4 3 4 4 5 3 5 4 4 3 5 4 5 4 3 4 18 0 0 0 0 0 0 0
    printf 'N'
done >"$dir/rounds"
cp "$dir/rounds" "$dir/golf/ANN.GLF"

# Starts Tallyholm in the data directory under a file-size limit (in 512-byte blocks, or
# "unlimited"); the pane then says "tallyholm exit N" and the terminal's line modes.
start_limited() {
    # A second session keeps the server up while the program's session is replaced: with none
    # left the server exits, and a new session asked for meanwhile finds it gone.
    tmx has-session -t keep 2>/dev/null || tmx new-session -d -s keep -x 80 -y 25 "sleep 600"
    tmx kill-session -t e2e >/dev/null 2>&1
    cat >"$dir/run.sh" <<'EOF'
cd "$1" || exit 1
sh -c 'echo $$ >"$0"; ulimit -f "$1"; exec env LANG=C.UTF-8 "$2"' "$3" "$4" "$2"
echo "tallyholm exit $?"
echo "modes $(stty -a | tr ' ;' '\n\n' | grep -Ex -- '-?(icanon|echo|isig)' | tr '\n' ' ')"
sleep 600
EOF
    tmx new-session -d -s e2e -x 80 -y 25 "sh $dir/run.sh $dir/golf $program $dir/pid $1" ||
        fail "tmux would not start"
}

# The terminal as the program found it: line modes on, the normal screen, no mouse reports.
expect_terminal_back() {
    wait_for "^modes isig icanon echo *$"
    flags=$(tmx display -p -t e2e '#{alternate_on}#{mouse_any_flag}#{mouse_standard_flag}#{mouse_sgr_flag}')
    [ "$flags" = "0000" ] || fail "the terminal was not given back ($1): flags $flags"
}

# ---- A round saved past the file-size limit ----
start_limited 1
wait_for "Press any key"
keys Enter
wait_for "^ANN LEE .*OAK HILL"
flags=$(tmx display -p -t e2e '#{alternate_on}#{mouse_any_flag}')
[ "$flags" = "11" ] || fail "the program did not take the terminal: flags $flags"
enter_round "26-05-17" "454344535443545434"
keys f
wait_for "Disk Error - Return to DOS\? \(Yes/no\)"
cmp "$dir/golf/ANN.GLF" "$dir/rounds" || fail "the round file was changed by the failed save"
leftover=$(ls -A "$dir/golf" | grep '^\.tallyholm-')
[ -z "$leftover" ] || fail "a temporary file was left: $leftover"
keys n
wait_for "Add a Golf Round"
esc
esc
wait_for "Exit Program and Return to DOS|No  "
keys y
wait_for "^tallyholm exit 0$"
expect_terminal_back "after the failed save"
cmp "$dir/golf/ANN.GLF" "$dir/rounds" || fail "the round file was changed after the failed save"

# ---- A temporary file left behind, and a signal that ends the program ----
printf 'half a file' >"$dir/golf/.tallyholm-Ab12Cd"
start_limited unlimited
wait_for "Press any key"
keys Enter
wait_for "^ANN LEE .*OAK HILL"
[ ! -e "$dir/golf/.tallyholm-Ab12Cd" ] || fail "the leftover temporary file was not removed"
kill -USR1 "$(cat "$dir/pid")"
wait_for "^tallyholm exit 138$"
expect_terminal_back "after SIGUSR1"

# ---- A golfer list that is a FIFO ----
rm "$dir/golf/Golfer.lst"
mkfifo "$dir/golf/Golfer.lst"
start_limited unlimited
wait_for "Press any key"
keys Enter
wait_for "Device I/O Error - Return to DOS\? \(Yes/no\)"
keys y
wait_for "^tallyholm: Golfer.lst: Path/File access error$"
wait_for "^tallyholm exit 1$"
expect_terminal_back "after the prompt"
[ -p "$dir/golf/Golfer.lst" ] || fail "the FIFO was replaced"
echo "data safety end to end: passed"
