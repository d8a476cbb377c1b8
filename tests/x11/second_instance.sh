#!/usr/bin/env bash
# A second process on the same data folder is told apart and asks before it goes on;
# answering No ends it at once and leaves the first one running untouched.
quorvin=$1
source "$(dirname "$0")/common.sh"

printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
QUORVIN_HOME=$home "$quorvin" &
first=$!
pids+=("$first")
wait_for_window '^Quorvin v1\.0$' >/dev/null || fail "first instance has no window"
before=$(md5sum "$home/Settings.ini")

QUORVIN_HOME=$home "$quorvin" &
second=$!
pids+=("$second")
box=$(wait_for_window '^Quorvin$') || fail "the second instance did not ask"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key Escape   # Escape answers No
for _ in $(seq 1 50); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$second" 2>/dev/null && fail "the second instance did not end on No"
kill -0 "$first" 2>/dev/null || fail "the first instance is gone"
[[ "$(md5sum "$home/Settings.ini")" == "$before" ]] || fail "the second instance wrote settings"
# The second instance's windows may still be going away: ask until the answer is steady.
count=0
for _ in $(seq 1 20); do
  count=$( (xdotool search --onlyvisible --name '^Quorvin v1\.0$' 2>/dev/null || true) | wc -l)
  [[ $count -eq 1 ]] && break
  sleep 0.1
done
[[ $count -eq 1 ]] || fail "$count main windows instead of one"
echo "PASS"
