#!/usr/bin/env bash
# Start-up time (from launch to the main window on the screen) and peak memory of quorvin,
# with an empty list and with 32767 steps, on a private Xvfb display. Medians of 5.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/bench-common.sh
release_build quorvin
program=$PWD/build/release/src/app/quorvin
bench_display

measure() {  # measure <rows>: prints "startup_ms peak_kb"
  local home=$work/home$1
  mkdir -p "$home"
  printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
  : > "$home/Data.dat"
  for ((i = 1; i <= $1; i++)); do
    printf 'True|||%d||512||384||Left Click||%%cv$c||0||1||0\r\n' "$i"
  done >> "$home/Data.dat"
  local t0 pid win
  t0=$(date +%s%N)
  QUORVIN_HOME=$home "$program" >/dev/null 2>&1 &
  pid=$!
  until win=$(xdotool search --onlyvisible --name '^Quorvin v' 2>/dev/null | head -n1) && [[ -n "$win" ]]; do
    sleep 0.005
  done
  local t1; t1=$(date +%s%N)
  sleep 1
  local peak; peak=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (t1 - t0) / 1000000 )) $peak"
}

for rows in 0 32767; do
  results=$(for _ in 1 2 3 4 5; do measure $rows; done)
  ms=$(echo "$results" | awk '{ print $1 }' | sort -n | sed -n 3p)
  kb=$(echo "$results" | awk '{ print $2 }' | sort -n | sed -n 3p)
  printf '%5d steps: window up in %d ms, peak memory %.1f MB (medians of 5)\n' "$rows" "$ms" "$(echo "$kb / 1024" | bc -l)"
done
