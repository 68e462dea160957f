#!/usr/bin/env bash
# Checks and tests Tallyholm as CI does: the format, a Debug build
# with every test (the layer check among them), clang-tidy over that build, a Release build
# with every test, and a build under AddressSanitizer and UndefinedBehaviorSanitizer with
# every test. TLH_JOBS caps the parallel jobs (all processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${TLH_JOBS:-$(nproc 2>/dev/null || echo 2)}

bash tools/check-format.sh --strict

cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/debug -j "$jobs"
ctest --test-dir build/debug --output-on-failure -j "$jobs"

bash tools/run-tidy.sh build/debug

cmake -S . -B build/release-tests -G Ninja -DCMAKE_BUILD_TYPE=Release -DTLH_BENCH=OFF
cmake --build build/release-tests -j "$jobs"
ctest --test-dir build/release-tests --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTLH_SANITIZE=ON -DTLH_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

# ---- fuzz targets ----
# Every fuzz target for ten seconds on its kept corpus; tools/fuzz.sh also runs them long.
bash tools/fuzz.sh -j "$jobs" 10
# ---- end fuzz targets ----
