#!/usr/bin/env bash
# scripts/build.sh <build-dir> [extra cmake arguments...]
# Configures (once) and builds the tree into <build-dir> with Ninja; ZOR_BUILD_TARGET builds
# one target (with what it needs) instead of everything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
jobs="${ZOR_JOBS:-$(nproc)}"
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
fi
if [[ -n "${ZOR_BUILD_TARGET:-}" ]]; then
  cmake --build "$dir" -j "$jobs" --target "$ZOR_BUILD_TARGET"
else
  cmake --build "$dir" -j "$jobs"
fi
