#!/usr/bin/env bash
# Recording what the user types on the US, German and French layouts, with xdotool and xte as
# the user (Shift let go before the letter, AltGr, dead keys, CAPS LOCK, the keypad under
# NUM LOCK, characters xdotool binds to a spare key), into a Qt text field. The recorded text
# is checked, then played back into a GTK field (zenity) and the Qt field: both must receive
# exactly what the user typed.
#   record_layouts.sh <quorvin> <quorvin-test-textfield> [rounds]
quorvin=$1
textfield=$2
rounds=${3:-1}
unset DISPLAY  # it changes the keyboard layout: on a display of its own
source "$(dirname "$0")/common.sh"
export LC_ALL=C.UTF-8
command -v zenity >/dev/null || fail "zenity is missing (scripts/deps.sh installs it)"

printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
trace=$home/capture.trace

# wait_until <what> <command...>: waits up to 30 s for the command to succeed.
wait_until() {
  local what=$1 end=$((SECONDS + 30))
  shift
  while ((SECONDS < end)); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what"
}
traced() { [[ -f "$trace" ]] && grep -q "$1" "$trace"; }
quorvin_windows() { xdotool search --onlyvisible --name '^Quorvin' 2>/dev/null | grep -c . || true; }
# Moves the pointer, and tells whether the capture has seen a move yet.
capture_live() {
  xdotool mousemove 700 $((500 + RANDOM % 50))
  traced ' 3 0 '
}
# Whether the program's window stands where program_window moved it.
moved() {
  local x y w h
  read -r x y w h < <(geometry "$1")
  [[ $x -lt 40 && $y -ge 150 && $y -lt 200 ]]
}
place() {
  moved "$1" && return 0
  xdotool windowmove "$1" 0 150 >/dev/null 2>&1 || true
  sleep 0.2
  moved "$1"
}
# Clicks RECORD (once more if the window took no clicks yet) until the notice shows.
click_record() {
  [[ "$(quorvin_windows)" -gt 1 ]] && return 0
  # The window may still be settling its size: the button is looked for where it is now.
  read -r wx wy ww wh < <(geometry "$win")
  xdotool mousemove $((wx + ww * 81 / 100)) $((wy + wh - 46)) click 1
  for _ in $(seq 1 20); do
    [[ "$(quorvin_windows)" -gt 1 ]] && return 0
    sleep 0.1
  done
  return 1
}
file_is() { [[ -f "$1" && "$(cat "$1")" == "$2" ]]; }
gone() { ! kill -0 "$1" 2>/dev/null; }

# The user's typing on each layout, and what the user sees it type.
typing_us() {
  xdotool keydown shift key h keyup shift key i    # Shift held for the H
  xte 'key space' 'keydown Shift_L' 'keydown h' 'keyup Shift_L' 'keyup h' 'key i'  # rollover
  xdotool key space keydown shift keydown h keyup shift keyup h key i  # rollover
  xdotool key shift+1 space Caps_Lock a b Caps_Lock space
  xte 'key Num_Lock' 'key KP_1' 'key KP_2' 'key Num_Lock' 'key space'
  xdotool type 'é€'  # characters no key makes: xdotool binds a spare key to each
}
typed_us='Hi Hi Hi! AB 12 é€'
recorded_us='%sh$si %sh$si %sh$si%s1$s %lAB%l 12 é€'

typing_de() {
  xte 'keydown Shift_L' 'keydown h' 'keyup Shift_L' 'keyup h' 'key i' 'key space'
  xdotool key ISO_Level3_Shift+e ISO_Level3_Shift+q space dead_circumflex e
  xte 'keydown ISO_Level3_Shift' 'key 7' 'keyup ISO_Level3_Shift'
  xdotool key shift+7 space odiaeresis ssharp
}
typed_de='Hi €@ ê{/ öß'
recorded_de='%sh$si €@ ê{%s7$s öß'

typing_fr() {
  xte 'keydown Shift_L' 'keydown h' 'keyup Shift_L' 'keyup h' 'key i' 'key space'
  xdotool key dead_circumflex e 1 ISO_Level3_Shift+quotedbl space eacute agrave
}
typed_fr='Hi ê1# éà'
recorded_fr='%sh$si ê%s&$s# éà'

