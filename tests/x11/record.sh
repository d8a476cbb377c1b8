#!/usr/bin/env bash
# Recording on a real X server, with xdotool as the user: clicks, a double click, a drag and
# typed keys in a test window while the program records, the stop key ending it. The steps
# written to Data.dat are checked, then played back: the test window must receive the same
# buttons and keys as when the user made them.
quorvin=$1
client=$2
source "$(dirname "$0")/common.sh"

log=$home/events.log
"$client" "Record Target" 500 100 400 400 "$log" &
pids+=($!)
target=$(wait_for_window '^Record Target$') || fail "the target window did not appear"
xdotool windowmove --sync "$target" 500 100 >/dev/null 2>&1 || true

printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
start_quorvin
win=$(program_window 0 150) || fail "no program window"
sleep 0.5
read -r wx wy ww wh < <(geometry "$win")

echo "RECORD, then the notice, then the user's actions"
xdotool mousemove $((wx + ww * 81 / 100)) $((wy + wh - 46)) click 1  # RECORD
sleep 1
xdotool key Return  # closes the notice: the recording starts
sleep 0.5
: > "$log"
xdotool mousemove 600 200 click 1
sleep 1
xdotool mousemove 650 250 click --repeat 2 --delay 80 1
sleep 1
xdotool mousemove 600 300 mousedown 1 mousemove 650 320 mousemove 700 350 mouseup 1
sleep 1
xdotool mousemove 620 220 keydown shift key h keyup shift key i
sleep 0.3
xdotool key F11
sleep 0.3
xdotool mousemove 640 260
sleep 0.3
# QUORVIN_SCREENSHOT=<tool> [QUORVIN_SHOT_TO=<folder>]: a picture of the window recording.
if [[ -n "${QUORVIN_SCREENSHOT:-}" ]]; then "$QUORVIN_SCREENSHOT" "${QUORVIN_SHOT_TO:-$home}/recording.png"; fi
xdotool key Escape
sleep 1
xdotool key Return  # "Recording completed successfully."
sleep 0.5
cp "$log" "$home/recorded.log"

echo "The steps in Data.dat"
win=$(wait_for_window '^Quorvin v1\.0$') || fail "no program window"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool key alt+F4
for _ in $(seq 1 100); do kill -0 "$qpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$qpid" 2>/dev/null && fail "the program did not close"
steps=$(sed -E 's/^True\|\|\|[0-9]+\|\|//; s/\|\|[0-9.]+\|\|[0-9.]+\|\|[0-9]+\r?$//' "$home/Data.dat")
expected='600||200||Left Click||
650||250||Left DblClick||
600||300||Left Down||
700||350||Left Up||
620||220||No Click||%sh$si'
[[ "$steps" == "$expected" ]] || fail "the recorded steps are
$steps
instead of
$expected"

echo "Played back, the same buttons and keys arrive"
cp "$home/Data.dat" "$home/recorded.qvs"
rm -f "$home/Data.dat"
: > "$log"
start_quorvin "$home/recorded.qvs" /norep
for _ in $(seq 1 100); do grep -aq '^key release i' "$log" && break; sleep 0.1; done
sleep 0.5
# The log was emptied while the client held it open: NULs stand before the new lines.
actions() { tr -d '\0' < "$1" | grep -E '^(button|key) ' | grep -vE ' (F11|Escape|Return) '; }
[[ $(actions "$home/recorded.log" | grep -c .) -eq 14 ]] ||
  fail "the recording's events are not the user's: $(actions "$home/recorded.log")"
diff <(actions "$home/recorded.log") <(actions "$log") ||
  fail "playing the recording gave other events than recording it"
echo "PASS"
