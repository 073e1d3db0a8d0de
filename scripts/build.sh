#!/usr/bin/env bash
# scripts/build.sh <build-dir> [extra cmake arguments...]
# Configures (once) and builds the tree into <build-dir> with Ninja; ZOR_BUILD_TARGET builds
# one target (with what it needs) instead of everything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
jobs="${ZOR_JOBS:-$(nproc)}"
# Sanitizer builds of the Beast and Asio sources take up to 2 GiB a compiler: never start more
# compilers than the free memory holds.
avail_kib="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
if (( avail_kib > 0 )); then
  by_memory=$(( avail_kib / (2 * 1024 * 1024) ))
  (( by_memory < 1 )) && by_memory=1
  (( jobs > by_memory )) && jobs=$by_memory
fi
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
fi
if [[ -n "${ZOR_BUILD_TARGET:-}" ]]; then
  cmake --build "$dir" -j "$jobs" --target "$ZOR_BUILD_TARGET"
else
  cmake --build "$dir" -j "$jobs"
fi
