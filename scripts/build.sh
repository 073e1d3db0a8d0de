#!/usr/bin/env bash
# scripts/build.sh <build-dir> [extra cmake arguments...]
# Configures (once) and builds the tree into <build-dir> with Ninja.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
jobs="${ZOR_JOBS:-$(nproc)}"
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
fi
cmake --build "$dir" -j "$jobs"
