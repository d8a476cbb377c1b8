#!/usr/bin/env bash
# Start-up time (from launch to the main window on the screen) and peak memory of quorvin,
# with an empty list and with 32767 steps, on a private Xvfb display, beside a minimal Qt
# program (a window with a text field) started in the same rounds. Medians of 5.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/bench-common.sh
release_build quorvin quorvin-test-textfield
program=$PWD/build/release/src/app/quorvin
peer=$PWD/build/release/tests/x11/client/quorvin-test-textfield
bench_display

# window_up <title regex> <command...>: starts the command; prints "startup_ms peak_kb".
window_up() {
  local title=$1; shift
  local t0 pid win
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until win=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1) && [[ -n "$win" ]]; do
    sleep 0.005
  done
  local t1; t1=$(date +%s%N)
  sleep 1
  local peak; peak=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (t1 - t0) / 1000000 )) $peak"
}

measure() {  # measure <rows>: prints "startup_ms peak_kb"
  local home=$work/home$1
  mkdir -p "$home"
  printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
  : > "$home/Data.dat"
  for ((i = 1; i <= $1; i++)); do
    printf 'True|||%d||512||384||Left Click||%%cv$c||0||1||0\r\n' "$i"
  done >> "$home/Data.dat"
  QUORVIN_HOME=$home window_up '^Quorvin v' "$program"
}

report() {  # report <label> <results>
  local ms kb
  ms=$(echo "$2" | awk '{ print $1 }' | sort -n | sed -n 3p)
  kb=$(echo "$2" | awk '{ print $2 }' | sort -n | sed -n 3p)
  printf '%-24s window up in %4d ms, peak memory %5.1f MB (medians of 5)\n' "$1" "$ms" "$(echo "$kb / 1024" | bc -l)"
}
empty="" full="" qt=""
for _ in 1 2 3 4 5; do
  empty+="$(measure 0)"$'\n'
  full+="$(measure 32767)"$'\n'
  qt+="$(window_up '^bench-peer$' "$peer" bench-peer /dev/null)"$'\n'
done
report "quorvin, no steps:" "$empty"
report "quorvin, 32,767 steps:" "$full"
report "minimal Qt program:" "$qt"
