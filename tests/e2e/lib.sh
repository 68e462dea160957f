# Shared by the end-to-end tests: a tmux server of their own on a socket in a scratch directory
# (a user's tmux is never touched), the failure report, and a poll of the screen.
# Sourcing scripts set `dir` to their scratch directory first.

tmx() { tmux -S "$dir/tmux.socket" -f /dev/null "$@"; }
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

keys() { tmx send-keys -t e2e "$@"; }
text() { tmx send-keys -t e2e -l "$1"; }
# A lone Esc followed at once by a letter reads as Alt and the letter, as on any terminal, so
# the scripts let the escape delay pass after it.
esc() { keys Escape; sleep 0.2; }

# Starts Tallyholm in a data directory inside an 80 x 25 session; the pane then says
# "tallyholm exit N" when the program has ended.
start_tallyholm() {
    printf '%s\n' 'cd "$1" && env LANG=C.UTF-8 "$2"' 'echo "tallyholm exit $?"' 'sleep 600' \
        >"$dir/run.sh"
    tmx new-session -d -s e2e -x 80 -y 25 "sh $dir/run.sh $1 $2" || fail "tmux would not start"
}
