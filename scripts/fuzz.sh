#!/usr/bin/env bash
# A fuzzing campaign: builds the fuzz targets with clang and libFuzzer (with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each for the given number of seconds (default 60)
# on a copy of its kept corpus. Findings are written to build/fuzz/findings/<target>/; add a
# finding to tests/fuzz/corpus/<target>/ once mended, and the test command replays it.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(ScriptFile Settings Keystrokes Cells ScriptRun Paste UpdateReply)

for p in clang libclang-rt-14-dev cmake; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" && continue
  sudo_cmd=(); [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "$p" >/dev/null
done
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVIN_FUZZ=ON -DQUORVIN_WITH_QT=OFF -DQUORVIN_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target $(printf 'quorvin_fuzz_%s ' "${targets[@]}") >/dev/null

status=0
for t in "${targets[@]}"; do
  work=build/fuzz/corpus/$t findings=build/fuzz/findings/$t
  mkdir -p "$work" "$findings"
  cp -n tests/fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  log=build/fuzz/$t.log
  if build/fuzz/tests/fuzz/quorvin_fuzz_"$t" "$work" -max_total_time="$seconds" -max_len=4096 \
       -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
       >"$log" 2>&1; then
    result="no finding"
  else
    result="FINDING: $(ls "$findings" | head -3 | tr '\n' ' ')"
    status=1
  fi
  runs=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
  echo "$t: ${runs:-?} executions in ${seconds} s, corpus $(ls "$work" | wc -l) inputs, $result"
done
exit $status