# record_typing <layout>: records the user's typing; sets $recorded to the step's text and
# $user_typed to what the Qt field got meanwhile.
record_typing() {
  local layout=$1 typed=$home/typed-$1 win wx wy ww wh target tpid
  rm -f "$home/Data.dat" "$trace" "$typed"
  "$textfield" "Record target" "$typed" &
  tpid=$!
  pids+=("$tpid")
  target=$(wait_for_window '^Record target$') || fail "$layout: the Qt field did not appear"
  QUORVIN_HOME=$home QUORVIN_CAPTURE_TRACE=$trace "$quorvin" &
  qpid=$!
  pids+=("$qpid")
  win=$(program_window 0 150) || fail "$layout: no program window"
  # A window the window manager has not taken on yet stays where it was: move it again.
  wait_until "$layout: the program window did not move" place "$win"
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  read -r wx wy ww wh < <(geometry "$win")
  wait_until "$layout: no notice before the recording" click_record
  xdotool key Return  # closes the notice: the recording starts
  wait_until "$layout: the capture did not start" capture_live
  xdotool windowactivate --sync "$target"
  "typing_$layout"
  xdotool key F11
  wait_until "$layout: F11 was not captured" traced ' 5 122 '
  xdotool key Escape
  wait_until "$layout: the recording did not end" grep -q 'No Click' "$home/Data.dat"
  kill "$qpid" "$tpid"
  wait_until "$layout: the program did not end" gone "$qpid"
  wait "$tpid" 2>/dev/null || true
  user_typed=$(cat "$typed" 2>/dev/null || true)
  recorded=$(python3 -c '
import sys
for line in open(sys.argv[1], encoding="utf-8", newline=""):
    cells = line.rstrip("\r\n").split("||")
    if len(cells) > 5 and cells[4] == "No Click":
        print(cells[5], end="")
' "$home/Data.dat")
}

# replay_into <gtk|qt> <layout> <text>: plays the text into the field; checks what arrived.
replay_into() {
  local kind=$1 layout=$2 text=$3 out=$home/replay-$1-$2 pid
  rm -f "$out"
  if [[ $kind == gtk ]]; then
    zenity --entry --title "Replay target" --text "Text" > "$out" 2>/dev/null &
  else
    "$textfield" "Replay target" "$out" &
  fi
  pid=$!
  pids+=("$pid")
  wait_for_window '^Replay target$' >/dev/null || fail "$layout: the $kind field did not appear"
  {
    printf 'True|||1||-1||-1||No Click||%%winfoc Replay target||0||0.5||0\r\n'
    printf 'True|||2||-1||-1||No Click||%s||0||0||0\r\n' "$recorded"
    # zenity writes its text when its OK is pressed: Return.
    [[ $kind == gtk ]] && printf 'True|||3||-1||-1||No Click||%%r$r||0||0.3||0\r\n'
  } > "$home/replay.qvs"
  QUORVIN_HOME=$home "$quorvin" "$home/replay.qvs" /norep &
  qpid=$!
  pids+=("$qpid")
  if [[ $kind == gtk ]]; then
    wait_until "$layout: the GTK field was not closed by the replay" gone "$pid"
    # zenity ends its text with a line break.
    [[ "$(cat "$out")" == "$text" ]] || fail "$layout: the GTK field got '$(cat "$out")'"
  else
    wait_until "$layout: the Qt field got '$(cat "$out" 2>/dev/null)'" file_is "$out" "$text"
    kill "$pid"
  fi
  kill "$qpid"
  wait_until "$layout: the program did not end" gone "$qpid"
  wait "$pid" 2>/dev/null || true
}

for round in $(seq 1 "$rounds"); do
  for layout in us de fr; do
    setxkbmap -layout "$layout"
    record_typing "$layout"
    want=recorded_$layout
    [[ "$recorded" == "${!want}" ]] ||
      fail "$layout: recorded '$recorded' instead of '${!want}'"
    want=typed_$layout
    # What the Qt field itself made of the user's keys while recording (its own compose
    # sequences): told, not checked, since the recording is what is under test.
    [[ "$user_typed" == "${!want}" ]] ||
      echo "note: round $round, $layout: the Qt field got '$user_typed' from the user's keys"
    replay_into gtk "$layout" "${!want}"
    replay_into qt "$layout" "${!want}"
    echo "ok: round $round, $layout: '$recorded' replays as '${!want}'"
  done
done
setxkbmap -layout us
echo "PASS"
