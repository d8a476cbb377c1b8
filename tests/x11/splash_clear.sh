#!/usr/bin/env bash
# End to end: the real program, started with a script on its command line, plays it on a
# clear screen. Its first step clicks where the "Loading..." splash stands during start-up,
# in a window that the splash covers then: the click arrives there, and when it has, no
# splash of the program is on the screen.
quorvin=$1
client=$2
source "$(dirname "$0")/common.sh"

# The main window at the top left, the splash in the middle of the 1024 x 768 screen
# (320 x 200 from 352, 284), the target under the splash's lower right.
printf '[MAIN]\r\nFirstRun=0\r\nWindowLeft=0\r\nWindowTop=0\r\n' > "$home/Settings.ini"
printf 'True|||1||600||450||Left Click||||0||2||0\r\n' > "$home/play.qvs"

"$client" "Splash Target" 500 300 300 250 "$home/events.log" &
pids+=($!)
target=$(wait_for_window '^Splash Target$') || fail "the target window did not appear"
xdotool windowmove --sync "$target" 500 300 >/dev/null 2>&1 || true

# shown_splashes: the program's windows of the splash kind that are on the screen.
shown_splashes() {
  local w
  for w in $(xwininfo -root -tree 2>/dev/null | awk '/\("quorvin" "Quorvin"\)/ {print $1}'); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_SPLASH || continue
    xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$w"
  done
  return 0
}

start_quorvin "$home/play.qvs" /norep
for _ in $(seq 1 200); do  # up to 20 s: a sanitizer build starts slowly
  grep -q '^button release' "$home/events.log" 2>/dev/null && break
  sleep 0.1
done
# The run is in its first step's two seconds now.
left=$(shown_splashes)
got=$(grep -E '^button' "$home/events.log" || true)
[[ -z "$left" ]] || fail "the splash is still on the screen while the script plays: $left"
[[ "$got" == $'button press 1 600 450\nbutton release 1 600 450' ]] ||
  fail "the click did not arrive whole under the splash: '$got'"
kill -0 "$qpid" 2>/dev/null || fail "quorvin ended"
echo "PASS"
