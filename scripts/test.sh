#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh            all tests, build in build/
#   ZOR_BUILD_DIR=... ZOR_CMAKE_ARGS=... ZOR_CTEST_ARGS=... scripts/test.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
dir="${ZOR_BUILD_DIR:-$root/build}"
# shellcheck disable=SC2086
bash "$root/scripts/build.sh" "$dir" ${ZOR_CMAKE_ARGS:-}
jobs="${ZOR_JOBS:-$(nproc)}"
# shellcheck disable=SC2086
ctest --test-dir "$dir" --output-on-failure -j "$jobs" ${ZOR_CTEST_ARGS:-}
