#!/usr/bin/env bash
# The real program beside other programs on the X server, in two parts.
#  Others' typing: a raw XTest client (quorvin-raw-typist, every key in one batch: the
#  fastest any client types) types 10,000 characters into an xterm running a receiver that
#  notes the first and the last byte; alone, beside quorvin's idle window, and beside quorvin
#  in a run's 20-second step delay (the program hears every key, other programs' XTest keys
#  too, and takes none), and beside a plain client that reads every raw key and motion event
#  as it comes (xinput test-xi2 --root: what hearing every key costs); the same with xdotool
#  typing with no delay, and with its default 12 ms per key (500 characters). Checked byte
#  for byte; the ratios are to "alone" within the same round, median (min-max).
#  Key latency: keys spaced as a user types them, from the X server making the key event to
#  the receiving client reading it (the server's clock, 1 ms steps, against the client's
#  reading of the same clock): quorvin playing 50 steps that each type one key (a typed text
#  starts 0.2 s after its step begins, so its keys come about 205 ms apart), xdotool with
#  --delay 200, and the raw client with a 200 ms spacing. Median and 99th percentile.
# Medians (min-max) of the rounds.
#   QUORVIN=path, QUORVIN_BASELINE=path (another build beside it), ROUNDS=n,
#   PARTS="others latency" (or one of them), TYPISTS="raw xdotool xdotool12" (or some)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/bench-common.sh
if [[ -z "${QUORVIN:-}" ]]; then
  release_build quorvin quorvin-raw-typist quorvin-test-client
  QUORVIN=$PWD/build/release/src/app/quorvin
fi
typist=$PWD/build/release/tests/bench/quorvin-raw-typist
client=$PWD/build/release/tests/x11/client/quorvin-test-client
[[ -x $typist && -x $client ]] || release_build quorvin-raw-typist quorvin-test-client
rounds=${ROUNDS:-5}
bench_display
export LC_ALL=C.UTF-8

python3 -c 'import sys
base = "the quick brown fox jumps over the lazy dog 0123456789 "
open(sys.argv[1], "w").write((base * 200)[:10000])
open(sys.argv[1] + "12", "w").write((base * 200)[:500])' "$work/text"


# typed_by_others <raw|xdotool|xdotool12>: characters per second of the raw client, xdotool
# with no delay or xdotool with its default delay, into a fresh xterm, or MISMATCH.
typed_by_others() {
  local out=$work/r.$RANDOM
  local term text=$work/text
  [[ $1 == xdotool12 ]] && text=$work/text12
  local size
  size=$(stat -c %s "$text")
  open_receiver "$out" "$size"
  case $1 in
    xdotool) xdotool type --delay 0 --file "$text" ;;
    xdotool12) xdotool type --file "$text" ;;
    *) "$typist" "$text" ;;
  esac
  for _ in $(seq 1 600); do [[ -f $out.time ]] && break; sleep 0.05; done
  kill "$term" 2>/dev/null || true
  wait "$term" 2>/dev/null || true
  if [[ -f $out.time ]] && cmp -s "$out.data" "$text"; then
    awk -v t="$(cat "$out.time")" -v n="$size" 'BEGIN { printf "%.1f\n", n / (t > 0 ? t : 1e-6) }'
  else
    echo MISMATCH
  fi
}

# beside <binary> <script or ""> : starts the program with a data folder of its own.
beside() {
  local home=$work/h.$RANDOM
  mkdir -p "$home"
  printf '[MAIN]\r\nFirstRun=0\r\nWindowLeft=0\r\nWindowTop=0\r\n' > "$home/Settings.ini"
  QUORVIN_HOME=$home "$1" ${2:+"$2"} >/dev/null 2>&1 &
  other=$!
  sleep 3
}
stop_beside() { kill "$other" 2>/dev/null || true; wait "$other" 2>/dev/null || true; }

