#!/usr/bin/env bash
# Web addresses without a scheme, on the real program: the about panel's web link, the
# updates window's Download and Updates Page hand "http://" addresses to the desktop (a
# recording xdg-open first on PATH), the update check reads a local server; with no handler
# to take an address, Download tells the failure and no notice to close the program follows.
quorvin=$1
source "$(dirname "$0")/common.sh"

mkdir -p "$home/stub" "$home/none" "$home/srv/quorvin"
log=$home/opened.log
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' "$log" > "$home/stub/xdg-open"
chmod +x "$home/stub/xdg-open"
echo 999 > "$home/srv/quorvin/CurVersion.txt"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$home/srv" > "$home/http.log" 2>&1 &
pids+=($!)
port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$home/http.log" | head -n1)
  [[ -n $port ]] && break
  sleep 0.1
done
[[ -n $port ]] || fail "the web server did not start"
base="http://127.0.0.1:$port/quorvin/"
printf '[MAIN]\r\nFirstRun=0\r\nDYK=0\r\nWebAddress=www.example.net/quorvin\r\nUpdateAddress=127.0.0.1:%s/quorvin/\r\n' \
  "$port" > "$home/Settings.ini"

# wait_for <command...>: until the command succeeds, 10 s at most.
wait_for() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
opened() { [[ -f $log ]] && grep -qxF "$1" "$log"; }
# box_kind: "warning" or "information", told by the icon of the program's message box (a
# yellow sign or a blue one), read off the screen.
box_kind() {
  local box
  box=$(wait_for_window '^Quorvin$') || fail "no message box"
  sleep 0.3
  xwd -id "$box" -silent > "$home/box.xwd"
  python3 "$(dirname "$0")/box_icon.py" "$home/box.xwd"
}
click() { # click <x> <y> relative to the main window's client area
  local x y
  read -r x y _ _ < <(geometry "$win")
  xdotool mousemove $((x + $1)) $((y + $2)) click 1
}
about() { click 189 25; sleep 1; }  # the toolbar's About; the panel slides in
updates_window() {                  # About, then the panel's Updates: the window's id
  about
  click 187 256
  wait_for_window '^Updates for Quorvin v1\.0 Build 1$'
}
# press <x offset from the centre> : a button of the updates window
press() {
  local x y w h
  read -r x y w h < <(geometry "$updates")
  xdotool mousemove $((x + w / 2 + $1)) $((y + h - 37)) click 1
}
read_check() { grep -q "GET /quorvin/CurVersion.txt" "$home/http.log"; }

# With a handler.
PATH="$home/stub:$PATH" QUORVIN_HOME=$home "$quorvin" &
pids+=($!)
qpid=$!
win=$(program_window 30 40) || fail "no program window"
sleep 0.5
about
click 277 230  # the web link
wait_for opened "http://www.example.net/quorvin" || fail "the web link opened: $(cat "$log" 2>/dev/null)"
sleep 1  # the panel slides out
updates=$(updates_window) || fail "no updates window"
wait_for read_check || fail "the update check read nothing from $base"
sleep 0.5
press 0  # Download
wait_for opened "${base}quorvin.zip" || fail "Download opened: $(cat "$log" 2>/dev/null)"
kind=$(box_kind)
[[ $kind == information ]] || fail "after the download the box was a $kind, not the notice"
xdotool key Return
updates=$(updates_window) || fail "no updates window the second time"
sleep 0.5
press -105  # Updates Page
wait_for opened "${base}Updates.htm" || fail "Updates Page opened: $(cat "$log" 2>/dev/null)"
kill "$qpid"
wait "$qpid" 2>/dev/null || true

# With nothing on PATH to open an address.
: > "$log"
env -u BROWSER -u DEFAULT_BROWSER -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION PATH="$home/none" \
  QUORVIN_HOME=$home "$quorvin" &
pids+=($!)
qpid=$!
win=$(program_window 30 40) || fail "no program window the second time"
sleep 0.5
updates=$(updates_window) || fail "no updates window without a handler"
sleep 1
press 0  # Download
kind=$(box_kind)
[[ $kind == warning ]] || fail "the failed download showed a $kind box, not a warning"
xdotool key Return
# The Download click is over once the updates window opens again; no box is left.
updates=$(updates_window) || fail "no updates window after the failure"
xdotool search --onlyvisible --name '^Quorvin$' >/dev/null 2>&1 &&
  fail "another box came after the failure: a $(box_kind)"
[[ ! -s $log ]] || fail "something was opened without a handler: $(cat "$log")"
echo "PASS"
