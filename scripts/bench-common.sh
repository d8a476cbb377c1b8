#!/usr/bin/env bash
# Shared by the benchmarks that time the real program beside its peers. Meant to be sourced.

# wait_window <title regex>: prints the id of the first visible window so titled (up to 10 s).
wait_window() {
  local win=""
  for _ in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [[ -n "$win" ]] && break
    sleep 0.1
  done
  echo "$win"
}

# stats <values...>: "median (min-max)" of the figures, counting the rounds that were not
# exact (MISMATCH) apart.
stats() {
  printf '%s\n' "$@" | python3 -c '
import sys, statistics
v = [x.strip() for x in sys.stdin if x.strip()]
n = [float(x) for x in v if x != "MISMATCH"]
bad = len(v) - len(n)
s = "%7.0f (%.0f-%.0f)" % (statistics.median(n), min(n), max(n)) if n else "      -"
print(s + ("  %d of %d not exact" % (bad, len(v)) if bad else "  exact"))'
}

# ratio "a1 a2 ..." "b1 b2 ...": the median (min-max) of the ratios a/b within the same
# rounds.
ratio() {
  python3 -c '
import sys, statistics
a, b = sys.argv[1].split(), sys.argv[2].split()
r = [float(x) / float(y) for x, y in zip(a, b) if "MISMATCH" not in (x, y)]
print("%.2fx (%.2f-%.2f)" % (statistics.median(r), min(r), max(r)) if r else "-")' "$1" "$2"
}

# release_build <target...>: builds the targets in the release build folder.
release_build() {
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target "$@" >/dev/null
}

# bench_display: a private virtual display with openbox, and $work, a scratch folder; both
# go when the benchmark ends.
bench_display() {
  unset DISPLAY
  source scripts/xsession.sh
  start_virtual_display
  work=$(mktemp -d)
  trap 'rm -rf "$work"; stop_virtual_display' EXIT
}

# open_receiver <out> <bytes>: an xterm titled bench-target running, in raw mode, a receiver
# that keeps the bytes arriving in <out>.data and the time from the first to the last in
# <out>.time, ending after <bytes> (or a ^D); focused. Sets $term to the xterm's pid.
open_receiver() {
  [[ -f $work/recv.py ]] || write_byte_receiver "$work/recv.py"
  xterm -T bench-target -u8 -e sh -c "stty raw -echo; exec python3 $work/recv.py $1 $2" 2>/dev/null &
  term=$!
  local win
  win=$(wait_window '^bench-target$')
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  sleep 0.3
}

write_byte_receiver() {
  cat > "$1" <<'PY'
import os, sys, time
out, expected = sys.argv[1], int(sys.argv[2])
data, first = b"", None
while len(data) < expected:
    chunk = os.read(0, 65536)
    if not chunk: break
    if first is None: first = time.monotonic()
    data += chunk
    last = time.monotonic()
    if data[-1:] == b"\x04": break
open(out + ".data", "wb").write(data)
open(out + ".time", "w").write("%.6f" % (last - first))
PY
}
