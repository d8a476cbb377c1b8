#!/usr/bin/env bash
# The text input dialog on a real X server, with xdotool as the user: a click on a step's
# Additional cell opens it, "%winfoc " brings the caption picker, and its icon dragged onto an
# xterm's title bar appends the xterm's caption; Enter stores the window command.
quorvin=$1
source "$(dirname "$0")/common.sh"

xterm -T "Pick Me" -geometry 60x10+560+300 2>/dev/null &
pids+=($!)
wait_for_window '^Pick Me$' >/dev/null || fail "the xterm did not appear"
printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
printf 'True|||1||-1||-1||No Click||||0||1||0\r\n' > "$home/Data.dat"
start_quorvin
win=$(program_window 0 150) || fail "no program window"
sleep 0.5
read -r wx wy _ _ < <(geometry "$win")
xdotool mousemove $((wx + 280)) $((wy + 93)) click 1  # row 1's Additional cell
wait_for_window '^Typing & Special Commands$' >/dev/null || fail "the dialog did not open"
xdotool type --delay 30 '%winfoc '
sleep 0.5
dialog=$(xdotool search --onlyvisible --name '^Typing & Special Commands$' | tail -1)
read -r dx dy dw dh < <(geometry "$dialog")
xdotool mousemove $((dx + dw - 139)) $((dy + dh - 44)) mousedown 1  # the picker's icon
sleep 0.2
xdotool mousemove 700 305
sleep 0.1
xdotool mousemove 742 309  # the xterm's title bar
sleep 0.2
xdotool mouseup 1
sleep 0.5
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool key Return
sleep 0.5
grep -q '^True|||1||-1||-1||No Click||%winfoc Pick Me||0||1||0' "$home/Data.dat" ||
  fail "the step holds: $(cat "$home/Data.dat")"
echo "PASS"
