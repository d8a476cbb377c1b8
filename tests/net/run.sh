#!/usr/bin/env bash
# Starts the loopback test servers, runs the network tests against them, stops them.
set -euo pipefail
tests=$1
dir=$(mktemp -d)
mkdir -p "$dir/web" "$dir/ftp"
printf '124\r\n' > "$dir/web/CurVersion.txt"
head -c $((6 * 1024 * 1024)) /dev/zero | tr '\0' 'x' > "$dir/web/big.txt"
# Debian's Python, which has the FTP server package (a python3 earlier in PATH may not).
/usr/bin/python3 "$(dirname "$0")/servers.py" "$dir/web" "$dir/ftp" > "$dir/ports" 2> "$dir/servers.log" &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 1 100); do [[ -s "$dir/ports" ]] && break; sleep 0.1; done
read -r _ http _ silent _ ftp < "$dir/ports" || { cat "$dir/servers.log"; exit 1; }
QUORVIN_HTTP_PORT=$http QUORVIN_SILENT_PORT=$silent QUORVIN_FTP_PORT=$ftp \
  QUORVIN_FTP_ROOT=$dir/ftp "$tests"
