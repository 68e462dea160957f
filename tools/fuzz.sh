#!/usr/bin/env bash
# Runs the fuzz targets, each for the given number of seconds, at most JOBS at a time, on
# corpora kept between runs. Builds the fuzz build with clang first (build/fuzz unless -b).
#   bash tools/fuzz.sh [-j JOBS] [-b BUILD_DIR] SECONDS [TARGET ...]
# Without targets every one runs. Prints each target's executions; a failing input is kept in
# BUILD_DIR/crashes/TARGET/ and the script ends with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=2
build=build/fuzz
while getopts "j:b:" option; do
  case $option in
    j) jobs=$OPTARG ;;
    b) build=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
seconds=${1:?"usage: tools/fuzz.sh [-j JOBS] [-b BUILD_DIR] SECONDS [TARGET ...]"}
shift
all=(fuzz_course_list fuzz_golfer_list fuzz_round_file fuzz_defaults fuzz_selection fuzz_keys
     fuzz_textline fuzz_numform)
targets=("${@:-${all[@]}}")

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTLH_FUZZ=ON -DTLH_TESTS=OFF -DTLH_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target tallyholm_fuzz_seeds "${targets[@]}"
"$build/fuzz/tallyholm_fuzz_seeds" "$build/seeds"

run_one() {
  local target=$1
  mkdir -p "$build/corpus/$target" "$build/crashes/$target"
  local log="$build/crashes/$target/last.log"
  local status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$build/crashes/$target/" "$build/corpus/$target" "$build/seeds/$target" \
    >"$log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ "$status" -eq 0 ]; then
    echo "$target: ${runs:-0} executions in ${seconds} s, no failure"
  else
    echo "$target: FAILED after ${runs:-?} executions (see $log)"
    grep -E "property failed|ERROR|SUMMARY" "$log" | head -5
  fi
  return "$status"
}

failed=0
running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
