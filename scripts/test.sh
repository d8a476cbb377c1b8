#!/usr/bin/env bash
# Builds Quorvin twice (plain, and with AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs every test of both builds: unit tests, widget tests and the tests on a real X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/xsession.sh
start_virtual_display
echo "Tests on the virtual display $DISPLAY"

run_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DQUORVIN_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  (cd "$dir" && ctest --output-on-failure -j"$(nproc)")
}

run_build build/test
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  run_build build/sanitize -DQUORVIN_SANITIZE=ON -DQUORVIN_BENCHMARKS=OFF
echo "All tests passed."
