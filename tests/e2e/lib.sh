# Shared by the end-to-end tests: a tmux server of their own on a socket in a scratch directory
# (a user's tmux is never touched), the failure report, and a poll of the screen.
# Sourcing scripts set `dir` to their scratch directory first.

tmx() { tmux -S "$dir/tmux.socket" -f /dev/null "$@"; }
# A data directory nothing names is made under the scratch directory, never in the user's home.
export XDG_DATA_HOME="$dir/data-home"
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

# Starts Tallyholm in a data directory inside an 80 x 25 session (or as many rows as the third
# argument says), the directory named as its data directory whether it holds a database yet or
# not; the pane then says "tallyholm exit N" when the program has ended.
start_tallyholm() {
    printf '%s\n' 'cd "$1" && env LANG=C.UTF-8 TALLYHOLM_DATA=. "$2"' 'echo "tallyholm exit $?"' \
        'sleep 600' \
        >"$dir/run.sh"
    tmx new-session -d -s e2e -x 80 -y "${3:-25}" "sh $dir/run.sh $1 $2" ||
        fail "tmux would not start"
}

# ---- Data files built byte by byte, as the DOS program lays them out ----
blank() { printf "%$1s" ""; }
# 16-bit little-endian words of small numbers.
words() { for w in "$@"; do printf "\\$(printf %03o "$w")\\000"; done; }

# One golfer, ANN LEE, and one eighteen-hole course, OAK HILL, both selected, in the directory.
write_ann_lee_at_oak_hill() {
    { printf 'ANN LEE'; blank 13; printf 'ANN     .GLF'; } >"$1/Golfer.lst"
    {
        printf 'OAK HILL'; blank 12
        words 4 4 3 4 5 4 3 4 5 4 4 3 4 5 4 3 4 5
        printf '\000\000\221\102'  # rating 72.5 as a little-endian single
        words 131 18               # slope, holes
    } >"$1/Course.lst"
    printf '"ANN LEE             ","OAK HILL            ","A","Y","","","",""\r\n' \
        >"$1/Select.dft"
}

# Rounds, Add Round from the menu bar: eighteen holes, the date, then the strokes hole by hole
# as single keys (a string of eighteen digits), up to the question that ends the entry.
enter_round() {
    keys r a
    wait_for "Nine or Eighteen Holes\? \(1=9, 2=18, N=Next\) +2"
    keys Enter
    text "$1"
    keys Enter
    wait_for "Enter Score For Each Hole"
    text "$2"
    wait_for "Finished, Statistics, or Corrections\? - Press F, s, or c"
}

# From the menu bar: the Quit menu, Yes, and the program's end with status 0.
quit_tallyholm() {
    esc
    wait_for "Exit Program and Return to DOS|No  "
    keys y
    wait_for "^tallyholm exit 0$"
}

# Ends the session and its server, so that the next case starts a fresh one.
end_session() {
    tmx kill-server 2>/dev/null
    while tmx list-sessions >/dev/null 2>&1; do sleep 0.1; done
    rm -f "$dir/tmux.socket"
}
