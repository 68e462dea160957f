#!/bin/sh
# End to end on a real terminal, what a new user meets first: a terminal one row short (the
# notice at once, Esc quits without writing, a resize to 80 x 25 brings the program up), and
# each terminal the screens refuse, with its one line on standard error and exit status 1.
# Usage: first_contact_e2e.sh TALLYHOLM
set -u

program=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
mkdir "$dir/golf"
printf '"                    ","                    ","A","Y","","","",""\r\n' \
    >"$dir/golf/Select.dft"
cp "$dir/golf/Select.dft" "$dir/Select.before"

# Started 80 x 24: the notice with both sizes; Esc ends it at once, Select.dft as it was.
start_tallyholm "$dir/golf" "$program" 24
wait_for "needs a terminal of at least 80 x 25 - now 80 x 24\."
wait_for "Esc quits\."
keys x Escape
wait_for "^tallyholm exit 0$"
cmp "$dir/golf/Select.dft" "$dir/Select.before" || fail "Select.dft was written"
[ "$(tmx display -p -t e2e '#{alternate_on}')" = 0 ] || fail "the normal screen is not back"
end_session

# Started 80 x 24, then made 80 x 25: the program comes up and runs on.
start_tallyholm "$dir/golf" "$program" 24
wait_for "now 80 x 24"
tmx resize-window -t e2e -x 80 -y 25
wait_for "Press any key"
keys Enter
wait_for "F1=Help"
quit_tallyholm
end_session

# The refusals: each prints one line on standard error and ends with status 1, leaving the
# terminal as it was; --version and --help answer whatever the terminal.
cat >"$dir/refusals.sh" <<'SCRIPT'
p=$1; out=$2
cd "$out"
env -u TERM "$p" 2>unset.err; echo "unset $?"
env TERM=no-such-terminal "$p" 2>unknown.err; echo "unknown $?"
env TERM=dumb "$p" 2>dumb.err; echo "dumb $?"
"$p" </dev/null 2>stdin.err; echo "stdin $?"
"$p" >stdout.out 2>stdout.err; echo "stdout $?"
env -u TERM "$p" --version </dev/null >version.out 2>&1; echo "version $?"
env TERM=dumb "$p" -h </dev/null >help.out 2>&1; echo "help $?"
echo "refusals done"
SCRIPT
tmx new-session -d -s e2e -x 80 -y 25 "sh $dir/refusals.sh $program $dir; sleep 600" ||
    fail "tmux would not start"
wait_for "^refusals done$"
expected="unset 1
unknown 1
dumb 1
stdin 1
stdout 1
version 0
help 0
refusals done"
[ "$(tmx capture-pane -p -t e2e | sed '/^$/d')" = "$expected" ] ||
    fail "the refused starts drew on the terminal or ended otherwise"
one_line() {
    [ "$(wc -l <"$dir/$1.err")" -eq 1 ] || fail "$1: not one line: $(cat "$dir/$1.err")"
    grep -q -- "$2" "$dir/$1.err" || fail "$1: says $(cat "$dir/$1.err")"
}
one_line unset "TERM is not set"
one_line unknown "TERM=no-such-terminal is unknown here"
one_line dumb "TERM=dumb cannot place the cursor"
one_line stdin "standard input is not a terminal"
one_line stdout "standard output is not a terminal"
[ ! -s "$dir/stdout.out" ] || fail "the refused start wrote on its output"
grep -qx "tallyholm [0-9.]*" "$dir/version.out" || fail "--version: $(cat "$dir/version.out")"
[ "$(wc -l <"$dir/version.out")" -eq 1 ] || fail "--version is not one line"
grep -q "at least 80 columns wide and 25 rows high" "$dir/help.out" || fail "-h: no sizes"
echo "first contact end to end: passed"
