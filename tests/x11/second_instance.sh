#!/usr/bin/env bash
# A second process on the same data folder is told apart and asks before it goes on;
# answering No ends it at once and leaves the first one running untouched.
set -euo pipefail
quorvin=$1
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${DISPLAY:-}" ]]; then
  source "$here/../../scripts/xsession.sh"
  start_virtual_display
fi
home=$(mktemp -d)
cleanup() {
  kill "${first:-}" "${second:-}" 2>/dev/null || true
  rm -rf "$home"
  if declare -F stop_virtual_display >/dev/null; then stop_virtual_display; fi
}
trap cleanup EXIT
printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
fail() { echo "FAIL: $*"; exit 1; }

wait_for() {  # wait_for <title regex>: prints the window id
  for _ in $(seq 1 100); do
    local w
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [[ -n "$w" ]] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

QUORVIN_HOME=$home "$quorvin" &
first=$!
wait_for '^Quorvin v1\.0$' >/dev/null || fail "first instance has no window"
before=$(md5sum "$home/Settings.ini")

QUORVIN_HOME=$home "$quorvin" &
second=$!
box=$(wait_for '^Quorvin$') || fail "the second instance did not ask"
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
