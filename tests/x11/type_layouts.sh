#!/usr/bin/env bash
# Typing on the user's own keyboard layout: the real program types all of printable ASCII
# into an xterm running cat on the US, German and French layouts and on US+German with the
# German group locked, then a mixed Unicode text into the xterm and into a Qt text field,
# and a long text of characters no key makes into each of them while they stop reading a
# moment.
# Every text arrives byte-exact, the user's group is back after the burst, and the keyboard
# map is the same after each run as before it.
quorvin=$1
textfield=$2
client=$3
unset DISPLAY  # it changes the keyboard layout: on a display of its own
source "$(dirname "$0")/common.sh"
export LC_ALL=C.UTF-8

printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
# A step's text is typed trimmed: the blank goes in the middle.
ascii=$(python3 -c 'a = "".join(chr(c) for c in range(0x21, 0x7F)); print(a[:40] + " " + a[40:], end="")')
unicode=$(python3 -c '
base = "Grüße, café – naïve Ærø £¥§ Łódź Čeština Ελληνικά ΣΩ Кириллица ЖЯ 日本語の文字 😀 "
text = (base * 40)[:1999] + "!"  # typed trimmed: no blank at the end
print(text, end="")')

many=$(python3 -c 'print("".join(chr(0x4E00 + i) for i in range(300)) + "!", end="")')

# script <text>: a script that brings the target to the front and types the text.
script() {
  printf 'True|||1||-1||-1||No Click||%%winfoc Typing target||0||0.5||0\r\n'
  printf 'True|||2||-1||-1||No Click||%s||0||0||0\r\n' "$1"
}

# same_map <when>: the keyboard map is the one from before the run, within 10 s (the spare
# keys are emptied a second after the typing rests, later on a busy machine).
same_map() {
  for _ in $(seq 1 100); do
    xmodmap -pke > "$home/after"
    diff -q "$home/before" "$home/after" >/dev/null && return 0
    sleep 0.1
  done
  fail "$1: the keyboard map changed: $(diff "$home/before" "$home/after" | head -5)"
}

# play_into <receiver: xterm|qt> <name> <text> [busy seconds]: types the text and checks
# what arrived. A busy receiver stops reading that long as soon as the first characters came.
play_into() {
  local receiver=$1 name=$2 text=$3 busy=${4:-} out=$home/$2.out pid qpid
  rm -f "$out"
  if [[ $receiver == xterm ]]; then
    xterm -T "Typing target" -u8 -e sh -c 'stty raw -echo; exec cat > "$0"' "$out" &
  else
    "$textfield" "Typing target" "$out" &
  fi
  pid=$!
  pids+=("$pid")
  wait_for_window '^Typing target$' >/dev/null || fail "$name: the receiver did not appear"
  xmodmap -pke > "$home/before"
  script "$text" > "$home/$name.qvs"
  QUORVIN_HOME=$home "$quorvin" "$home/$name.qvs" /norep &
  qpid=$!
  pids+=("$qpid")
  if [[ -n $busy ]]; then
    for _ in $(seq 1 1000); do [[ -s "$out" ]] && break; sleep 0.01; done
    kill -STOP "$pid"
    [[ "$(cat "$out")" != "$text" ]] || fail "$name: the whole text came before the receiver stopped"
    sleep "$busy"
    kill -CONT "$pid"
  fi
  for _ in $(seq 1 300); do
    [[ -f "$out" && "$(cat "$out")" == "$text" ]] && break
    sleep 0.1
  done
  [[ -f "$out" && "$(cat "$out")" == "$text" ]] ||
    fail "$name: other text arrived: $(head -c 300 "$out" 2>/dev/null) (the focus is on" \
      "\"$(xdotool getwindowfocus getwindowname 2>&1)\"; Error.log: $(cat "$home/Error.log" 2>/dev/null))"
  same_map "$name, the program resting"
  kill "$qpid" "$pid"
  wait "$qpid" "$pid" 2>/dev/null || true
  same_map "$name, the program ended"
  echo "ok: $name"
}

for layout in us de fr; do
  setxkbmap -layout "$layout"
  play_into xterm "ascii-$layout" "$ascii"
done

# Two layouts, the user on the second: the xterm gets the text, and the client's keys show
# the second group still locked after it (the group is in bits 13 and 14 of the state).
# xte presses keys as they are (xdotool would put its own group back after each key).
setxkbmap -layout us,de -option grp:caps_toggle
"$client" "Group probe" 0 0 200 200 "$home/group.log" &
pids+=($!)
probe=$(wait_for_window '^Group probe$') || fail "the probe window did not appear"
xdotool windowactivate --sync "$probe"
xte 'key ISO_Next_Group'
group_state() {
  xdotool windowactivate --sync "$probe"
  xte 'key Shift_L'
  sleep 0.3
  grep -a '^key press Shift_L' "$home/group.log" | tail -n1 | awk '{print int($4 / 8192) % 4}'
}
g=$(group_state); [[ $g == 1 ]] || fail "the probe could not lock the second group ($g): $(cat "$home/group.log")"
play_into xterm "ascii-us,de" "$ascii"
[[ $(group_state) == 1 ]] || fail "the user's group was not put back after the burst"
# More characters that no key makes than the spare keys hold at once (300 CJK characters,
# bound again while the burst goes on): exact, and the user's group still comes back.
play_into xterm "many-us,de" "$many"
[[ $(group_state) == 1 ]] || fail "the user's group was not put back after a long burst"
setxkbmap -layout us -option

play_into xterm "unicode-xterm" "$unicode"
play_into qt "unicode-qt" "$unicode"
# A receiver busy while the spare keys are bound again gets each character as it was sent.
# The Qt field answers the window manager's ping: it is waited for even when busy longer
# than the hold time that a receiver without pings (xterm) is given.
play_into xterm "many-busy-xterm" "$many" 0.3
play_into qt "many-busy-qt" "$many" 1.5
echo "PASS"
