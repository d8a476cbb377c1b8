# Shared by the X11 test scripts: a display to run on, a scratch folder, clean-up at exit.
# Source it; then $home is a fresh folder and fail prints a message and ends the test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xsession.sh"

home=$(mktemp -d)
pids=()
cleanup() {
  if [[ ${#pids[@]} -gt 0 ]]; then
    # The program closes on SIGTERM, writing its files: let it finish before the folder goes.
    kill "${pids[@]}" 2>/dev/null || true
    for _ in $(seq 1 50); do
      local alive=0 p
      for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && alive=1; done
      [[ $alive == 0 ]] && break
      sleep 0.1
    done
    kill -9 "${pids[@]}" 2>/dev/null || true
  fi
  rm -rf "$home"
  # A test that chose another keyboard layout leaves the display's own for the next test.
  if [[ -n "${layout_before:-}" && -z "${XVFB_PID:-}" &&
        "$(setxkbmap -query 2>/dev/null)" != "$layout_before" ]]; then
    local layout variant options
    layout=$(awk '/^layout:/ {print $2}' <<<"$layout_before")
    variant=$(awk '/^variant:/ {print $2}' <<<"$layout_before")
    options=$(awk '/^options:/ {print $2}' <<<"$layout_before")
    setxkbmap -layout "$layout" -variant "$variant" -option "" ${options:+-option "$options"} \
      2>/dev/null || true
  fi
  if [[ -n "${XVFB_PID:-}" ]]; then stop_virtual_display; fi
}
trap cleanup EXIT
[[ -n "${DISPLAY:-}" ]] || start_virtual_display
# start_virtual_display sets its own trap: the test's clean-up also stops the display.
trap cleanup EXIT
layout_before=$(setxkbmap -query 2>/dev/null || true)

# xdotool's --sync waits for the window manager without a limit: a busy machine must slow a
# test down, never hang it, and the step that waited too long is named.
xdotool() {
  if [[ " $* " == *" --sync "* ]]; then
    local code=0
    timeout 20 xdotool "$@" || code=$?
    [[ $code == 124 ]] && echo "xdotool $* did not finish within 20 s" >&2
    return "$code"
  fi
  command xdotool "$@"
}

fail() {
  echo "FAIL: $*"
  exit 1
}

# wait_for_window <title regex>: prints the id of the first visible window so titled.
wait_for_window() {
  local w
  for _ in $(seq 1 100); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [[ -n "$w" ]] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_for_dialog <title regex>: prints the id of the first visible dialog (a message box,
# not the splash window or the main window, which may carry the same title) so titled.
wait_for_dialog() {
  local w
  for _ in $(seq 1 100); do
    for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
      xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG &&
        { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# activate <window id>: gives the window the focus and waits until the window manager says
# it has it, so that keys sent next reach it; returns 1 when it does not get it.
activate() {
  for _ in $(seq 1 50); do
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    [[ "$(xdotool getactivewindow 2>/dev/null)" == "$(($1))" ]] && return 0
    sleep 0.1
  done
  return 1
}

# geometry <window id>: prints "x y width height" of the window's client area on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width/ {w=$2} /Height/ {h=$2} END {print x, y, w, h}'
}

# frame_geometry <window id>: the same for the frame the window manager put around it.
frame_geometry() {
  local frame
  frame=$(xwininfo -id "$1" -tree | awk '/Parent window id/ {print $4}')
  [[ "$frame" == 0x* ]] || frame=$1
  geometry "$frame"
}

# start_quorvin [argument...]: starts the program on $home; $qpid is its process.
start_quorvin() {
  QUORVIN_HOME=$home "$quorvin" "$@" &
  qpid=$!
  pids+=("$qpid")
}

# program_window <x> <y>: prints the id of the program's main window once it shows, moved to
# x, y on the screen; returns 1 when it does not show.
program_window() {
  local w
  w=$(wait_for_window '^Quorvin v1\.0$') || return 1
  xdotool windowmove --sync "$w" "$1" "$2" >/dev/null 2>&1 || true
  echo "$w"
}

# ended <pid> <what>: the program ends within 15 s, with exit code 0.
ended() {
  for _ in $(seq 1 150); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && fail "$2: the program did not end"
  wait "$1" || fail "$2: the program exited with an error"
}

# arrives <text> <what>: the text is added to what the file $out (an xterm's cat) has read,
# within 20 s; $expected holds what came so far.
arrives() {
  expected+=$1
  for _ in $(seq 1 200); do
    [[ -f "$out" && "$(cat "$out")" == "$expected" ]] && return 0
    sleep 0.1
  done
  fail "$2: the xterm read $(od -c "$out" | head -3), not $(printf '%s' "$expected" | od -c | head -3)"
}
