# Shared by the recording tests: RECORD and the stop key as the user works them, each step
# waiting for what the program shows or does. Source it after common.sh, with the program
# started by start_quorvin.

# wait_until <seconds> <command...>: runs the command until it succeeds; 1 when time is up.
wait_until() {
  local limit=$(($1 * 20)) i
  shift
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# program_windows: how many windows titled as the program show (its main window, and its
# message boxes, which bear the same title).
program_windows() {
  xdotool search --onlyvisible --name '^Quorvin v1\.0$' 2>/dev/null | grep -c . || true
}
windows_are() { [[ $(program_windows) -eq $1 ]]; }

# X connections of the program: a recording opens three of its own for the capture.
connections() { find "/proc/$qpid/fd" -lname 'socket:*' 2>/dev/null | grep -c . || true; }
capture_is_on() { [[ $(connections) -ge $(($1 + 3)) ]]; }

# wait_idle: until the program has used next to no processor time for half a second, that
# is until it has handled the input it was given.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$qpid/stat" 2>/dev/null; }
wait_idle() {
  local last now still=0 i
  last=$(cpu_ticks) || return 1
  for ((i = 0; i < 600; i++)); do
    sleep 0.1
    now=$(cpu_ticks) || return 1
    if ((now - last <= 1)); then still=$((still + 1)); else still=0; fi
    last=$now
    ((still >= 5)) && return 0
  done
  return 1
}

# settled <window id>: the window shows and has kept its place and size for 0.3 s.
settled() {
  local a b
  xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 1
  a=$(geometry "$1")
  sleep 0.3
  b=$(geometry "$1")
  [[ "$a" == "$b" ]]
}

# under_pointer_is <window id>: the window under the pointer is that one, or the frame the
# window manager put around it (no splash or other window is in front of it).
under_pointer_is() {
  local WINDOW="" frame
  eval "$(xdotool getmouselocation --shell 2>/dev/null)"
  frame=$(xwininfo -id "$1" -tree 2>/dev/null | awk '/Parent window id/ {print $4}')
  [[ -n "$WINDOW" ]] && { [[ "$WINDOW" == "$1" ]] || [[ "$frame" == 0x* && $((frame)) == "$WINDOW" ]]; }
}

# start_recording <main window id>: RECORD, then Return on its notice; returns when the
# capture of the user's input has begun.
start_recording() {
  local wx wy ww wh before
  wait_until 20 settled "$1" || fail "the program's window did not settle"
  read -r wx wy ww wh < <(geometry "$1")
  xdotool mousemove $((wx + ww * 81 / 100)) $((wy + wh - 46))  # over RECORD
  wait_until 20 under_pointer_is "$1" || fail "RECORD is covered by another window"
  before=$(connections)
  xdotool click 1
  wait_until 20 windows_are 2 || fail "RECORD showed no notice"
  xdotool key Return
  wait_until 10 windows_are 1 || fail "the notice did not close"
  wait_until 10 capture_is_on "$before" || fail "the recording did not begin"
}

# end_recording: the stop key, then Return on "Recording completed successfully.".
end_recording() {
  xdotool key Escape
  wait_until 10 windows_are 2 || fail "the stop key did not end the recording"
  xdotool key Return
  wait_until 10 windows_are 1 || fail "the end's message did not close"
}

# close_quorvin <main window id>: closes the program as the user does, which saves the list.
close_quorvin() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool key alt+F4
  wait_until 10 eval '! kill -0 "$qpid" 2>/dev/null' || fail "the program did not close"
}

# recorded_steps [file]: X||Y||Button||Additional of each step in Data.dat.
recorded_steps() {
  sed -E 's/^True\|\|\|[0-9]+\|\|//; s/\|\|[0-9.]+\|\|[0-9.]+\|\|[0-9]+\r?$//' "${1:-$home/Data.dat}"
}

# type_as_user <text>: types the text (UTF-8; LC_ALL must say so) key by key at a typist's
# pace, as xdotool types: Shift and AltGr pressed around the keys that need them, and let go
# before the key itself comes up (the rollover of a fast typist).
type_as_user() {
  xdotool type --delay 100 "$1"
}
