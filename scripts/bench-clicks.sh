#!/usr/bin/env bash
# Clicks at full speed, each whole at its place: 1,000 zero-delay "Left Click" steps at
# alternating places into the test client's window under openbox (whose click-to-focus
# grab holds the pointer at every press), played by the window (a script on its command
# line: START) and by quorvin-play, beside xdotool's chained moves and clicks (with --delay 0
# and with its default). A round is exact when the window got every press and every
# release, in order, each at its click's place; the rate is clicks per second from the first
# to the last button event (the X server's event times). Medians (min-max) of the rounds.
# The first wrong event of a round that was not exact is shown under it.
#   QUORVIN=path (the window), QUORVIN_PLAY=path, ROUNDS=n (10), DEFAULT_ROUNDS=n (2: the
#   rounds that xdotool with its default delay, 100 s for 1,000 clicks, plays too)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/bench-common.sh
if [[ -z "${QUORVIN:-}" ]]; then
  release_build quorvin quorvin-play quorvin-test-client
  QUORVIN=$PWD/build/release/src/app/quorvin
fi
player=${QUORVIN_PLAY:-$(dirname "$QUORVIN")/quorvin-play}
client=${CLIENT:-$PWD/build/release/tests/x11/client/quorvin-test-client}
[[ -x $client ]] || release_build quorvin-test-client
rounds=${ROUNDS:-10}
bench_display
export QUORVIN_CLIENT_TIMES=1

# Right of and below the program's window, which stays at the top left; no place twice in a
# row, so that every click needs a move.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
pts = [(560 + (i * 37) % 450, 490 + (i * 53) % 270) for i in range(1000)]
with open(f"{work}/clicks.qvs", "w", newline="") as f:
    for i, (x, y) in enumerate(pts):
        f.write(f"True|||{i + 1}||{x}||{y}||Left Click||||0||0||0\r\n")
with open(f"{work}/clicks.places", "w") as f:
    f.write("".join(f"{x} {y}\n" for x, y in pts))
for name, click in (("xdotool", "click 1"), ("xdotool0", "click --delay 0 1")):
    with open(f"{work}/clicks.{name}", "w") as f:
        f.write(" ".join(f"mousemove {x} {y} {click}" for x, y in pts))
PY
printf '[MAIN]\r\nFirstRun=0\r\nWindowLeft=0\r\nWindowTop=0\r\n' > "$work/Settings.ini"

"$client" "bench-receiver" 0 0 1024 768 "$work/events.log" &
receiver=$!
for _ in $(seq 1 100); do grep -q ready "$work/events.log" 2>/dev/null && break; sleep 0.1; done

# run_one <command...>: prints the clicks per second and "exact" or "wrong" (and the first
# wrong event on standard error).
run_one() {
  local n from
  n=$(wc -l < "$work/clicks.places")
  from=$(wc -l < "$work/events.log")
  "$@" >/dev/null 2>&1 &
  local cmd=$!
  # Until every release is there, or nothing more has come for 3 s.
  local size=-1 still=0
  for _ in $(seq 1 4800); do
    [[ $(tail -n +"$((from + 1))" "$work/events.log" | grep -c '^button release ') -ge $n ]] && break
    if [[ $(stat -c %s "$work/events.log") == "$size" ]]; then
      still=$((still + 1)); [[ $still -ge 60 ]] && break
    else
      size=$(stat -c %s "$work/events.log"); still=0
    fi
    sleep 0.05
  done
  sleep 0.2
  kill "$cmd" 2>/dev/null || true
  wait "$cmd" 2>/dev/null || true
  tail -n +"$((from + 1))" "$work/events.log" | python3 -c '
import sys
places = [tuple(map(int, l.split())) for l in open(sys.argv[1])]
got = [l.split() for l in sys.stdin if l.startswith("button ")]
want = []
for x, y in places:
    want += [("press", 1, x, y), ("release", 1, x, y)]
have = [(l[1], int(l[2]), int(l[3]), int(l[4])) for l in got]
verdict = "exact"
if have != want:
    verdict = "wrong"
    i = next((i for i, (a, b) in enumerate(zip(have, want)) if a != b), min(len(have), len(want)))
    print("    event %d of %d is %s, wanted %s" % (i + 1, len(want),
          have[i] if i < len(have) else "missing", want[i] if i < len(want) else "none"),
          file=sys.stderr)
t = (int(got[-1][5]) - int(got[0][5])) / 1000.0 if len(got) > 1 else 0
print("%.0f %s" % (len(got) / 2 / t if t > 0 else 0, verdict))' "$work/clicks.places"
}

window_plays() { QUORVIN_HOME=$work exec "$QUORVIN" "$work/clicks.qvs" /norep; }
player_plays() { exec "$player" --quiet "$work/clicks.qvs"; }
xdotool_plays() { exec xargs -a "$work/clicks.$1" xdotool; }

echo "Left Click, 1,000 at alternating places, $rounds rounds: clicks per second from the"
echo "first to the last button event (server times), median (min-max); a round counts as"
echo "exact when every press and release arrived in order, each at its place"
w=() p=() d=() d0=()
for r in $(seq 1 "$rounds"); do
  w+=("$(run_one window_plays)")
  p+=("$(run_one player_plays)")
  d0+=("$(run_one xdotool_plays xdotool0)")
  [[ $r -le ${DEFAULT_ROUNDS:-2} ]] && d+=("$(run_one xdotool_plays xdotool)")
  echo "  round $r: window ${w[-1]}, quorvin-play ${p[-1]}, xdotool --delay 0 ${d0[-1]}," \
    "xdotool ${d[$((r - 1))]:--}"
done
# summary <rounds...>: "median (min-max) clicks/s, k of n rounds exact".
summary() {
  printf '%s\n' "$@" | python3 -c '
import sys, statistics
v = [l.split() for l in sys.stdin if l.strip()]
r = [float(x[0]) for x in v]
if not r: print("     - (not played)"); sys.exit()
print("%6.0f (%.0f-%.0f) clicks/s, %d of %d rounds exact" % (statistics.median(r), min(r),
      max(r), sum(x[1] == "exact" for x in v), len(v)))'
}
# over <rounds...> -- <rounds...>: the median of the ratios of the rates within the rounds.
over() {
  printf '%s\n' "$@" | python3 -c '
import sys, statistics
a, b = sys.stdin.read().split("--\n")
r = [float(x.split()[0]) / float(y.split()[0]) for x, y in zip(a.splitlines(), b.splitlines())
     if float(y.split()[0]) > 0]
print("%.2fx" % statistics.median(r) if r else "-")'
}
echo "  quorvin (window)   $(summary "${w[@]}")"
echo "  quorvin-play       $(summary "${p[@]}")"
echo "  xdotool, delay 0   $(summary "${d0[@]}")   window/xdotool $(over "${w[@]}" -- "${d0[@]}")"
echo "  xdotool, default   $(summary "${d[@]}")   window/xdotool $(over "${w[@]}" -- "${d[@]}")"
kill "$receiver" 2>/dev/null || true
