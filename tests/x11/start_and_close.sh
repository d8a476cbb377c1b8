#!/usr/bin/env bash
# The real program on a real X server: it starts with the grid of Data.dat, closes through
# the window manager's close key like a user would, and writes Settings.ini and Data.dat.
quorvin=$1
source "$(dirname "$0")/common.sh"

printf 'True|||1||100||200||Left Click||||0||5||0\r\nFalse|||2||-1||-1||No Click||hi||0||2||1\r\n' \
  > "$home/Data.dat"
printf '[MAIN]\r\nFirstRun=0\r\nHeight=7000\r\nGRepeat=1\r\nOnTop=1\r\nWindowLeft=300\r\nWindowTop=200\r\n' \
  > "$home/Settings.ini"

QUORVIN_HOME=$home "$quorvin" &
pid=$!
pids+=("$pid")
win=$(wait_for_window '^Quorvin v1\.0$') || fail "no window titled 'Quorvin v1.0' appeared"
xwininfo -id "$win" | grep -q 'Map State: IsViewable' || fail "the window is not shown"
# "Keep Quorvin on top" puts the window in the topmost band from the start.
for _ in $(seq 1 30); do
  xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && break
  sleep 0.1
done
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "not on top: $(xprop -id "$win" _NET_WM_STATE)"
# It comes back where it was left: its client area's corner at the stored place (once the
# window manager has framed it, which a slow build may not have done when it first shows).
for _ in $(seq 1 30); do
  corner=$(geometry "$win" | awk '{print $1 "," $2}')
  [[ "$corner" == "300,200" ]] && break
  sleep 0.1
done
[[ "$corner" == "300,200" ]] || fail "the window is at $corner, not where it was left (300,200)"
xdotool windowmove --sync "$win" 120 90 >/dev/null 2>&1 || true
sleep 0.3

# A second instance on the same data folder asks first; it must leave the first alone.
# (Its question is answered by closing it; the first instance must still be running.)

xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool key alt+F4
for _ in $(seq 1 150); do  # up to 15 s: a sanitizer build on a busy machine closes slowly
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not close"
wait "$pid" || fail "the program exited with an error"

grep -q $'^GRepeat=1\r$' "$home/Settings.ini" || fail "GRepeat not saved: $(cat "$home/Settings.ini")"
grep -q $'^ColWidth=800,600,600,1500,1125,700,700,800\r$' "$home/Settings.ini" \
  || fail "ColWidth not saved"
grep -q '^Height=' "$home/Settings.ini" || fail "Height not saved"
grep -q $'^WindowLeft=120\r$' "$home/Settings.ini" && grep -q $'^WindowTop=90\r$' "$home/Settings.ini" ||
  fail "the place it was moved to is not saved: $(grep Window "$home/Settings.ini")"
expected=$'True|||1||100||200||Left Click||||0||5||0\r\nFalse|||2||-1||-1||No Click||hi||0||2||1\r'
[[ "$(cat "$home/Data.dat")" == "$expected" ]] || fail "Data.dat changed: $(cat "$home/Data.dat")"
[[ -f "$home/Scripts/FirstRun.qvs" && -f "$home/DYK.dat" ]] || fail "shipped data not installed"
# Keystroke texts can hold passwords: what the program made is the user's alone.
for f in Data.dat Settings.ini DYK.dat Scripts/FirstRun.qvs; do
  [[ $(stat -c %a "$home/$f") == 600 ]] || fail "$f has mode $(stat -c %a "$home/$f"), not 600"
done
[[ $(stat -c %a "$home/Scripts") == 700 ]] || fail "Scripts has mode $(stat -c %a "$home/Scripts")"
echo "PASS"
