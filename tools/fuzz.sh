#!/usr/bin/env bash
# Runs the fuzz targets, each for the given number of seconds, at most JOBS at a time, on
# corpora kept between runs. Builds the fuzz build with clang first (build/fuzz unless -b).
#   bash tools/fuzz.sh [-j JOBS] [-w WORKERS] [-b BUILD_DIR] SECONDS [TARGET ...]
# JOBS is TLH_JOBS when it is set, else 2; the build runs TLH_JOBS jobs too (every processor
# when it is unset). Without targets every one the build lists (fuzz/targets.txt) runs. With -w each target runs as that many processes at once on
# its one corpus (JOBS still counts targets). Prints each target's executions, summed over its
# processes; a failing input is kept in BUILD_DIR/crashes/TARGET/ and the script ends with
# status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${TLH_JOBS:-2}
workers=1
build=build/fuzz
while getopts "j:w:b:" option; do
  case $option in
    j) jobs=$OPTARG ;;
    w) workers=$OPTARG ;;
    b) build=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
seconds=${1:?"usage: tools/fuzz.sh [-j JOBS] [-w WORKERS] [-b BUILD_DIR] SECONDS [TARGET ...]"}
shift

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTLH_FUZZ=ON -DTLH_TESTS=OFF -DTLH_BENCH=OFF >/dev/null
mapfile -t all <"$build/fuzz/targets.txt"
targets=("${@:-${all[@]}}")
cmake --build "$build" -j "${TLH_JOBS:-$(nproc 2>/dev/null || echo 2)}" \
  --target tallyholm_fuzz_seeds "${targets[@]}"
"$build/fuzz/tallyholm_fuzz_seeds" "$build/seeds"

build=$(cd "$build" && pwd)

run_one() {
  local target=$1
  local crashes="$build/crashes/$target"
  mkdir -p "$build/corpus/$target" "$crashes"
  rm -f "$crashes"/*.log
  local status=0
  local spread=()
  if [ "$workers" -gt 1 ]; then
    spread=(-jobs="$workers" -workers="$workers")
  fi
  # libFuzzer's jobs write their logs (fuzz-N.log) in the directory they start in.
  (cd "$crashes" && "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -timeout=10 "${spread[@]}" -artifact_prefix="$crashes/" \
    "$build/corpus/$target" "$build/seeds/$target" >"$crashes/main.log" 2>&1) || status=$?
  local logs=("$crashes"/main.log)
  if [ "$workers" -gt 1 ]; then
    logs=("$crashes"/fuzz-*.log)
  fi
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "${logs[@]}" |
    awk '{ total += $1 } END { print total + 0 }')
  if [ "$status" -eq 0 ] && ! grep -qE "property failed|ERROR: " "${logs[@]}"; then
    local processes="$workers processes"
    [ "$workers" -gt 1 ] || processes="1 process"
    echo "$target: $runs executions in ${seconds} s ($processes), no failure"
  else
    echo "$target: FAILED after $runs executions (see $crashes)"
    grep -hE "property failed|ERROR|SUMMARY" "${logs[@]}" | head -5
    status=1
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
