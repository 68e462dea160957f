#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of a build's compile
# commands; fails on any finding. Usage: tools/run-tidy.sh [BUILD_DIR] (build/debug by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
jobs=${TLH_JOBS:-$(nproc 2>/dev/null || echo 2)}
tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
if [ -z "$tidy" ]; then
  echo "run-clang-tidy is not installed (bash tools/install-deps.sh)" >&2
  exit 1
fi
# The build passes GCC's warning options, some of which clang does not know.
"$tidy" -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option
