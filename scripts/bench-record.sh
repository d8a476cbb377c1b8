#!/usr/bin/env bash
# Recording latency and throughput of the real program: while it records, the benchmark sends
# pointer moves and key taps through XTest, first SPACED ones 5 ms apart (the delay from
# sending each to its hand-over to the recorder: median and 99th percentile), then a burst of
# BURST back to back (all of them must reach the recorder, in order, and the typed letters
# must end up in the recorded step). A plain RECORD client, the peer, receives the same events
# in the same run. Hand-over times come from the program's QUORVIN_CAPTURE_TRACE file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target quorvin quorvin-capture-bench \
  quorvin-test-client >/dev/null
quorvin=$PWD/build/release/src/app/quorvin
bench=$PWD/build/release/tests/bench/quorvin-capture-bench
client=$PWD/build/release/tests/x11/client/quorvin-test-client
spaced=${SPACED:-600}
burst=${BURST:-10000}
unset DISPLAY
source scripts/xsession.sh
start_virtual_display
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"; stop_virtual_display' EXIT

window() {
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 && return 0
    sleep 0.1
  done
  return 1
}

"$client" "Bench Target" 520 100 400 400 "$home/client.log" &
target=$(window '^Bench Target$')
printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
QUORVIN_HOME=$home QUORVIN_CAPTURE_TRACE=$home/trace "$quorvin" >/dev/null 2>&1 &
qpid=$!
win=$(window '^Quorvin v1\.0$')
sleep 1
eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print "wx=" $4}
  /Absolute upper-left Y/ {print "wy=" $4} /Width/ {print "ww=" $2} /Height/ {print "wh=" $2}')"
xdotool mousemove $((wx + ww * 81 / 100)) $((wy + wh - 46)) click 1  # RECORD
sleep 1
xdotool key Return
sleep 0.5
xdotool windowactivate --sync "$target" >/dev/null 2>&1 || true
total=$((spaced + burst))
"$bench" peer "$home/peer" "$total" > "$home/peer.out" &
ppid=$!
for _ in $(seq 1 50); do grep -q ready "$home/peer.out" 2>/dev/null && break; sleep 0.1; done
"$bench" send "$home/sent" "$spaced" "$burst"
for _ in $(seq 1 300); do
  [[ -s "$home/peer" && $(wc -l < "$home/trace") -ge $total ]] && break
  sleep 0.1
done
kill "$ppid" 2>/dev/null || true
xdotool key Escape
sleep 1
xdotool key Return
sleep 0.5
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool key alt+F4
for _ in $(seq 1 100); do kill -0 "$qpid" 2>/dev/null || break; sleep 0.1; done

# The peer once more on its own: in the run above the program's round trips flush the
# server's recorded data for every RECORD client, the peer's too.
"$bench" peer "$home/peer-alone" "$spaced" > "$home/peer.out" &
ppid=$!
for _ in $(seq 1 50); do grep -q ready "$home/peer.out" 2>/dev/null && break; sleep 0.1; done
"$bench" send "$home/sent-alone" "$spaced" 0
for _ in $(seq 1 100); do [[ -s "$home/peer-alone" ]] && break; sleep 0.1; done
kill "$ppid" 2>/dev/null || true

echo "capture of $spaced spaced and $burst burst events (moves and key taps), sent with XTest:"
"$bench" report "$home/sent" "$spaced" "$home/trace" "$home/peer" |
  sed "s|$home/trace|quorvin (hand-over to the recorder)|; s|$home/peer|peer beside it (plain RECORD client)|"
"$bench" report "$home/sent-alone" "$spaced" "$home/peer-alone" |
  sed "s|$home/peer-alone|peer alone, no quorvin running|"
letters=$(awk '$2 == 5' "$home/sent" | wc -l)
expected=$(for ((i = 0; i < letters; i++)); do printf "\\x$(printf %x $((97 + i % 26)))"; done)
recorded=$(tr -d '\r' < "$home/Data.dat" | awk -F'[|][|]' 'length($6) > 100 {print $6}')
[[ -n "${KEEP:-}" ]] && cp "$home/Data.dat" "$home/sent" "$home/trace" "$home/peer" "$KEEP"
if [[ "$recorded" == "$expected" ]]; then
  echo "  the recorded step holds all $letters typed letters, in order"
else
  echo "  the recorded step's text differs: ${#recorded} characters for $letters letters"
fi
