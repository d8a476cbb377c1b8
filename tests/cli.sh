#!/usr/bin/env bash
# quorvin --help and --version answer on standard output with exit code 0, with no X
# display at all and without starting the window.
set -euo pipefail
quorvin=$1
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$quorvin" --help)
[[ "$help" == "Usage: quorvin [SCRIPT [/nostart] [/norep]]"* ]] || { echo "FAIL: --help gave: $help"; exit 1; }
[[ "$help" == *'$QUORVIN_HOME'* ]] || { echo "FAIL: --help does not name the data folder"; exit 1; }
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$quorvin" --version)
[[ "$version" =~ ^quorvin\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "FAIL: --version gave: $version"; exit 1; }
echo "PASS"
