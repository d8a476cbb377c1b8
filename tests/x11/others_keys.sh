#!/usr/bin/env bash
# Other programs' keys on a real X server, with xdotool as the other program. While the
# program is idle, waits in a step's delay, or runs (moving the pointer at full speed), the
# keys xdotool sends go where they always go: Shift+F12 and then "ab" reach a terminal running
# cat as the same bytes as without the program, no key is left down, and F10, F11 and F12
# reach the focused window. During a run and a recording the stop key goes to the program
# alone: it ends them, and the focused window never sees it; afterwards it reaches that window
# again. ROUNDS=n repeats the whole.
quorvin=$1
client=$2
source "$(dirname "$0")/common.sh"

log=$home/events.log
"$client" "Keys Target" 500 100 400 300 "$log" &
pids+=($!)
target=$(wait_for_window '^Keys Target$') || fail "the target window did not appear"
xdotool windowmove --sync "$target" 500 100 >/dev/null 2>&1 || true

out=$home/cat.out
xterm -geometry 40x8+500+480 -T 'Cat Term' -e sh -c "stty -icanon -echo; exec cat >> '$out'" &
pids+=($!)
term=$(wait_for_window '^Cat Term$') || fail "the terminal did not appear"

# held: the keys the X server holds down, on the XTest keyboard and on the master (the core
# keyboard's keymap, which xinput cannot show), and the modifiers of the keyboard's state.
held() {
  xinput query-state "Virtual core XTEST keyboard" | grep '=down' || true
  python3 -c 'import ctypes
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
d = ctypes.c_void_p(x.XOpenDisplay(None))
keys = ctypes.create_string_buffer(32)
x.XQueryKeymap(d, keys)
down = [i * 8 + j for i in range(32) for j in range(8) if keys.raw[i] >> j & 1]
state = (ctypes.c_ubyte * 18)()  # XkbStateRec: mods at byte 6
x.XkbGetState(d, 0x100, state)
if down: print("master keys down:", down)
if state[6]: print("modifiers:", state[6])'
}
focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true; }
# wait_for <command...>: until the command succeeds, for up to 10 s.
wait_for() {
  for _ in $(seq 1 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
grown() { [[ $(stat -c %s "$out") -ge $1 ]]; }

# typed_at_cat <keys...>: what the terminal's cat got from xdotool's keys, then "ab", in
# C-style escapes.
typed_at_cat() {
  : > "$out"
  focus "$term"
  xdotool key "$@"
  xdotool type ab
  wait_for grown 2 || true
  sleep 0.3  # anything that still comes would be wrong: it shows
  od -An -c "$out" | tr -s ' \n' ' '
}

# The bytes without the program, to compare with.
reference=$(typed_at_cat shift+F12)
[[ $reference == *'a b'* ]] || fail "the terminal got '$reference' alone"

qpid=""
# start <state>: the program idle, waiting in a step's 30 s delay, or in a run that moves the
# pointer at full speed until it is stopped.
start() {
  printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
  rm -f "$home/Data.dat"
  case $1 in
    idle) start_quorvin ;;
    wait)
      printf 'True|||1||-1||-1||No Click||||0||30||0\r\n' > "$home/play.qvs"
      start_quorvin "$home/play.qvs" /norep ;;
    run)
      printf 'True|||1||100||700||No Click||||0||0||0\r\nTrue|||2||140||720||No Click||||0||0||0\r\n' \
        > "$home/play.qvs"
      start_quorvin "$home/play.qvs" ;;  # repeats until stopped
  esac
  wait_for_window '^Quorvin v1\.0$' >/dev/null || fail "no program window"
  sleep 1
}
running() { kill -0 "$qpid" 2>/dev/null; }
pointer_x() { xdotool getmouselocation | sed -E 's/x:([0-9]+).*/\1/'; }
# moving: whether the pointer is at more than one place in ten looks 50 ms apart.
moving() {
  local places=()
  for _ in $(seq 1 10); do places+=("$(pointer_x)"); sleep 0.05; done
  [[ $(printf '%s\n' "${places[@]}" | sort -u | wc -l) -gt 1 ]]
}
stop_program() {
  kill "$qpid" 2>/dev/null || true
  for _ in $(seq 1 50); do running || break; sleep 0.1; done
  running && fail "the program did not end"
  wait "$qpid" 2>/dev/null || true
}
# close_paused: the box F10 opened, closed as a user would.
close_paused() {
  local box
  box=$(wait_for_window '^PAUSED$') || fail "F10 did not open PAUSED"
  focus "$box"
  xdotool key Return
  for _ in $(seq 1 50); do xdotool search --onlyvisible --name '^PAUSED$' >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "PAUSED did not close"
}
arrived() { grep -q "^key release $1 " "$log"; }
# escape_reached: whether the target window got an Escape.
escape_reached() { grep -q '^key press Escape' "$log"; }

