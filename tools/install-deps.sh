#!/usr/bin/env bash
# Installs the Debian packages Tallyholm needs to build, test, check and benchmark, where
# missing: clang-tidy for tools/run-tidy.sh, clang-format 15 (the first with InsertBraces) for
# tools/check-format.sh.
set -euo pipefail
packages=(g++ cmake ninja-build libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux
  clang-tidy clang-format-15)
# ---- fuzz build ----
# clang and its libFuzzer runtime build the fuzz targets only (tools/fuzz.sh).
packages+=(clang libclang-rt-14-dev)
# ---- end fuzz build ----
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
