#!/usr/bin/env bash
# scripts/fuzz.sh [seconds-per-target]
# Builds the libFuzzer targets with clang and runs each one briefly from its seed corpus.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:-20}"
bash "$root/scripts/setup.sh"
dir="$root/build-fuzz"
CC=clang CXX=clang++ ZOR_BUILD_TARGET=zor_fuzz_targets bash "$root/scripts/build.sh" "$dir" -DZOR_BUILD_FUZZ=ON -DZOR_BUILD_BENCH=OFF -DZOR_BUILD_TESTS=OFF
shopt -s nullglob
targets=("$dir"/tests/fuzz/fuzz_*)
if ((${#targets[@]} == 0)); then
  echo "fuzz: no targets yet"
  exit 0
fi
for t in "${targets[@]}"; do
  [[ -x "$t" && -f "$t" ]] || continue
  name="$(basename "$t")"
  corpus="$dir/corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/tests/fuzz/corpus/${name#fuzz_}"
  [[ -d "$seeds" ]] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  echo "fuzz: $name for ${secs}s"
  "$t" -max_total_time="$secs" -print_final_stats=0 "$corpus" >"$dir/$name.log" 2>&1 || {
    tail -50 "$dir/$name.log"; exit 1; }
done
echo "fuzz: all targets ran clean"
