#!/usr/bin/env bash
# The real program checks for updates at a server that takes the connection and never
# answers: SIGTERM, and in a second round the window's close, end the program at once, while
# the server still holds the connection, not after the check's 30 s time-out.
quorvin=$1
source "$(dirname "$0")/common.sh"

# Nothing opens a browser or an editor: a stub that notes what it was asked to open.
mkdir -p "$home/bin"
printf '#!/bin/sh\necho "$@" >> "%s/opened"\n' "$home" > "$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"
export PATH="$home/bin:$PATH"

/usr/bin/python3 "$(dirname "$0")/hung_server.py" > "$home/server.log" &
server=$!
pids+=("$server")
for _ in $(seq 1 100); do [[ -s "$home/server.log" ]] && break; sleep 0.1; done
port=$(head -n1 "$home/server.log")
[[ "$port" =~ ^[0-9]+$ ]] || fail "the hung server did not start"

# round <how>: starts the program with an update check due, says Yes to the reminder, waits
# until the server holds the check's connection, then ends the program by <how>.
round() {
  local how=$1 data="$home/$1" accepted box win
  mkdir -p "$data"
  printf 'True|||1||100||200||Left Click||||0||5||0\r\n' > "$data/Data.dat"
  printf '[MAIN]\r\nFirstRun=0\r\nUpdateAddress=http://127.0.0.1:%s/\r\nLastCheck=%s\r\n' \
    "$port" "$(date -d '-3 months' +%Y-%m-%d)" > "$data/Settings.ini"
  accepted=$(grep -c accepted "$home/server.log" || true)
  QUORVIN_HOME=$data "$quorvin" &
  qpid=$!
  pids+=("$qpid")
  win=$(wait_for_window '^Quorvin v1\.0$') || fail "$how: no main window"
  box=$(wait_for_dialog '^Quorvin$') || fail "$how: no reminder to check for updates"
  activate "$box" || fail "$how: the message box does not take the focus"
  xdotool key Return  # Yes, the default
  for _ in $(seq 1 100); do
    [[ $(grep -c accepted "$home/server.log" || true) -gt $accepted ]] && break
    sleep 0.1
  done
  [[ $(grep -c accepted "$home/server.log" || true) -gt $accepted ]] ||
    fail "$how: the check did not reach the server"
  wait_for_window '^Updates for Quorvin' >/dev/null || fail "$how: no updates window"
  if [[ $how == signal ]]; then
    kill -TERM "$qpid"
  else
    activate "$win" || fail "$how: the main window does not take the focus"
    xdotool key alt+F4
  fi
  # Well inside the check's 30 s time-out, however busy the machine.
  for _ in $(seq 1 200); do
    kill -0 "$qpid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$qpid" 2>/dev/null && fail "$how: the program waits for the hung server"
  kill -0 "$server" 2>/dev/null || fail "$how: the server went away: the check was not held"
  wait "$qpid" || fail "$how: the program exited with an error"
  [[ "$(cat "$data/Data.dat")" == $'True|||1||100||200||Left Click||||0||5||0\r' ]] ||
    fail "$how: Data.dat changed: $(cat "$data/Data.dat")"
  grep -q "^LastCheck=$(date -d '-3 months' +%Y-%m-%d)"$'\r$' "$data/Settings.ini" ||
    fail "$how: a check that never ended was stored: $(grep LastCheck "$data/Settings.ini")"
}

round signal
round close
echo "PASS"
