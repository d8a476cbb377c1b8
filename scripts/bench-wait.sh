#!/usr/bin/env bash
# Processor time and wake-ups of the real program while nothing happens: its window idle for
# 30 s, and 10 s in the middle of a run's 20-second step delay. Read from the program's own
# /proc entries (time on a processor from schedstat, in nanoseconds; wake-ups as the context
# switches of all its threads), beside a minimal Qt program (a window with a text field)
# idle in the same rounds. Neither the pointer nor a key moves meanwhile.
#   QUORVIN=path, QUORVIN_BASELINE=path (another build beside it), ROUNDS=n, IDLE_SECONDS=n,
#   BINDINGS=n (the program has n hot keys bound to scripts; the baseline, the same build
#   unless given, none: the cost of waiting for hot keys)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/bench-common.sh
if [[ -z "${QUORVIN:-}" ]]; then
  release_build quorvin quorvin-test-textfield
  QUORVIN=$PWD/build/release/src/app/quorvin
fi
peer=$PWD/build/release/tests/x11/client/quorvin-test-textfield
[[ -x $peer ]] || release_build quorvin-test-textfield
rounds=${ROUNDS:-5}
bindings=${BINDINGS:-0}
[[ $bindings -gt 0 && -z "${QUORVIN_BASELINE:-}" ]] && QUORVIN_BASELINE=$QUORVIN
idle=${IDLE_SECONDS:-30}
bench_display

# usage <pid>: a line "thread nanoseconds-on-a-processor context-switches" per thread.
usage() {
  local t
  for t in /proc/"$1"/task/*; do
    read -r run _ < "$t/schedstat" 2>/dev/null || continue
    echo "${t##*/} $run $(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status" 2>/dev/null)"
  done
}

# measure <seconds> <pid...>: per pid, "percent-of-a-core wake-ups-per-second" over the span,
# summed over its threads (a thread that ended meanwhile is left out, one that began counts
# from its start).
measure() {
  local seconds=$1; shift
  local p
  for p in "$@"; do usage "$p" > "$work/before.$p"; done
  sleep "$seconds"
  for p in "$@"; do
    usage "$p" | python3 -c 'import sys
before = {l.split()[0]: l.split()[1:] for l in open(sys.argv[1]) if len(l.split()) == 3}
ns = switches = 0
for l in sys.stdin:
    f = l.split()
    if len(f) != 3: continue
    a = before.get(f[0], ["0", "0"])
    ns += int(f[1]) - int(a[0]); switches += int(f[2]) - int(a[1])
s = float(sys.argv[2])
print("%.4f %.2f" % (ns / 1e9 / s * 100, switches / s))' "$work/before.$p" "$seconds"
  done
}

# start_program <folder> <binary> [script] [bindings]: starts the program with its own data
# folder and that many hot keys (Ctrl+Alt+Shift+F1, ...) bound to a script.
start_program() {
  mkdir -p "$1"
  printf '[MAIN]\r\nFirstRun=0\r\nWindowLeft=0\r\nWindowTop=0\r\n' > "$1/Settings.ini"
  if [[ ${4:-0} -gt 0 ]]; then
    printf '[HOTKEYS]\r\n' >> "$1/Settings.ini"
    for k in $(seq 1 "$4"); do
      printf 'Key%d=Ctrl+Alt+Shift+F%d|passes=1|%s\r\n' "$k" "$k" "$work/wait.qvs" >> "$1/Settings.ini"
    done
  fi
  QUORVIN_HOME=$1 "$2" ${3:+"$3"} >/dev/null 2>&1 &
  echo $!
}

printf 'True|||1||-1||-1||No Click||||0||20||0\r\n' > "$work/wait.qvs"
declare -A cpu wake
for r in $(seq 1 "$rounds"); do
  "$peer" bench-peer "$work/peer.txt" > /dev/null 2>&1 &
  peer_pid=$!
  pids=("$(start_program "$work/q$r" "$QUORVIN" "" "$bindings")")
  [[ -n "${QUORVIN_BASELINE:-}" ]] && pids+=("$(start_program "$work/b$r" "$QUORVIN_BASELINE")")
  sleep 4  # the windows are up and settled
  read -r -a names <<< "quorvin${QUORVIN_BASELINE:+ baseline} peer"
  i=0
  while read -r c w; do
    cpu[idle,${names[$i]}]+="$c "; wake[idle,${names[$i]}]+="$w "; i=$((i + 1))
  done < <(measure "$idle" "${pids[@]}" "$peer_pid")
  kill "${pids[@]}" 2>/dev/null || true
  wait "${pids[@]}" 2>/dev/null || true

  # A run's step delay: 10 s from its third second on.
  pids=("$(start_program "$work/w$r" "$QUORVIN" "$work/wait.qvs" "$bindings")")
  [[ -n "${QUORVIN_BASELINE:-}" ]] && pids+=("$(start_program "$work/v$r" "$QUORVIN_BASELINE" "$work/wait.qvs")")
  sleep 5
  i=0
  while read -r c w; do
    cpu[wait,${names[$i]}]+="$c "; wake[wait,${names[$i]}]+="$w "; i=$((i + 1))
  done < <(measure 10 "${pids[@]}" "$peer_pid")
  kill "${pids[@]}" "$peer_pid" 2>/dev/null || true
  wait "${pids[@]}" "$peer_pid" 2>/dev/null || true
done

# figure <values>: "median (min-max)" with the given number of decimals.
figure() {
  python3 -c 'import sys, statistics
v = [float(x) for x in sys.argv[2].split()]
f = "%%.%sf" % sys.argv[1]
print((f + " (" + f + "-" + f + ")") % (statistics.median(v), min(v), max(v)))' "$1" "$2"
}
echo "processor use (percent of one core) and wake-ups per second; median (min-max) of $rounds rounds"
for what in idle wait; do
  [[ $what == idle ]] && echo "window idle, $idle s:" || echo "10 s of a run's step delay (the peer idle beside it):"
  for n in "${names[@]}"; do
    printf '  %-9s %s %%   %s wake-ups/s\n' "$n" "$(figure 4 "${cpu[$what,$n]}")" "$(figure 1 "${wake[$what,$n]}")"
  done
done
