#!/usr/bin/env bash
# Starts a private virtual X display with the openbox window manager. Meant to be sourced:
# sets DISPLAY and registers a clean-up that stops both when the calling script ends.
# The X server picks a free display number itself (-displayfd), so that several test runs
# on one machine never race for the same one.

start_virtual_display() {
  local fifo n=""
  fifo=$(mktemp -u /tmp/quorvin-displayfd.XXXXXX)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  read -r -t 20 n <"$fifo" || true
  rm -f "$fifo"
  if [[ -z "$n" ]] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "Could not start a virtual display" >&2
    return 1
  fi
  export DISPLAY=":$n"
  openbox >/dev/null 2>&1 &
  OPENBOX_PID=$!
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
  done
  # openbox names itself before it manages new windows; give it a moment more.
  sleep 1
  trap stop_virtual_display EXIT
  trap 'exit 130' INT TERM
  return 0
}

stop_virtual_display() {
  [[ -n "${OPENBOX_PID:-}" ]] && kill "$OPENBOX_PID" 2>/dev/null || true
  [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
}
