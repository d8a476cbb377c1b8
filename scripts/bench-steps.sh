#!/usr/bin/env bash
# Playback speed of the real program with its window visible: quorvin started with a script
# of zero-delay "No Click" steps (32,767) and of "Left Click" steps (1,000) at changing
# places, timed by the receiving window from the first to the last event it gets (the X
# server's event times), every place checked in order. Beside it in the same round:
# xdotool's chained moves and clicks (its clicks with their default 100 ms delay, and with
# --delay 0), and xte's batched moves and clicks. Medians (min-max) of 5 rounds
# and the median of the ratios within the rounds.
#   QUORVIN=path, QUORVIN_BASELINE="path..." (other builds beside it), ROUNDS=n,
#   KINDS="moves clicks" (or one of them)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/bench-common.sh
if [[ -z "${QUORVIN:-}" ]]; then
  release_build quorvin quorvin-test-client
  QUORVIN=$PWD/build/release/src/app/quorvin
fi
client=${CLIENT:-$PWD/build/release/tests/x11/client/quorvin-test-client}
[[ -x $client ]] || release_build quorvin-test-client
rounds=${ROUNDS:-5}
bench_display
export QUORVIN_CLIENT_TIMES=1

# The places: right of and below the program's window, which stays at the top left.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
def places(n):
    return [(560 + (i * 37) % 450, 490 + (i * 53) % 270) for i in range(n)]
for name, n, button in (("moves", 32767, "No Click"), ("clicks", 1000, "Left Click")):
    pts = places(n)
    with open(f"{work}/{name}.qvs", "w", newline="") as f:
        for i, (x, y) in enumerate(pts):
            f.write(f"True|||{i + 1}||{x}||{y}||{button}||||0||0||0\r\n")
    with open(f"{work}/{name}.places", "w") as f:
        f.write("".join(f"{x} {y}\n" for x, y in pts))
    with open(f"{work}/{name}.xdotool", "w") as f:
        f.write(" ".join(f"mousemove {x} {y}" + (" click 1" if name == "clicks" else "") for x, y in pts))
    with open(f"{work}/{name}.xdotool0", "w") as f:
        f.write(" ".join(f"mousemove {x} {y}" + (" click --delay 0 1" if name == "clicks" else "") for x, y in pts))
    with open(f"{work}/{name}.xte", "w") as f:
        f.write("".join(f"mousemove {x} {y}\n" + ("mouseclick 1\n" if name == "clicks" else "") for x, y in pts))
PY
printf '[MAIN]\r\nFirstRun=0\r\nWindowLeft=0\r\nWindowTop=0\r\n' > "$work/Settings.ini"

"$client" "bench-receiver" 0 0 1024 768 "$work/events.log" &
receiver=$!
for _ in $(seq 1 100); do grep -q ready "$work/events.log" 2>/dev/null && break; sleep 0.1; done

# run_one <moves|clicks> <command...>: prints steps per second, or MISMATCH.
run_one() {
  local kind=$1; shift
  local n from
  n=$(wc -l < "$work/$kind.places")
  from=$(wc -l < "$work/events.log")
  "$@" >/dev/null 2>&1 &
  local cmd=$!
  local want=motion; [[ $kind == clicks ]] && want="button release"
  # Until every event is there, or nothing more has come for 3 s.
  local size=-1 still=0
  for _ in $(seq 1 2400); do
    [[ $(tail -n +"$((from + 1))" "$work/events.log" | grep -c "^$want ") -ge $n ]] && break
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
kind, n, places = sys.argv[1], int(sys.argv[2]), sys.argv[3]
want = [tuple(map(int, l.split())) for l in open(places)]
lines = [l.split() for l in sys.stdin]
if kind == "moves":
    got = [(int(l[1]), int(l[2]), int(l[3])) for l in lines if l[0] == "motion"]
else:
    got = [(int(l[3]), int(l[4]), int(l[5])) for l in lines if l[:2] == ["button", "release"]]
# Each place arrives, in order (a pointer already there makes no event: none repeats here).
places_got = [(x, y) for x, y, _ in got]
i = 0
for p in places_got:
    if i < len(want) and p == want[i]: i += 1
if i < len(want) or not got:
    print("MISMATCH"); sys.exit()
t = (got[-1][2] - got[0][2]) / 1000.0
print("%.0f" % (n / t if t > 0 else float("inf")))' "$kind" "$n" "$work/$kind.places"
}

quorvin_plays() { QUORVIN_HOME=$work exec "$1" "$work/$2.qvs" /norep; }
xdotool_plays() { exec xargs -a "$work/$1.xdotool" xdotool; }
xdotool_fast_plays() { exec xargs -a "$work/$1.xdotool0" xdotool; }
xte_plays() { exec xte < "$work/$1.xte"; }


echo "steps per second, from the first to the last event at the receiver (server times);"
echo "median (min-max) of $rounds rounds, every place checked in order"
for kind in ${KINDS:-moves clicks}; do
  q=() d=() d0=() x=()
  declare -A b=()
  for _ in $(seq 1 "$rounds"); do
    q+=("$(run_one "$kind" quorvin_plays "$QUORVIN" "$kind")")
    for other in ${QUORVIN_BASELINE:-}; do
      b[$other]+="$(run_one "$kind" quorvin_plays "$other" "$kind") "
    done
    d+=("$(run_one "$kind" xdotool_plays "$kind")")
    [[ $kind == clicks ]] && d0+=("$(run_one "$kind" xdotool_fast_plays "$kind")")
    x+=("$(run_one "$kind" xte_plays "$kind")")
  done
  label="No Click, 32,767"; [[ $kind == clicks ]] && label="Left Click, 1,000"
  echo "$label:"
  echo "  quorvin           $(stats "${q[@]}")"
  for other in ${QUORVIN_BASELINE:-}; do
    echo "  $other"
    # shellcheck disable=SC2086
    echo "                    $(stats ${b[$other]})   quorvin/that $(ratio "${q[*]}" "${b[$other]}")"
  done
  echo "  xdotool           $(stats "${d[@]}")   quorvin/xdotool $(ratio "${q[*]}" "${d[*]}")"
  [[ $kind == clicks ]] && echo "  xdotool, delay 0  $(stats "${d0[@]}")   quorvin/xdotool $(ratio "${q[*]}" "${d0[*]}")"
  echo "  xte               $(stats "${x[@]}")   quorvin/xte $(ratio "${q[*]}" "${x[*]}")"
done
kill "$receiver" 2>/dev/null || true
