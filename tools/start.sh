#!/usr/bin/env bash
# Installs what is missing, builds Tallyholm (Release) and starts it in the directory this
# script was called from, which is where Tallyholm keeps its data files.
set -euo pipefail
data_dir=$PWD
repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/tools/install-deps.sh"
cmake -S "$repo" -B "$repo/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTLH_TESTS=OFF -DTLH_BENCH=OFF -DTLH_WERROR=OFF > /dev/null
cmake --build "$repo/build/release"
cd "$data_dir"
exec "$repo/build/release/tallyholm" "$@"
