#!/usr/bin/env bash
# A recording plays back right after it ends, whatever the user pressed in it, on a real X
# server with xdotool as the user: RECORD, a click, "hi", F11, a click, F12 and F10 (which
# must do nothing, then or after), F11, and the stop key held for a while to end it. Then
# START, twice: every step plays each time, and the stop key never reached the window.
# HOLDS="seconds..." (the stop key's hold), ROUNDS=n.
quorvin=$1
client=$2
source "$(dirname "$0")/common.sh"

log=$home/events.log
"$client" "Replay Target" 500 100 400 400 "$log" &
pids+=($!)
target=$(wait_for_window '^Replay Target$') || fail "the target window did not appear"
xdotool windowmove --sync "$target" 500 100 >/dev/null 2>&1 || true

focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true; }
wait_log() {
  for _ in $(seq 1 "${2:-100}"); do
    tr -d '\0' < "$log" | grep -qE "$1" && return 0
    sleep 0.1
  done
  return 1
}
# The buttons and letters the window got, F-keys and Return left out.
actions() { tr -d '\0' < "$log" | { grep -E '^(button press|key press [a-z] )' || true; } | cut -d' ' -f1-5; }
expected='button press 1 600 200
key press h 0
key press i 0
button press 1 650 250'
# quiet: until nothing came to the window for a second (at most 10 s).
quiet() {
  local size=-1
  for _ in $(seq 1 10); do
    [[ $(stat -c %s "$log") == "$size" ]] && return 0
    size=$(stat -c %s "$log")
    sleep 1
  done
}
paused() { xdotool search --onlyvisible --name '^PAUSED$' >/dev/null 2>&1; }

for round in $(seq 1 "${ROUNDS:-1}"); do
  for hold in ${HOLDS:-0.1 0.2 0.5}; do
    echo "round $round, the stop key held $hold s"
    printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
    rm -f "$home/Data.dat"
    start_quorvin
    win=$(program_window 0 150) || fail "no program window"
    sleep 0.5
    read -r wx wy ww wh < <(geometry "$win")
    xdotool mousemove $((wx + ww * 81 / 100)) $((wy + wh - 46)) click 1  # RECORD
    sleep 1
    xdotool key Return  # closes the notice: the recording starts
    sleep 0.5
    focus "$target"
    : > "$log"
    xdotool mousemove 600 200 click 1
    sleep 0.3
    xdotool type hi
    sleep 0.3
    xdotool key F11
    sleep 0.3
    xdotool mousemove 650 250 click 1
    sleep 0.3
    xdotool key F12
    sleep 0.2
    xdotool key F10
    sleep 0.2
    xdotool key F11
    sleep 0.3
    xdotool keydown Escape
    sleep "$hold"
    xdotool keyup Escape
    sleep 1
    tr -d '\0' < "$log" | grep -q '^key press Escape' && fail "the stop key reached the window"
    xdotool key Return  # "Recording completed successfully."
    sleep 1
    paused && fail "F10 pressed during the recording paused after it"
    # F12 would have written the pointer's place (650, 250) into the first row, selected now.
    head -n1 "$home/Data.dat" | grep -q '^True|||1||600||200||' ||
      fail "the first step is not the first click: $(head -n1 "$home/Data.dat")"
    for run in 1 2; do
      : > "$log"
      focus "$win"
      xdotool mousemove $((wx + 62)) $((wy + wh - 46)) click 1  # START
      wait_log '^button press 1 650 250' 100 || true
      quiet  # the run has typed its last keys (the F-keys recorded) and ended
      got=$(actions)
      [[ $got == "$expected" ]] || fail "START $run played
$got
instead of
$expected
(steps: $(tr -d '\r' < "$home/Data.dat" | tr '\n' ' '))"
    done
    kill "$qpid"
    for _ in $(seq 1 50); do kill -0 "$qpid" 2>/dev/null || break; sleep 0.1; done
    wait "$qpid" 2>/dev/null || true
  done
done
echo "PASS"
