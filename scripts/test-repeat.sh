#!/usr/bin/env bash
# Runs the tests on a real X server N times in a row (default 10) and prints every failure
# with its output, then how many rounds passed. A test that fails only sometimes is a fault
# to find, in the program or in the test: this is how to catch it.
#   scripts/test-repeat.sh [N] [ctest -R regex]
# BUILD_DIR picks the build to test (default build/test, built here when missing);
# QUORVIN_SANITIZE=ON builds and tests the sanitizer build instead.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
filter=${2:-}
scripts/deps.sh
if [[ "${QUORVIN_SANITIZE:-OFF}" == ON ]]; then
  dir=${BUILD_DIR:-build/sanitize}
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  extra=(-DQUORVIN_SANITIZE=ON -DQUORVIN_BENCHMARKS=OFF)
else
  dir=${BUILD_DIR:-build/test}
  extra=()
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DQUORVIN_WERROR=ON "${extra[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" >/dev/null

source scripts/xsession.sh
start_virtual_display
echo "Real-X tests of $dir, $rounds rounds, on the virtual display $DISPLAY"

logs=$(mktemp -d)
passed=0
for round in $(seq 1 "$rounds"); do
  args=(--test-dir "$dir" -L x11 --output-on-failure)
  [[ -n "$filter" ]] && args+=(-R "$filter")
  if ctest "${args[@]}" >"$logs/round$round.log" 2>&1; then
    passed=$((passed + 1))
    echo "round $round: passed"
  else
    echo "round $round: FAILED"
    grep -E '^[0-9]+/[0-9]+ Test +#[0-9]+: .*(Failed|Timeout|Exception)' "$logs/round$round.log" || true
    sed -n '/The following tests FAILED/,$p' "$logs/round$round.log"
    echo "---- output of round $round ----"
    grep -v -E '^ +Start |Passed +[0-9.]+ sec$' "$logs/round$round.log"
    echo "---- end of round $round ----"
  fi
done
rm -rf "$logs"
echo "$passed of $rounds rounds passed"
[[ $passed == "$rounds" ]]
