#!/usr/bin/env bash
# The stop key and the hot keys on a real X server, with xdotool as the user: they work
# after the program has typed, while it holds Shift, when tapped during a long text (the
# window never gets the stop key), and a press made before START does not end the run. The receiving window logs what arrived and
# xinput tells which keys and buttons the X server holds.
quorvin=$1
client=$2
source "$(dirname "$0")/common.sh"

log=$home/events.log
"$client" "E2E Target" 100 100 500 400 "$log" &
pids+=($!)
target=$(wait_for_window '^E2E Target$') || fail "the target window did not appear"
xdotool windowmove --sync "$target" 100 100 >/dev/null 2>&1 || true

focus_row='True|||1||-1||-1||No Click||%winfoc E2E Target||0||0.5||0'
qpid=""

# play <script rows...>: starts the program on a script of the rows; a fresh event log.
play() {
  local extra=()
  [[ "$1" == /nostart ]] && { extra=(/nostart); shift; }
  : > "$log"
  printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
  rm -f "$home/Data.dat"
  printf '%s\r\n' "$@" > "$home/play.qvs"
  QUORVIN_HOME=$home "$quorvin" "$home/play.qvs" /norep "${extra[@]}" &
  qpid=$!
  pids+=("$qpid")
}

# wait_log <regex> [tenths]: waits until the log has a line matching it.
wait_log() {
  for _ in $(seq 1 "${2:-200}"); do
    grep -qE "$1" "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# close_program: closes the window as a user would and waits for the program to end.
close_program() {
  local win
  win=$(wait_for_window '^Quorvin v1\.0$') || fail "no program window"
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  xdotool key alt+F4
  for _ in $(seq 1 100); do kill -0 "$qpid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$qpid" 2>/dev/null && fail "the program did not close"
  wait "$qpid" 2>/dev/null || true
}

held() { xinput query-state "Virtual core XTEST keyboard" | grep -c '=down' || true; }
button_held() { xinput query-state "Virtual core XTEST pointer" | grep -q 'button\[1\]=down'; }

echo "Escape during a delay after a typed text ends the run"
play "$focus_row" 'True|||2||-1||-1||No Click||ab||0||3||0' 'True|||3||-1||-1||No Click||z||0||0||0'
wait_log '^key release b' || fail "the text was not typed"
sleep 0.3
xdotool key Escape
sleep 3.5
grep -q '^key press z' "$log" && fail "the run went on after Escape"
close_program

echo "Escape while the run holds Shift ends it and lets go of Shift"
play "$focus_row" 'True|||2||-1||-1||No Click||%sab||0||3||0' 'True|||3||-1||-1||No Click||z||0||0||0'
wait_log '^key release b' || fail "the text was not typed"
[[ $(held) -ge 1 ]] || fail "Shift is not held during the delay"
xdotool key Escape
sleep 1
grep -qiE '^key press z' "$log" && fail "the run went on after Escape"
[[ $(held) -eq 0 ]] || fail "keys are still held: $(xinput query-state "Virtual core XTEST keyboard" | grep down)"
close_program

echo "Escape tapped during a long text ends the run right after the text"
long=$(head -c 30000 /dev/zero | tr '\0' 'a')
play "$focus_row" "True|||2||-1||-1||No Click||$long||0||0||0" 'True|||3||-1||-1||No Click||z||0||0||0'
wait_log '^key press a' || fail "the long text was not typed"
xdotool key Escape
before=$(grep -c '^key press a' "$log" || true)  # had arrived when the tap was made
for _ in $(seq 1 100); do  # until the text has arrived in full
  [[ $(grep -c '^key release a' "$log") -ge 30000 ]] && break
  sleep 0.1
done
sleep 1
[[ $before -lt 30000 ]] || fail "the tap did not come during the text"
grep -q '^key press Escape' "$log" && fail "the stop key reached the window during the run"
grep -q '^key press z' "$log" && fail "the run went on after the text"
close_program

echo "F10 pauses a run that has typed, and F12 stores the pointer after it"
# Closing the pause box gives the focus back to the program: the script takes it again.
play "$focus_row" 'True|||2||-1||-1||No Click||ab||0||1||0' "${focus_row/|||1||/|||3||}" \
  'True|||4||-1||-1||No Click||z||0||0||0'
wait_log '^key release b' || fail "the text was not typed"
xdotool key F10
box=$(wait_for_window '^PAUSED$') || fail "F10 did not pause the run"
sleep 2
grep -q '^key press z' "$log" && fail "the run went on while paused"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key Return
wait_log '^key press z' 50 || fail "the run did not go on after the pause"
sleep 0.5  # the run has ended: STOP selected the first row
xdotool mousemove 123 45
sleep 0.3
xdotool key F12
sleep 0.5
close_program
head -n1 "$home/Data.dat" | grep -q '^True|||1||123||45||' ||
  fail "F12 did not store the pointer: $(head -n1 "$home/Data.dat")"

echo "Escape pressed before START does not end the run"
play /nostart "$focus_row" 'True|||2||-1||-1||No Click||ab||0||1||0' 'True|||3||-1||-1||No Click||z||0||0||0'
win=$(wait_for_window '^Quorvin v1\.0$') || fail "no program window"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
sleep 0.5
xdotool key Escape
sleep 0.3
read -r wx wy _ wh < <(geometry "$win")
xdotool mousemove $((wx + 62)) $((wy + wh - 46)) click 1  # START
wait_log '^key press z' 50 || fail "the run ended early: $(grep -c . "$log") events"
close_program

for sig in TERM INT; do
  echo "SIG$sig during a run holding Shift and the left button lets go of both and saves"
  play "$focus_row" 'True|||2||300||250||Left Down||%s||0||10||0' 'True|||3||300||250||Left Up||||0||0||0'
  wait_log '^button press 1' || fail "the button was not pressed"
  sleep 0.3
  button_held || fail "the left button is not held"
  [[ $(held) -ge 1 ]] || fail "Shift is not held"
  kill -"$sig" "$qpid"
  for _ in $(seq 1 50); do kill -0 "$qpid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$qpid" 2>/dev/null && fail "the program did not end on SIG$sig"
  wait "$qpid" || fail "the program ended with an error on SIG$sig"
  button_held && fail "the left button is still held after SIG$sig"
  [[ $(held) -eq 0 ]] || fail "keys are still held after SIG$sig"
  [[ $(grep -c '||' "$home/Data.dat") -eq 3 ]] || fail "Data.dat was not saved: $(cat "$home/Data.dat")"
done
echo "PASS"
