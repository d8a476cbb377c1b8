#!/usr/bin/env bash
# Waiting in the system tray, on the real program: without a tray (a session bus without a
# StatusNotifierWatcher, no session bus at all, and openbox has no XEmbed tray) --tray keeps
# the window and says so. With a tray (a StatusNotifierWatcher of the test's own on a bus of
# its own) --tray starts with the window hidden; the tray's menu lists the bound script,
# whose item plays it into an xterm running cat, as its hot key does while the window is
# hidden; "Pause hot keys" stops the hot key; "Show Quorvin" brings the window back; the
# window's close asks once whether to stay in the tray and then hides it; "Quit" ends the
# program, saving Data.dat; and a SIGTERM ends it from the tray.
quorvin=$1
source "$(dirname "$0")/common.sh"
export LC_ALL=C.UTF-8
host=(/usr/bin/python3 "$(dirname "$0")/tray_host.py")
notice="quorvin: No system tray: Quorvin keeps its window."

out=$home/typed.out
printf 'True|||1||-1||-1||No Click||abc||0||0||0\r\n' > "$home/abc.qvs"
printf 'True|||1||100||200||Left Click||||0||5||0\r\n' > "$home/Data.dat"
{
  printf '[MAIN]\r\nFirstRun=0\r\n[HOTKEYS]\r\n'
  printf 'Key1=Ctrl+Alt+T|passes=1|%s\r\n' "$home/abc.qvs"
} > "$home/Settings.ini"

# hidden: no window of the program shows, within 10 s.
hidden() {
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name '^Quorvin v1\.0$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "$1: the window still shows"
}

# A bus of the test's own: whatever the session has, no tray is on it until the test says.
dbus-daemon --session --nofork --print-address=3 3>"$home/bus" 2>/dev/null &
pids+=($!)
for _ in $(seq 1 100); do [[ -s "$home/bus" ]] && break; sleep 0.1; done
[[ -s "$home/bus" ]] || fail "the session bus did not start"
bus=$(head -n1 "$home/bus")

for how in "a bus without a tray" "no bus"; do
  address=$bus
  [[ $how == "no bus" ]] && address="disabled:"
  DBUS_SESSION_BUS_ADDRESS=$address QUORVIN_HOME=$home "$quorvin" --tray 2>"$home/err" &
  qpid=$!
  pids+=("$qpid")
  wait_for_window '^Quorvin v1\.0$' >/dev/null || fail "$how: the window did not show"
  for _ in $(seq 1 100); do grep -qF "$notice" "$home/err" && break; sleep 0.1; done
  grep -qF "$notice" "$home/err" || fail "$how: not told that there is no tray: $(cat "$home/err")"
  kill "$qpid"
  ended "$qpid" "$how, SIGTERM"
done

export DBUS_SESSION_BUS_ADDRESS=$bus
"${host[@]}" watch "$home/items" &
pids+=($!)
for _ in $(seq 1 100); do [[ -f "$home/items" ]] && break; sleep 0.1; done
[[ -f "$home/items" ]] || fail "the test's tray did not start"

xterm -T "Typing target" -u8 -e sh -c 'stty raw -echo; exec cat > "$0"' "$out" &
pids+=($!)
target=$(wait_for_window '^Typing target$') || fail "the xterm did not appear"
start_quorvin --tray
for _ in $(seq 1 200); do [[ -s "$home/items" ]] && break; sleep 0.1; done
item=$(head -n1 "$home/items")
[[ -n "$item" ]] || fail "the program's icon did not come to the tray"
hidden "--tray"
menu() { "${host[@]}" menu "$item"; }
click() { "${host[@]}" click "$item" "$1" || fail "the tray's menu has no \"$1\": $(menu)"; }
expected_menu=$'Show Quorvin\nCtrl+Alt+T  abc.qvs\nPause hot keys\nQuit'
[[ "$(menu)" == "$expected_menu" ]] || fail "the tray's menu is: $(menu)"

expected=""
press_t() { xte 'keydown Control_L' 'keydown Alt_L' 'key t' 'keyup Alt_L' 'keyup Control_L'; }

activate "$target" || fail "the xterm did not get the focus"
click "Ctrl+Alt+T  abc.qvs"
arrives abc "the tray's item of the script"
press_t
arrives abc "the hot key with the window in the tray"
click "Pause hot keys"
[[ "$(menu)" == *$'\n[x] Pause hot keys\n'* ]] || fail "the pause is not checked: $(menu)"
press_t
xte 'key z'  # once the marker is there, a script the hot key played would have typed before it
arrives z "the hot key while paused"
click "Pause hot keys"
press_t
arrives abc "the hot key once the pause is over"

# Start-up is long over: a window it showed late would show by now.
xdotool search --onlyvisible --name '^Quorvin v1\.0$' >/dev/null 2>&1 &&
  fail "the window showed after --tray"
click "Show Quorvin"
win=$(wait_for_window '^Quorvin v1\.0$') || fail "\"Show Quorvin\" did not show the window"
activate "$win" || fail "the window did not get the focus"
xdotool key alt+F4
box=$(wait_for_dialog '^Quorvin$') || fail "the close asked nothing"
activate "$box" || fail "the question did not get the focus"
xdotool key y
hidden "the close, answered Yes"
kill -0 "$qpid" 2>/dev/null || fail "the close ended the program"
grep -q $'^CloseToTray=1\r$' "$home/Settings.ini" || fail "the answer is not kept: $(cat "$home/Settings.ini")"
press_t
arrives abc "the hot key after the close"

# Asked once: the next close goes to the tray at once.
click "Show Quorvin"
win=$(wait_for_window '^Quorvin v1\.0$') || fail "the window did not come back"
activate "$win" || fail "the window did not get the focus again"
xdotool key alt+F4
hidden "the second close"
xdotool search --onlyvisible --name '^Quorvin$' >/dev/null 2>&1 && fail "the question came again"
rm "$home/Data.dat"
click "Quit"
ended "$qpid" "Quit"
[[ "$(cat "$home/Data.dat")" == $'True|||1||100||200||Left Click||||0||5||0\r' ]] ||
  fail "Quit did not save Data.dat: $(cat "$home/Data.dat" 2>&1)"

# A signal ends the program from the tray.
: > "$home/items"
start_quorvin --tray
for _ in $(seq 1 200); do [[ -s "$home/items" ]] && break; sleep 0.1; done
[[ -s "$home/items" ]] || fail "the icon did not come to the tray again"
hidden "--tray again"
kill "$qpid"
ended "$qpid" "SIGTERM in the tray"
echo "PASS"
