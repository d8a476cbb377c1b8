#!/usr/bin/env bash
# Typing speed of the real program on the user's own layout: quorvin started with a one-step
# script types a text into an xterm whose receiver notes the time of the first and of the
# last byte; beside it, in the same round, xdotool types the same text (delay 0, and its
# default delay of 12 ms on a 300-character text). Layouts us, de, fr and us+de, and a mixed
# Unicode text on us; every result is checked byte for byte. On us, the ASCII text is also
# typed by xte (batched commands) and by a raw XTest client sending every key in one batch
# (quorvin-raw-typist, the limit). Prints the median, minimum and maximum of 5 rounds, and
# quorvin's median ratio to each peer within the rounds.
#   QUORVIN=path       the program to time (default: a release build of this tree)
#   QUORVIN_BASELINE=path  another build timed beside it on the same texts (an older one)
#   ROUNDS=n           rounds (default 5); CASES="layout:text ..." to run only some;
#   SKIP_XDOTOOL=1     quorvin (and the baseline) only
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/bench-common.sh
if [[ -z "${QUORVIN:-}" ]]; then
  release_build quorvin quorvin-raw-typist
  QUORVIN=$PWD/build/release/src/app/quorvin
fi
typist=$PWD/build/release/tests/bench/quorvin-raw-typist
[[ -x $typist ]] || release_build quorvin-raw-typist
rounds=${ROUNDS:-5}
bench_display
export LC_ALL=C.UTF-8
printf '[MAIN]\r\nFirstRun=0\r\n' > "$work/Settings.ini"

# The texts: for each, what quorvin's step holds, what xdotool types, what arrives.
python3 - "$work" <<'PY'
import sys, os
work = sys.argv[1]
ascii_base = "The Quick Brown Fox, 0123456789 jumps (5% of 100$) over [the] {lazy} dog; a/b=c? <@#&*> _-+~|\\'\"`^!"
ascii = (ascii_base * 120)[:9990]
# Enter keys among them: "%r$r" for quorvin, a line feed for xdotool, CR at the receiver.
parts = [ascii[i:i + 999] for i in range(0, len(ascii), 999)]
# xdotool types a line feed as the Linefeed key, which the terminal passes on as LF.
def write(name, quorvin, xdotool, arrives, xdotool_arrives=None):
    for suffix, data in (("q", quorvin), ("x", xdotool), ("out", arrives),
                         ("xout", xdotool_arrives or arrives)):
        open(os.path.join(work, name + "." + suffix), "wb").write(data.encode("utf-8"))
write("ascii", "%r$r".join(parts), "\n".join(parts), "\r".join(parts), "\n".join(parts))
# xte: blanks and Enter as keys of their own (a "str" line loses its trailing blanks).
xte = []
for line in "\n".join(parts).split("\n"):
    for i, word in enumerate(line.split(" ")):
        if i: xte.append("key space")
        if word: xte.append("str " + word)
    xte.append("key Return")
open(os.path.join(work, "ascii.xte"), "w").write("\n".join(xte[:-1]) + "\n")
short = ascii[:300]
write("short", short, short, short)
uni_base = "Grüße, café – naïve Ærø £¥§ Łódź Čeština Ελληνικά ΣΩ Кириллица ЖЯ 日本語の文字 😀 "
uni = (uni_base * 40)[:1999] + "!"
write("unicode", uni, uni, uni)
write("unishort", uni[:299] + "!", uni[:299] + "!", uni[:299] + "!")
PY


# run_one <expected: out|xout> <text> <command...>: prints characters per second, or
# "MISMATCH".
run_one() {
  local arrives=$1 text=$2; shift 2
  local out=$work/r.$RANDOM expected chars
  expected=$(stat -c %s "$work/$text.$arrives")
  chars=$(python3 -c 'import sys; print(len(open(sys.argv[1], encoding="utf-8").read()))' "$work/$text.$arrives")
  local term
  open_receiver "$out" "$expected"
  "$@" &
  local cmd=$!
  for _ in $(seq 1 1200); do
    [[ -f $out.time ]] && break
    sleep 0.05
  done
  kill "$cmd" "$term" 2>/dev/null || true
  wait "$cmd" "$term" 2>/dev/null || true
  if [[ -f $out.time ]] && cmp -s "$out.data" "$work/$text.$arrives"; then
    awk -v n="$chars" -v t="$(cat "$out.time")" 'BEGIN { printf "%.0f\n", n / (t > 0 ? t : 1e-6) }'
  else
    echo "MISMATCH"
  fi
}

quorvin_types() {  # quorvin_types <binary> <text>
  { printf 'True|||1||-1||-1||No Click||%%winfoc bench-target||0||0.3||0\r\n'
    printf 'True|||2||-1||-1||No Click||%s||0||0||0\r\n' "$(cat "$work/$2.q")"; } > "$work/play.qvs"
  QUORVIN_HOME=$work exec "$1" "$work/play.qvs" /norep
}
xdotool_types() { exec xdotool type --delay "$1" --file "$work/$2.x"; }
xte_types() { exec xte < "$work/$1.xte"; }
raw_types() { exec "$typist" "$work/$1.x"; }

# stats <values...>: "median (min-max)", counting mismatches apart.

echo "characters per second from the first to the last byte at the receiver;"
echo "median (min-max) of $rounds rounds, each checked byte for byte"
for case in ${CASES:-us:ascii de:ascii fr:ascii us,de:ascii us:unicode}; do
  layout=${case%%:*} text=${case#*:}
  setxkbmap -layout "$layout"
  q=() b=() d0=() d12=() xt=() raw=()
  peers_too=""; [[ $layout == us && $text == ascii ]] && peers_too=1
  for _ in $(seq 1 "$rounds"); do
    q+=("$(run_one out "$text" quorvin_types "$QUORVIN" "$text")")
    [[ -n "${QUORVIN_BASELINE:-}" ]] && b+=("$(run_one out "$text" quorvin_types "$QUORVIN_BASELINE" "$text")")
    [[ -n "${SKIP_XDOTOOL:-}" ]] && continue
    d0+=("$(run_one xout "$text" xdotool_types 0 "$text")")
    short=short; [[ $text == unicode ]] && short=unishort
    d12+=("$(run_one xout "$short" xdotool_types 12 "$short")")
    [[ -z $peers_too ]] && continue
    xt+=("$(run_one out "$text" xte_types "$text")")
    raw+=("$(run_one out "$text" raw_types "$text")")
  done
  echo "$layout, $text:"
  echo "  quorvin             $(stats "${q[@]}")"
  [[ -n "${QUORVIN_BASELINE:-}" ]] && echo "  baseline build      $(stats "${b[@]}")   quorvin/baseline $(ratio "${q[*]}" "${b[*]}")"
  [[ -n "${SKIP_XDOTOOL:-}" ]] && continue
  echo "  xdotool --delay 0   $(stats "${d0[@]}")   quorvin/xdotool $(ratio "${q[*]}" "${d0[*]}")"
  echo "  xdotool (12 ms)     $(stats "${d12[@]}")   quorvin/xdotool $(ratio "${q[*]}" "${d12[*]}")"
  [[ -z $peers_too ]] && continue
  echo "  xte (batched)       $(stats "${xt[@]}")   quorvin/xte $(ratio "${q[*]}" "${xt[*]}")"
  echo "  raw XTest (batch)   $(stats "${raw[@]}")   quorvin/raw $(ratio "${q[*]}" "${raw[*]}")"
done
setxkbmap -layout us
