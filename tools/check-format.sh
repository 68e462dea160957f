#!/usr/bin/env bash
# Checks the C++ files against .clang-format: lists the files that differ, and with --strict
# (as tools/test-all.sh runs it) fails on any.
# Usage: tools/check-format.sh [--strict] [FILE...]   (every tracked .cpp and .h by default)
set -euo pipefail
cd "$(dirname "$0")/.."
strict=no
if [ "${1:-}" = "--strict" ]; then
  strict=yes
  shift
fi

# .clang-format lays the code out the same with clang-format 14 (the distribution's default
# on Debian 12) and later, so an editor may use any of them. The braces every if, else and
# loop body takes (InsertBraces) are checked with clang-format 15 or later, which adds that
# setting to .clang-format's here; with 14 alone the layout is checked and the braces are not.
format=""
major=0
for candidate in clang-format-19 clang-format-18 clang-format-17 clang-format-16 \
                 clang-format-15 clang-format clang-format-14; do
  if command -v "$candidate" >/dev/null 2>&1; then
    major=$("$candidate" --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
    if [ "${major:-0}" -ge 14 ]; then
      format=$candidate
      break
    fi
  fi
done
if [ -z "$format" ]; then
  echo "check-format: no clang-format 14 or later (bash tools/install-deps.sh)" >&2
  [ "$strict" = yes ] && exit 1
  exit 0
fi
style=(--style=file)
if [ "$major" -ge 15 ]; then
  settings=$(mktemp)
  trap 'rm -f "$settings"' EXIT
  { cat .clang-format; echo "InsertBraces: true"; } >"$settings"
  style=(--style="file:$settings")
else
  echo "check-format: $format is older than 15: the braces are not checked" >&2
fi

if [ $# -eq 0 ]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  files=("$@")
fi
differ=()
for file in "${files[@]}"; do
  if ! "$format" "${style[@]}" --dry-run --Werror "$file" >/dev/null 2>&1; then
    differ+=("$file")
  fi
done
if [ ${#differ[@]} -eq 0 ]; then
  echo "check-format: ${#files[@]} files formatted"
  exit 0
fi
echo "check-format: ${#differ[@]} of ${#files[@]} files differ from .clang-format:"
printf '  %s\n' "${differ[@]}"
if [ "$strict" = yes ]; then
  exit 1
fi
