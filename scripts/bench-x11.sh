#!/usr/bin/env bash
# Typing and pointer speed of the x11 back end, side by side with xdotool and xte on the same
# private Xvfb display and the same receiving window (an xterm running cat into a file,
# checked byte for byte afterwards). Prints medians of 3 runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/bench-common.sh
for p in xterm xautomation; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    { [[ $(id -u) -eq 0 ]] && apt-get install -y -q "$p" >/dev/null || sudo apt-get install -y -q "$p" >/dev/null; }
done
release_build quorvin-type-probe quorvin-latency-probe
probe=$PWD/build/release/tests/bench/quorvin-type-probe
bench_display

# 10,000 characters: letters of both cases, digits, blanks and punctuation.
python3 - "$work/text" <<'PY'
import sys
base = "The Quick Brown Fox Jumps Over The Lazy Dog, 0123456789 times. "
text = (base * 200)[:10000]
open(sys.argv[1], "w").write(text)
PY

now() { date +%s.%N; }

# type_into <name> <command...>: types into a fresh xterm; prints characters per second.
type_into() {
  shift
  local out=$work/out.$RANDOM
  xterm -title bench-target -e sh -c "stty -echo -icanon; exec cat > $out" &
  local term=$!
  local win
  win=$(wait_window '^bench-target$')
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  sleep 0.5
  local t0 t1
  t0=$(now)
  "$@" >/dev/null
  for _ in $(seq 1 600); do
    [[ -f $out && $(stat -c %s "$out") -ge 10000 ]] && break
    sleep 0.05
  done
  t1=$(now)
  kill "$term" 2>/dev/null || true
  wait "$term" 2>/dev/null || true
  if cmp -s "$out" "$work/text"; then
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.0f\n", 10000 / (b - a) }'
  else
    echo "MISMATCH($(stat -c %s "$out" 2>/dev/null || echo 0) bytes)"
  fi
}

# xte drops blanks at the end of a "str" line: blanks go as keys of their own.
xte_text() { sed 's/ /\n /g' "$work/text" | awk '{ if (substr($0,1,1) == " ") { print "key space"; $0 = substr($0,2) } if (length($0)) print "str " $0 }' | xte; }
xdotool_text() { xdotool type --delay 0 --file "$work/text"; }

median3() { sort -n | sed -n 2p; }
echo "characters per second, median of 3 (10,000 characters, checked byte for byte):"
echo "  quorvin:              $(for _ in 1 2 3; do type_into q "$probe" type "$work/text"; done | median3)"
echo "  xdotool --delay 0:    $(for _ in 1 2 3; do type_into d xdotool_text; done | median3)"
echo "  xte (batched stdin):  $(for _ in 1 2 3; do type_into x xte_text; done | median3)"

moves=10000
rate() { awk -v n="$moves" -v a="$1" -v b="$2" 'BEGIN { printf "%.0f\n", n / (b - a) }'; }
xdotool_moves() {
  local args=()
  for i in $(seq 1 $moves); do args+=(mousemove $((i * 7 % 1000)) $((i * 3 % 700))); done
  local t0; t0=$(now); xdotool "${args[@]}"; rate "$t0" "$(now)"
}
xte_moves() {
  local cmds=$work/moves
  for i in $(seq 1 $moves); do echo "mousemove $((i * 7 % 1000)) $((i * 3 % 700))"; done > "$cmds"
  local t0; t0=$(now); xte < "$cmds"; rate "$t0" "$(now)"
}
echo "pointer moves per second, median of 3 ($moves moves):"
echo "  quorvin:              $(for _ in 1 2 3; do "$probe" move $moves; done | median3)"
echo "  xdotool (chained):    $(for _ in 1 2 3; do xdotool_moves; done | median3)"
echo "  xte (batched stdin):  $(for _ in 1 2 3; do xte_moves; done | median3)"
echo "median latency from a synthesized key to its arrival at a client, microseconds:"
echo "  quorvin:              $(build/release/tests/bench/quorvin-latency-probe)"
