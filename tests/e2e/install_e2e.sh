#!/bin/sh
# End to end on an installed copy: `cmake --install` into a scratch prefix puts the program and
# the sample tool in bin/, the screen library in share/tallyholm/ and the manual page in
# share/man/man1/; the installed program finds its library from there, and without it says at
# the exit where it looked. Usage: install_e2e.sh BUILD_DIR
set -u

build=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
prefix=$dir/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for file in bin/tallyholm bin/tallyholm_mksample share/tallyholm/tlh.hlp \
    share/man/man1/tallyholm.1; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ ! -e "$prefix/bin/tlh.hlp" ] || fail "the screen library is still installed beside the program"

# The installed program shows its title and help from share/tallyholm.
mkdir "$dir/golf"
start_tallyholm "$dir/golf" "$prefix/bin/tallyholm"
wait_for "Press any key"
keys Enter
wait_for "F1=Help"
keys F1 Enter
wait_for "About Using TLH"
keys Enter
esc  # the topic list; the Golfer menu opens after it
wait_for "Add a New Golfer"
esc
quit_tallyholm
end_session

# Without the library: the message, then at the exit the places it was looked for.
rm "$prefix/share/tallyholm/tlh.hlp"
printf '%s\n' 'cd "$1" && env LANG=C.UTF-8 "$2" 2>"$3"' 'echo "tallyholm exit $?"' 'sleep 600' \
    >"$dir/run.sh"
tmx new-session -d -s e2e -x 80 -y 25 "sh $dir/run.sh $dir/golf $prefix/bin/tallyholm $dir/err" ||
    fail "tmux would not start"
wait_for "TLH.HLP file corrupt or missing - Press Any Key"
keys Enter
sleep 0.3  # the title screen, without its image, flushes the keys typed before it
keys Enter
wait_for "F1=Help"
quit_tallyholm
places="$dir/golf/tlh.hlp, $prefix/share/tallyholm/tlh.hlp, $prefix/bin/tlh.hlp"
grep -qxF "tallyholm: TLH.HLP file corrupt or missing; looked for it as $places" "$dir/err" ||
    fail "the exit said: $(cat "$dir/err")"
echo "install end to end: passed"
