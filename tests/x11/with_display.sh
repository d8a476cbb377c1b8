#!/usr/bin/env bash
# Runs a command on the test run's X display, starting a private one when there is none.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${DISPLAY:-}" ]]; then
  source "$here/../../scripts/xsession.sh"
  start_virtual_display
fi
"$@"
