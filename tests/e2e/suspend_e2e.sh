#!/bin/sh
# End to end on a real terminal: Ctrl-Z in the menus stops Tallyholm with the shell's screen
# and no mouse reporting left on; fg brings back its screen, click reporting (never every
# motion) and the menu bar. Usage: suspend_e2e.sh TALLYHOLM
set -u

program=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }
command -v bash >/dev/null 2>&1 || { echo "bash is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
mkdir "$dir/golf"

# The terminal's modes as tmux keeps them: alternate screen, clicks, all motion, SGR form.
modes() {
    tmx display -p -t e2e '#{alternate_on}#{mouse_standard_flag}#{mouse_all_flag}#{mouse_sgr_flag}'
}

tmx new-session -d -s e2e -x 80 -y 25 "env PS1='shell> ' bash --norc --noprofile -i" ||
    fail "tmux would not start"
wait_for "^shell>"
text "cd '$dir/golf' && LANG=C.UTF-8 '$program'"
keys Enter
wait_for "Press any key"
keys Enter
wait_for "F1=Help"
[ "$(modes)" = 1101 ] || fail "running: modes $(modes), wanted 1101"

keys C-z
wait_for "Stopped"
[ "$(modes)" = 0000 ] || fail "stopped: modes $(modes), wanted 0000"

text "fg"
keys Enter
wait_for "F1=Help"
wait_for "Add, Delete, or Choose Golfers"
[ "$(modes)" = 1101 ] || fail "continued: modes $(modes), wanted 1101"

esc
wait_for "Exit Program and Return to DOS|No  "
keys y
wait_for "^shell> *$"
text 'echo "tallyholm exit $?"'
keys Enter
wait_for "^tallyholm exit 0$"
echo "suspend end to end: passed"
