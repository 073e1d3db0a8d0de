#!/usr/bin/env bash
# Checks that C++ files are formatted with the project's .clang-format.
#   scripts/check_format.sh            every tracked C++ file
#   scripts/check_format.sh <git-ref>  only the files changed since <git-ref>
#   scripts/check_format.sh --fix ...  formats them instead
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
fix=0
if [[ "${1:-}" == "--fix" ]]; then fix=1; shift; fi
pattern='\.(h|hpp|cpp|cc)$'
if [[ -n "${1:-}" ]]; then
  mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$1" -- src tests app bench examples | grep -E "$pattern" || true)
else
  mapfile -t files < <(git ls-files src tests app bench examples | grep -E "$pattern" || true)
fi
if ((${#files[@]} == 0)); then
  echo "format: no C++ files to check"
  exit 0
fi
if ((fix)); then
  clang-format -i "${files[@]}"
  echo "format: formatted ${#files[@]} files"
  exit 0
fi
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 16 sh -c 'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh)
if ((${#bad[@]} > 0)); then
  printf 'format: not formatted: %s\n' "${bad[@]}"
  echo "format: ${#bad[@]} of ${#files[@]} files differ from .clang-format (scripts/check_format.sh --fix)"
  exit 1
fi
echo "format: ${#files[@]} files formatted"
