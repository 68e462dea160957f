#!/bin/sh
# The command line of the real program: the sample database exported and imported into an
# empty directory gives the same data files; a report; a usage error; and, with the screens running on
# the directory in an 80 x 25 tmux session (started from elsewhere with --data-dir, through a
# link named import), export still reads while import is refused, as the screens' holder file
# says. Usage: cli_e2e.sh TALLYHOLM TALLYHOLM_MKSAMPLE
set -u

program=$1
mksample=$2
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

dir=$(mktemp -d)
. "$(dirname "$0")/lib.sh"

"$mksample" "$dir/golf" >/dev/null || fail "no sample"
"$program" --data-dir "$dir/golf" export -o "$dir/csv" >/dev/null || fail "export"
mkdir "$dir/empty"
TALLYHOLM_DATA="$dir/empty" "$program" import "$dir/csv/rounds.csv" "$dir/csv/golfers.csv" \
    "$dir/csv/courses.csv" >"$dir/import.out" || fail "import: $(cat "$dir/import.out")"
for file in "$dir"/golf/*.lst "$dir"/golf/*.GLF; do
    cmp "$file" "$dir/empty/$(basename "$file")" || fail "$(basename "$file") differs"
done

# A report of every golfer on the selected course, as the Print menu sends it to a file.
"$program" --data-dir "$dir/golf" report "database summaries" >"$dir/summaries.txt" ||
    fail "report"
[ "$(grep -c 'Summary including all courses for: ' "$dir/summaries.txt")" -eq 6 ] ||
    fail "not six golfers' summaries"
[ "$(tail -c 2 "$dir/summaries.txt" | od -An -c | tr -d ' ')" = '\f\n' ] ||
    fail "the report does not end its page"

"$program" export --only holes 2>"$dir/usage.err"
[ $? -eq 2 ] || fail "a usage error did not end with status 2"
grep -q "^tallyholm: export: --only takes courses, golfers or rounds, not holes$" \
    "$dir/usage.err" || fail "usage error line: $(cat "$dir/usage.err")"

# Standard output that cannot be written is a failure; a reader that goes away is not.
full_disk() {
    "$program" --data-dir "$dir/golf" "$@" >/dev/full 2>"$dir/full.err"
    status=$?
    [ $status -eq 1 ] || fail "$* to a full disk ended with status $status"
    grep -q "^tallyholm: write error: No space left on device$" "$dir/full.err" ||
        fail "$* to a full disk: $(cat "$dir/full.err")"
}
full_disk report "Golfer Listing"
full_disk export --only rounds
full_disk handicap --golfer "Ann Lee"
full_disk history --golfer "Ann Lee"
full_disk list golfers
full_disk help export
full_disk import --replace --dry-run "$dir/csv/courses.csv"
"$program" --data-dir "$dir/golf" export --only rounds 2>"$dir/pipe.err" | head -1 >/dev/null
[ ! -s "$dir/pipe.err" ] || fail "a closed pipe said: $(cat "$dir/pipe.err")"

# An import meets another import (the first one waits on its standard input) and says so.
(sleep 2; cat "$dir/csv/courses.csv") | "$program" --data-dir "$dir/empty" import - \
    >/dev/null 2>&1 &
first=$!
sleep 0.5
"$program" --data-dir "$dir/empty" import "$dir/csv/courses.csv" 2>"$dir/second.err"
[ $? -eq 1 ] || fail "a second import ran beside the first"
grep -q "another import is working on this data directory" "$dir/second.err" ||
    fail "second import: $(cat "$dir/second.err")"
wait $first

# The screens run on the sample through a link named "import": who holds the directory is what
# the holder says it is, not a word of its command line.
ln -s golf "$dir/import"
printf '%s\n' "cd '$dir' && env LANG=C.UTF-8 '$program' --data-dir import" \
    'echo "tallyholm exit $?"' 'sleep 600' >"$dir/run.sh"
tmx new-session -d -s e2e -x 80 -y 25 "sh $dir/run.sh" || fail "tmux would not start"
wait_for "Press any key"
keys Enter
wait_for "^ANN LEE"

"$program" --data-dir "$dir/golf" export --only golfers >"$dir/golfers.csv" ||
    fail "export while the screens run"
"$program" --data-dir "$dir/golf" report "Golfer Listing" >/dev/null ||
    fail "report while the screens run"
cmp "$dir/golfers.csv" "$dir/csv/golfers.csv" || fail "golfers.csv differs"
"$program" --data-dir "$dir/golf" import "$dir/csv/courses.csv" 2>"$dir/claim.err"
[ $? -eq 1 ] || fail "import ran beside the screens"
grep -q "Tallyholm is running on this data directory" "$dir/claim.err" ||
    fail "claim refusal: $(cat "$dir/claim.err")"
grep -qx "screens [0-9]*" "$dir/golf/.tallyholm.claim" ||
    fail "the holder file: $(cat "$dir/golf/.tallyholm.claim")"

quit_tallyholm
[ ! -e "$dir/golf/.tallyholm.claim" ] || fail "the holder file outlived the screens"
echo "command line end to end: passed"
