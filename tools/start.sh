#!/usr/bin/env bash
# Installs what is missing, builds Tallyholm (Release) and starts it in the directory this
# script was called from, which is where Tallyholm keeps its data files.
# With --sample it starts on a fresh copy of the sample golf database instead, written into
# ./sample-golf (an older sample there is replaced; nothing else is touched).
set -euo pipefail
data_dir=$PWD
repo=$(cd "$(dirname "$0")/.." && pwd)
sample=no
if [ "${1:-}" = "--sample" ]; then
  sample=yes
  shift
fi
bash "$repo/tools/install-deps.sh"
cmake -S "$repo" -B "$repo/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTLH_TESTS=OFF -DTLH_BENCH=OFF -DTLH_WERROR=OFF > /dev/null
# Ninja's line for an up-to-date build would stand above the program's first screen.
quiet_when_done() { grep --line-buffered -v '^ninja: no work to do\.$' || true; }
cmake --build "$repo/build/release" | quiet_when_done
if [ "$sample" = yes ]; then
  "$repo/build/release/tools/tallyholm_mksample" "$data_dir/sample-golf"
  data_dir=$data_dir/sample-golf
fi
cd "$data_dir"
exec "$repo/build/release/tallyholm" "$@"
