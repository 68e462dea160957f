#!/bin/sh
# tools/start.sh --sample twice, the program started on the sample in tmux each time: the start
# leaves the sample's marker, so the second run knows its own sample again and replaces it.
# The script runs from a copy of tools/ over the built programs, with the package check and
# the build stood in for, so that it takes seconds.
# Usage: start_sample_e2e.sh SOURCE_DIR TALLYHOLM TALLYHOLM_MKSAMPLE
set -u

source_dir=$1
program=$2
tool=$3
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }
command -v bash >/dev/null 2>&1 || { echo "bash is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"
mkdir -p "$dir/repo/tools" "$dir/repo/build/release/tools" "$dir/bin" "$dir/golf"
cp "$source_dir/tools/start.sh" "$dir/repo/tools/start.sh"
printf '#!/bin/sh\n' >"$dir/repo/tools/install-deps.sh"
printf '#!/bin/sh\n' >"$dir/bin/cmake"
chmod +x "$dir/bin/cmake"
ln -s "$program" "$dir/repo/build/release/tallyholm"
ln -s "$tool" "$dir/repo/build/release/tools/tallyholm_mksample"
printf '%s\n' "cd $dir/golf && env PATH=$dir/bin:\$PATH LANG=C.UTF-8 bash $dir/repo/tools/start.sh --sample" \
    'echo "tallyholm exit $?"' 'sleep 600' >"$dir/start.sh"

# Starts the sample, waits for the program's menu bar and quits it.
start_and_quit() {
    tmx new-session -d -s e2e -x 80 -y 25 "sh $dir/start.sh" || fail "tmux would not start"
    wait_for "Press any key|tallyholm exit"
    tmx capture-pane -p -t e2e | grep -q "tallyholm exit" && fail "start.sh --sample $1 ended"
    keys Enter
    wait_for "F1=Help"
    quit_tallyholm
    end_session
}

start_and_quit "the first time"
[ -e "$dir/golf/sample-golf/.tallyholm.sample" ] || fail "the start took out the marker"
# A round file the user added to the sample goes when it is replaced.
: >"$dir/golf/sample-golf/ZED.GLF"
start_and_quit "the second time"
[ -e "$dir/golf/sample-golf/ZED.GLF" ] && fail "the second run left the old sample"
[ -s "$dir/golf/sample-golf/ALEE.GLF" ] || fail "no sample after the second run"
echo "start.sh --sample twice: passed"
