#!/usr/bin/env bash
# Processor time of a 10-second step delay on the Qt event loop, measured with /usr/bin/time
# over 5 runs, next to `sleep 10` on the same machine as a peer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target quorvin-wait-probe >/dev/null
probe=build/release/tests/bench/quorvin-wait-probe
measure() {
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f '%e %U %S' "$@" 2>&1 >/dev/null | tail -n1
  done | awk '{ printf "%.3f%% (%.2f s of processor time in %.1f s)\n", ($2 + $3) / $1 * 100, $2 + $3, $1 }' |
    sort -n | sed -n 3p
}
echo "median processor use over 5 runs, percent of one core:"
echo "  quorvin 10 s wait: $(QT_QPA_PLATFORM=offscreen measure "$probe" 10)"
echo "  sleep 10 (peer):   $(measure sleep 10)"
