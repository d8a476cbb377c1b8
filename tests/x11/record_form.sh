#!/usr/bin/env bash
# A form recorded and played back in a real GTK application, with xdotool as the user on a
# German keyboard: RECORD, click the Name field, type a name, click the City field, type a
# city, click OK, the stop key. Played by the command-line player into a fresh form, the
# form must print exactly what the user typed, each text in its own field.
# QUORVIN_FORM_NAME and QUORVIN_FORM_CITY choose the texts.
quorvin=$1
player=$2
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/recording.sh"
export LC_ALL=C.UTF-8
name=${QUORVIN_FORM_NAME:-Jürgen Größe}
city=${QUORVIN_FORM_CITY:-Köln €}
command -v zenity >/dev/null || fail "zenity is not installed (scripts/deps.sh)"
setxkbmap de || fail "no German keyboard layout"

# form <output file>: a fresh form at the same place each time; fx, fy: its client area.
form() {
  zenity --forms --title "Address Form" --add-entry=Name --add-entry=City > "$1" 2>/dev/null &
  zpid=$!
  pids+=("$zpid")
  local w
  w=$(wait_for_window '^Address Form$') || fail "the form did not appear"
  xdotool windowmove --sync "$w" 650 100 >/dev/null 2>&1 || true
  wait_until 10 eval '[[ "$(geometry "$w")" == "651 120 "* ]]' ||
    fail "the form is not where it was put: $(geometry "$w")"
  read -r fx fy _ _ < <(geometry "$w")
}
# A field, or the OK button, by its place in the form's client area.
at() { xdotool mousemove $((fx + $1)) $((fy + $2)) click 1; }
form_done() { ! kill -0 "$zpid" 2>/dev/null; }

printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
start_quorvin
win=$(program_window 0 150) || fail "no program window"
form "$home/typed.txt"

echo "The user records the form"
start_recording "$win"
at 150 53  # Name
type_as_user "$name"
at 150 93  # City
type_as_user "$city"
at 200 136  # OK
wait_until 10 form_done || fail "OK did not close the form"
[[ "$(cat "$home/typed.txt")" == "$name|$city" ]] ||
  fail "the user's own typing gave '$(cat "$home/typed.txt")'"
end_recording
close_quorvin "$win"
echo "Recorded:"
recorded_steps | sed 's/^/  /'

echo "Played back into a fresh form"
form "$home/played.txt"
"$player" --quiet "$home/Data.dat" || fail "the player ended with $?"
wait_until 10 form_done || fail "the played steps did not close the form"
played=$(cat "$home/played.txt")
[[ "$played" == "$name|$city" ]] || fail "the form printed '$played' instead of '$name|$city'"
echo "PASS: $played"