for round in $(seq 1 "${ROUNDS:-1}"); do
  echo "round $round"
  for state in idle wait run; do
    echo "  $state: Shift+F12, then ab, at the terminal; no key held"
    start $state
    [[ $state != run ]] || moving || fail "the run does not move the pointer"
    got=$(typed_at_cat shift+F12)
    [[ $got == "$reference" ]] || fail "$state: the terminal got '$got', not '$reference'"
    [[ -z $(held) ]] || fail "$state: keys are held: $(held)"
    for keys in ctrl+F11 alt+F12 shift+F10; do
      [[ $keys == shift+F10 ]] || { typed_at_cat $keys >/dev/null; [[ -z $(held) ]] || fail "$state: $keys left keys held: $(held)"; }
    done

    echo "  $state: F11, F12 and F10 reach the focused window"
    : > "$log"
    focus "$target"
    xdotool key F11 F12 F10
    close_paused
    for key in F11 F12 F10; do arrived $key || fail "$state: $key did not reach the window"; done
    running || fail "$state: the program ended"

    if [[ $state == idle ]]; then
      echo "  idle: Escape reaches the focused window"
      : > "$log"
      focus "$target"
      xdotool key Escape
      wait_for arrived Escape || fail "idle: Escape did not reach the window"
      stop_program
      continue
    fi
    echo "  $state: Shift+Escape ends the run, reaches no window, holds no key"
    : > "$log"
    focus "$target"
    [[ $state != run ]] || moving || fail "the run does not move the pointer after the pause"
    xdotool key shift+Escape
    sleep 0.5
    [[ $state != run ]] || ! moving || fail "$state: the run went on after the stop key"
    escape_reached && fail "$state: the stop key reached the focused window"
    [[ -z $(held) ]] || fail "$state: keys are held: $(held)"
    echo "  $state: after the run Escape reaches the window again"
    xdotool key Escape
    wait_for arrived Escape || fail "$state: Escape did not reach the window after the run"
    got=$(typed_at_cat shift+F12)
    [[ $got == "$reference" ]] || fail "$state: after the run the terminal got '$got'"
    stop_program
  done

  echo "  recording: the stop key ends it and reaches no window"
  printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
  rm -f "$home/Data.dat"
  start_quorvin
  win=$(program_window 0 150) || fail "no program window"
  sleep 0.5
  read -r wx wy ww wh < <(geometry "$win")
  xdotool mousemove $((wx + ww * 81 / 100)) $((wy + wh - 46)) click 1  # RECORD
  sleep 1
  xdotool key Return  # closes the notice: the recording starts
  sleep 0.5
  : > "$log"
  focus "$target"
  xdotool mousemove 600 200 click 1
  sleep 0.3
  xdotool key Escape
  sleep 1
  escape_reached && fail "recording: the stop key reached the focused window"
  xdotool key Return  # "Recording completed successfully."
  sleep 0.5
  : > "$log"
  focus "$target"
  xdotool key Escape
  wait_for arrived Escape || fail "recording: Escape did not reach the window after it"
  stop_program
done
echo "PASS"
