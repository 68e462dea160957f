#!/usr/bin/env bash
# Installs what building and running Tallyholm needs where it is missing, builds it (Release)
# and starts it from the directory this script was called from, with the arguments given; the
# program then chooses its data directory as it always does (tallyholm --help says which).
# With --sample it starts on a fresh copy of the sample golf database instead, written into
# ./sample-golf (an older sample there is replaced; nothing else is touched).
# The set-up says one line while it works and leaves nothing on the terminal; what it wrote
# goes to build/start.log, named when a step fails.
set -euo pipefail
here=$PWD
repo=$(cd "$(dirname "$0")/.." && pwd)
sample=no
if [ "${1:-}" = "--sample" ]; then
  sample=yes
  shift
fi
mkdir -p "$repo/build"
log=$repo/build/start.log
: >"$log"

# The one line, on a terminal only, taken away again before the program draws.
say() { if [ -t 1 ]; then printf '\r\033[K%s' "$1"; fi; }
unsay() { if [ -t 1 ]; then printf '\r\033[K'; fi; }
failed() {
  unsay
  echo "tallyholm: $1 failed; see $log" >&2
  exit 1
}

bash "$repo/tools/install-deps.sh" --log "$log"
say "Building Tallyholm ..."
{
  cmake -S "$repo" -B "$repo/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTLH_TESTS=OFF -DTLH_BENCH=OFF -DTLH_WERROR=OFF &&
    cmake --build "$repo/build/release"
} >>"$log" 2>&1 || failed "the build"
if [ "$sample" = yes ]; then
  # A refusal of the directory is said as the tool says it.
  mksample=$repo/build/release/tools/tallyholm_mksample
  if ! refusal=$("$mksample" "$here/sample-golf" 2>&1 >>"$log"); then
    unsay
    echo "$refusal" >&2
    exit 1
  fi
  # The sample is the data directory, whatever TALLYHOLM_DATA names.
  set -- --data-dir "$here/sample-golf" "$@"
  cd "$here/sample-golf"
fi
unsay
exec "$repo/build/release/tallyholm" "$@"
