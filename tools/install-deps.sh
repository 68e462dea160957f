#!/usr/bin/env bash
# Installs the Debian packages Tallyholm needs, where missing: by default what building and
# running it needs; with --all also the tools of tools/test-all.sh, which tests, checks and
# benchmarks it (clang-tidy for tools/run-tidy.sh, clang-format 15, the first with
# InsertBraces, for tools/check-format.sh, lintian for the package test).
# With --log FILE, apt's output goes to the file and the terminal gets one line.
#   bash tools/install-deps.sh [--all] [--log FILE]
set -euo pipefail
all=no
log=""
while [ $# -gt 0 ]; do
  case $1 in
    --all) all=yes ;;
    --log) log=${2:?"--log needs a file"}; shift ;;
    *) echo "usage: tools/install-deps.sh [--all] [--log FILE]" >&2; exit 2 ;;
  esac
  shift
done

# libmicrohttpd and libqrencode for the web page of `tallyholm serve`, pkg-config to find them,
# and nlohmann-json (headers only) for the rounds the page sends.
packages=(g++ cmake ninja-build libncurses-dev pkg-config libmicrohttpd-dev libqrencode-dev
  nlohmann-json3-dev)
if [ "$all" = yes ]; then
  # ---- test tools ----
  # The tests, the end-to-end runs in tmux, the checks, the benchmarks, and the package test:
  # cpack's dependency list (dpkg-dev) and lintian.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev tmux clang-tidy clang-format-15
    dpkg-dev lintian)
  # ---- end test tools ----
  # ---- fuzz build ----
  # clang and its libFuzzer runtime build the fuzz targets only (tools/fuzz.sh).
  packages+=(clang libclang-rt-14-dev)
  # ---- end fuzz build ----
# ---- test tools ----
# rsvg-convert renders the history command's SVG picture in its test (skipped without it).
packages+=(librsvg2-bin)
# The web page's tests in a real browser: headless Chromium driven by Selenium.
packages+=(chromium chromium-driver python3-selenium)
# ---- end test tools ----
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
install_missing() {
  $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
if [ -z "$log" ]; then
  install_missing
elif [ -t 1 ]; then
  printf 'Installing %s ...' "${missing[*]}"
  if ! install_missing >>"$log" 2>&1; then
    printf '\r\033[K'
    echo "tallyholm: installing ${missing[*]} failed; see $log" >&2
    exit 1
  fi
  printf '\r\033[K'
else
  install_missing >>"$log" 2>&1 || { echo "tallyholm: installing failed; see $log" >&2; exit 1; }
fi
