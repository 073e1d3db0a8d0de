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
# Each target runs in its own process; as many at once as there are cores.
run_one() {
  local t="$1" root="$2" dir="$3" secs="$4"
  local name corpus seeds
  name="$(basename "$t")"
  corpus="$dir/corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/tests/fuzz/corpus/${name#fuzz_}"
  [[ -d "$seeds" ]] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  if "$t" -max_total_time="$secs" -print_final_stats=0 "$corpus" >"$dir/$name.log" 2>&1; then
    echo "fuzz: $name ran ${secs}s clean"
  else
    echo "fuzz: $name FAILED"; tail -50 "$dir/$name.log"; return 1
  fi
}
export -f run_one
runnable=()
for t in "${targets[@]}"; do [[ -x "$t" && -f "$t" ]] && runnable+=("$t"); done
printf '%s\0' "${runnable[@]}" |
  xargs -0 -P "${ZOR_JOBS:-$(nproc)}" -I{} bash -c 'run_one "$@"' _ {} "$root" "$dir" "$secs"
echo "fuzz: all targets ran clean"
