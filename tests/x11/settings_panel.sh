#!/usr/bin/env bash
# The settings panel on a real X server: Settings slides it out at the main window's right
# edge, it follows the main window that the window manager moves, and Hide puts it away.
quorvin=$1
source "$(dirname "$0")/common.sh"

printf '[MAIN]\r\nFirstRun=0\r\nDYK=0\r\n' > "$home/Settings.ini"
QUORVIN_HOME=$home "$quorvin" &
pids+=($!)
win=$(wait_for_window '^Quorvin v1\.0$') || fail "no program window"
xdotool windowmove --sync "$win" 20 150 >/dev/null 2>&1 || true
sleep 0.5
read -r wx wy ww wh < <(geometry "$win")
xdotool mousemove $((wx + 129)) $((wy + 24)) click 1  # the Settings button
panel=$(wait_for_window '^Settings$') || fail "the settings panel did not come out"
sleep 0.5
check_attached() {
  local fx fy fw fh px py pw ph
  read -r fx fy fw fh < <(frame_geometry "$win")
  read -r px py pw ph < <(geometry "$panel")
  # Within two pixels: the toolkit and the window manager may count the frame's border apart.
  local dx=$((px - (fx + fw)))
  [[ $dx -le 2 && $dx -ge -2 ]] || fail "$1: the panel is at x $px, the window's right edge at $((fx + fw))"
  local dy=$((py - (fy + fh / 2 - ph / 2)))
  [[ $dy -le 2 && $dy -ge -2 ]] ||
    fail "$1: the panel is at y $py, not centred on the window ($fy, $fh)"
}
check_attached "slid out"
xdotool windowmove "$win" 80 60
sleep 0.3
check_attached "after the window moved"
read -r px py pw ph < <(geometry "$panel")
xdotool mousemove $((px + pw / 2)) $((py + ph - 120)) click 1  # Hide, the first button
sleep 0.8
xdotool search --onlyvisible --name '^Settings$' >/dev/null 2>&1 && fail "Hide left the panel out"
echo "PASS"
