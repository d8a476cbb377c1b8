#!/usr/bin/env bash
# Starts a private virtual X display with the openbox window manager. Meant to be sourced:
# sets DISPLAY and registers a clean-up that stops both when the calling script ends.

start_virtual_display() {
  local n
  for n in $(seq 90 140); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 50); do
      [[ -e /tmp/.X11-unix/X$n ]] && break
      sleep 0.1
    done
    if kill -0 "$XVFB_PID" 2>/dev/null && [[ -e /tmp/.X11-unix/X$n ]]; then
      export DISPLAY=":$n"
      openbox >/dev/null 2>&1 &
      OPENBOX_PID=$!
      for _ in $(seq 1 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
        sleep 0.1
      done
      # openbox names itself before it manages new windows; give it a moment more.
      sleep 1
      trap stop_virtual_display EXIT
      trap 'exit 130' INT TERM
      return 0
    fi
  done
  echo "Could not start a virtual display" >&2
  return 1
}

stop_virtual_display() {
  [[ -n "${OPENBOX_PID:-}" ]] && kill "$OPENBOX_PID" 2>/dev/null || true
  [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
}
