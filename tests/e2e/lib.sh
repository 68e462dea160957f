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
