#!/usr/bin/env bash
# End to end: the real program, started with a script on its command line, brings a window
# to the front by its caption, clicks in it and types into it; the window logs exactly that.
# Like a user's script it waits half a second after bringing the window to the front, so that
# the window manager has given it the focus before the click.
quorvin=$1
client=$2
source "$(dirname "$0")/common.sh"

printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
printf 'True|||1||-1||-1||No Click||%%winfoc E2E Target||0||0.5||0\r\n' > "$home/play.qvs"
printf 'True|||2||300||250||Left Click||abc||0||0||0\r\n' >> "$home/play.qvs"

"$client" "E2E Target" 100 100 500 400 "$home/events.log" &
pids+=($!)
target=$(wait_for_window '^E2E Target$') || fail "the target window did not appear"
# Put it where the script clicks, wherever the window manager placed it first.
xdotool windowmove --sync "$target" 100 100 >/dev/null 2>&1 || true

start_quorvin "$home/play.qvs" /norep
for _ in $(seq 1 200); do  # up to 20 s: a sanitizer build starts slowly
  [[ $(grep -c '^key release' "$home/events.log" 2>/dev/null || true) -ge 3 ]] && break
  sleep 0.1
done
sleep 0.3
got=$(grep -E '^(button|key)' "$home/events.log" || true)
expected=$'button press 1 300 250\nbutton release 1 300 250\nkey press a 0\nkey release a 0\nkey press b 0\nkey release b 0\nkey press c 0\nkey release c 0'
[[ "$got" == "$expected" ]] || fail "the window received other events than the script's: $got"
kill -0 "$qpid" 2>/dev/null || fail "quorvin ended"
echo "PASS"
