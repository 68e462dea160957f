#!/usr/bin/env bash
# Checks and tests Tallyholm as CI does, after installing the test tools that are missing
# (tools/install-deps.sh --all): the format, a Debug build with every test, the layer check,
# clang-tidy over that build, a Release build with every test, a build under AddressSanitizer
# and UndefinedBehaviorSanitizer with every test, and every fuzz target for ten seconds. A step
# that fails does not stop the others; the last line names each step and how it ended, and the
# status is 1 when one failed. TLH_JOBS caps the parallel jobs (all processors by default).
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${TLH_JOBS:-$(nproc 2>/dev/null || echo 2)}
started=$SECONDS

if ! bash tools/install-deps.sh --all; then
  echo "test-all: FAILED: the test tools could not be installed; nothing ran"
  exit 1
fi

passed=()
failed=()
# Runs a step by its name in the verdict; its commands are chained with && so that the first
# failure ends it.
step() {
  local name=$1
  shift
  if "$@"; then passed+=("$name"); else failed+=("$name"); fi
}

format() { bash tools/check-format.sh --strict; }

# Configures and builds a build directory with the options given.
build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" && cmake --build "$dir" -j "$jobs"
}

debug_tests() {
  build build/debug -DCMAKE_BUILD_TYPE=Debug &&
    ctest --test-dir build/debug --output-on-failure -j "$jobs" -E '^layer_check$'
}
layers() { ctest --test-dir build/debug --output-on-failure -R '^layer_check$'; }
tidy() { bash tools/run-tidy.sh build/debug; }
release_tests() {
  build build/release-tests -DCMAKE_BUILD_TYPE=Release -DTLH_BENCH=OFF &&
    ctest --test-dir build/release-tests --output-on-failure -j "$jobs"
}
sanitizer_tests() {
  build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTLH_SANITIZE=ON -DTLH_BENCH=OFF &&
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
}
# ---- fuzz targets ----
# Every fuzz target for ten seconds on its kept corpus; tools/fuzz.sh also runs them long.
fuzz() { bash tools/fuzz.sh -j "$jobs" 10; }
# ---- end fuzz targets ----

step format format
step "debug tests" debug_tests
step layers layers
step tidy tidy
step "release tests" release_tests
step "sanitizer tests" sanitizer_tests
step fuzz fuzz

took=$((SECONDS - started))
time="$((took / 60)) min $((took % 60)) s"
join() {
  local IFS=,
  echo "$*" | sed 's/,/, /g'
}
if [ ${#failed[@]} -eq 0 ]; then
  echo "test-all: passed: $(join "${passed[@]}") ($time, $jobs jobs)"
else
  echo "test-all: FAILED: $(join "${failed[@]}"); passed: $(join "${passed[@]:-none}")" \
    "($time, $jobs jobs)"
  exit 1
fi
