#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of a build's compile
# commands; fails on any finding, and shows only the findings.
# Usage: tools/run-tidy.sh [BUILD_DIR] (build/debug by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
jobs=${TLH_JOBS:-$(nproc 2>/dev/null || echo 2)}
tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
if [ -z "$tidy" ]; then
  echo "run-tidy: run-clang-tidy is not installed (bash tools/install-deps.sh)" >&2
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The build passes GCC's warning options, some of which clang does not know.
if "$tidy" -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option >"$log" 2>&1
then
  echo "run-tidy: no findings"
else
  # Each file's command line and count of suppressed warnings are noise beside the findings.
  sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -v -E '^clang-tidy(-[0-9]+)? |^[0-9]+ warnings? generated\.$|^Suppressed |^Use -header-filter' ||
    true
  exit 1
fi
