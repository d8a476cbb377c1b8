#!/usr/bin/env bash
# Stop latency of the real program: from the user's stop key (sent by xdotool, as the user)
# reaching the X server to the run having ended, which a run with "StartMin" shows by giving
# its minimised window back. An observer client of its own (quorvin-stop-watch) takes both
# moments from the X server's clock (1 ms steps). 20 trials during a long delay and 20 during
# a busy REPEAT loop of zero-delay steps; prints the median and the maximum.
#   QUORVIN=path (another build), TRIALS=n
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target quorvin quorvin-stop-watch >/dev/null
quorvin=${QUORVIN:-$PWD/build/release/src/app/quorvin}
watch=$PWD/build/release/tests/bench/quorvin-stop-watch
trials=${TRIALS:-20}
unset DISPLAY
source scripts/xsession.sh
start_virtual_display
home=$(mktemp -d)
trap 'rm -rf "$home"; stop_virtual_display' EXIT

# trial <GRepeat> <script line>: one run stopped by Escape; prints the latency in ms.
trial() {
  printf '[MAIN]\r\nFirstRun=0\r\nStartMin=1\r\nGRepeat=%s\r\n' "$1" > "$home/Settings.ini"
  printf '%s\r\n' "$2" "$2" > "$home/bench.qvs"
  QUORVIN_HOME=$home "$quorvin" "$home/bench.qvs" >/dev/null 2>&1 &
  local qpid=$! win="" t1=""
  for _ in $(seq 1 100); do
    win=$(xdotool search --name '^Quorvin v1\.0$' 2>/dev/null | head -n1 || true)
    [[ -n "$win" ]] && xprop -id "$win" WM_STATE 2>/dev/null | grep -q Iconic && break
    sleep 0.05
  done
  sleep "0.$((RANDOM % 4 + 3))"  # a random phase of the program's timers
  "$watch" "$win" > "$home/watch" &
  local wpid=$!
  for _ in $(seq 1 100); do grep -q ready "$home/watch" && break; sleep 0.01; done
  xdotool key Escape
  for _ in $(seq 1 200); do [[ $(wc -l < "$home/watch") -ge 2 ]] && break; sleep 0.05; done
  t1=$(sed -n 2p "$home/watch")
  kill "$wpid" 2>/dev/null || true
  wait "$wpid" 2>/dev/null || true
  kill "$qpid" 2>/dev/null || true
  wait "$qpid" 2>/dev/null || true
  echo "${t1:-none}"
}

summary() { sort -n | awk '{ v[NR] = $1 } END { printf "median %.1f ms, max %.1f ms (%d trials)\n", v[int((NR + 1) / 2)], v[NR], NR }'; }

echo "stop latency, the stop key sent to the run ended:"
echo "  during a 30 s delay:            $(for _ in $(seq 1 "$trials"); do trial 0 'True|||1||-1||-1||No Click||||0||30||0'; done | grep -v none | summary)"
echo "  during a zero-delay REPEAT loop: $(for _ in $(seq 1 "$trials"); do trial 1 'True|||1||-1||-1||No Click||||0||0||0'; done | grep -v none | summary)"
