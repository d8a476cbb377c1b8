#!/usr/bin/env bash
# Builds Quorvin and starts it. Without an X display it starts a private virtual display,
# runs Quorvin there and writes a screenshot after start-up.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" >/dev/null
program=build/release/src/app/quorvin

if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
  exec "$program" "$@"
fi

source scripts/xsession.sh
start_virtual_display
echo "No X display found: Quorvin runs on the virtual display $DISPLAY (Xvfb with openbox)."
"$program" "$@" &
quorvin_pid=$!
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --name '^Quorvin' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 2
shot="$PWD/build/quorvin-screenshot.png"
build/release/tools/screenshot/quorvin-screenshot "$shot"
echo "Screenshot of the screen after start-up: $shot"
echo "Press Ctrl-C to stop."
wait "$quorvin_pid"