printf 'True|||1||-1||-1||No Click||||0||20||0\r\n' > "$work/wait.qvs"
# A plain client listening to every key's and move's raw event, reading them as they come.
raw_listener() { xinput test-xi2 --root >/dev/null 2>&1 & other=$!; sleep 1; }
parts=${PARTS:-others latency}
for typist_kind in ${TYPISTS:-raw xdotool xdotool12}; do
  [[ $parts == *others* ]] || break
  alone=() idle=() waiting=() listener=() base_idle=()
  for _ in $(seq 1 "$rounds"); do
    alone+=("$(typed_by_others $typist_kind)")
    beside "$QUORVIN" ""; idle+=("$(typed_by_others $typist_kind)"); stop_beside
    beside "$QUORVIN" "$work/wait.qvs"; waiting+=("$(typed_by_others $typist_kind)"); stop_beside
    raw_listener; listener+=("$(typed_by_others $typist_kind)"); stop_beside
    if [[ -n "${QUORVIN_BASELINE:-}" ]]; then
      beside "$QUORVIN_BASELINE" ""; base_idle+=("$(typed_by_others $typist_kind)"); stop_beside
    fi
  done
  case $typist_kind in
    raw) echo "a raw XTest client's typing (one batch), characters per second at the receiver; median (min-max) of $rounds rounds" ;;
    xdotool) echo "xdotool type --delay 0, characters per second at the receiver:" ;;
    xdotool12) echo "xdotool type (its default 12 ms per key), 500 characters, characters per second at the receiver:" ;;
  esac
  echo "  alone                        $(stats "${alone[@]}")"
  echo "  beside quorvin, idle         $(stats "${idle[@]}")   /alone $(ratio "${idle[*]}" "${alone[*]}")"
  echo "  beside quorvin, in a wait    $(stats "${waiting[@]}")   /alone $(ratio "${waiting[*]}" "${alone[*]}")"
  echo "  beside a raw-event listener  $(stats "${listener[@]}")   /alone $(ratio "${listener[*]}" "${alone[*]}")"
  [[ -n "${QUORVIN_BASELINE:-}" ]] && echo "  beside the baseline, idle    $(stats "${base_idle[@]}")   /alone $(ratio "${base_idle[*]}" "${alone[*]}")"
done

# Key latency. The receiver logs each key with the server's time and its own reading time.
export QUORVIN_CLIENT_TIMES=1
keys=50
python3 -c 'import sys
open(sys.argv[1], "w", newline="").write("True|||0||-1||-1||No Click||%winfoc bench-keys||0||0.3||0\r\n" + "".join(
    "True|||%d||-1||-1||No Click||%s||0||0.005||0\r\n" % (i + 1, "abcdefghij"[i % 10])
    for i in range(int(sys.argv[2]))))' "$work/keys.qvs" "$keys"
python3 -c 'import sys; open(sys.argv[1], "w").write(("abcdefghij" * 100)[:int(sys.argv[2])])' \
  "$work/keys.txt" "$keys"
keys_home=$work/keys-home
mkdir -p "$keys_home"
printf '[MAIN]\r\nFirstRun=0\r\nStartMin=1\r\n' > "$keys_home/Settings.ini"

# latency <command...>: "median p99" in ms of the keys the receiver got, or MISMATCH.
latency() {
  local log=$work/keys.$RANDOM.log
  "$client" bench-keys 300 200 400 300 "$log" &
  local recv=$!
  local win
  win=$(wait_window '^bench-keys$')
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  sleep 0.3
  "$@" >/dev/null 2>&1 &
  local cmd=$!
  # Until every key is up again: a sender killed between a press and its release would
  # leave the key down for the next one.
  for _ in $(seq 1 300); do
    [[ $(grep -c '^key release' "$log") -ge $keys ]] && break
    sleep 0.05
  done
  kill "$cmd" "$recv" 2>/dev/null || true
  wait "$cmd" "$recv" 2>/dev/null || true
  python3 - "$log" "$work/keys.txt" <<'PY'
import sys
lines = [l.split() for l in open(sys.argv[1]) if l.startswith("key press")]
want = open(sys.argv[2]).read()
got = "".join(l[2] for l in lines)
if got != want:
    print("MISMATCH MISMATCH"); sys.exit()
lat = sorted(float(l[5]) - int(l[4]) for l in lines)
print("%.3f %.3f" % (lat[len(lat) // 2], lat[min(len(lat) - 1, int(len(lat) * 0.99))]))
PY
}
quorvin_keys() { QUORVIN_HOME=$keys_home exec "$QUORVIN" "$work/keys.qvs" /norep; }
xdotool_keys() { exec xdotool type --delay 200 --file "$work/keys.txt"; }
[[ $parts == *latency* ]] || exit 0
q50=() q99=() d50=() d99=() r50=() r99=()
for _ in $(seq 1 "$rounds"); do
  read -r a b < <(latency quorvin_keys); q50+=("$a"); q99+=("$b")
  read -r a b < <(latency xdotool_keys); d50+=("$a"); d99+=("$b")
  read -r a b < <(latency "$typist" "$work/keys.txt" 200); r50+=("$a"); r99+=("$b")
done
# ms figures: the stats helper prints whole numbers, so they are shown in microseconds.
us() { for v in "$@"; do [[ $v == MISMATCH ]] && echo MISMATCH || awk -v v="$v" 'BEGIN { printf "%.0f\n", v * 1000 }'; done; }
echo "key latency, server event to client read, microseconds (1 ms clock steps); $keys keys about 200 ms apart"
echo "  quorvin      median $(stats $(us "${q50[@]}"))   p99 $(stats $(us "${q99[@]}"))"
echo "  xdotool      median $(stats $(us "${d50[@]}"))   p99 $(stats $(us "${d99[@]}"))"
echo "  raw XTest    median $(stats $(us "${r50[@]}"))   p99 $(stats $(us "${r99[@]}"))"
