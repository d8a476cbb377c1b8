#!/usr/bin/env bash
# Clicks in quick succession while the program records, with xdotool and xte as the user in
# a test window: ten clicks at ten places 250 ms apart (within the double-click time of the
# one before) make ten "Left Click" steps at their places, and a flood of 9,000 clicks 1 ms
# apart at other places each (at zero delay the X server itself drops input when the machine
# is busy) makes 9,000, without harm to the program. The ten steps, played back,
# click the window at the same places.
quorvin=$1
player=$2
client=$3
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/recording.sh"
flood=${QUORVIN_CLICK_FLOOD:-9000}

log=$home/events.log
"$client" "Click Target" 500 100 400 400 "$log" &
pids+=($!)
target=$(wait_for_window '^Click Target$') || fail "the target window did not appear"
xdotool windowmove --sync "$target" 500 100 >/dev/null 2>&1 || true
releases() { tr -d '\0' < "$log" | grep -c '^button release 1 ' || true; }
releases_are() { [[ $(releases) -ge $1 ]]; }
presses() { tr -d '\0' < "$log" | grep -aE '^button press 1 ' | awk '{print $4 "||" $5}'; }

printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
start_quorvin
win=$(program_window 0 150) || fail "no program window"
start_recording "$win"
: > "$log"

places=()
for ((i = 0; i < 1296; i++)); do places+=("$((520 + 10 * (i % 36)))||$((130 + 10 * (i / 36)))"); done

echo "Ten clicks at ten places, 250 ms apart"
moves=()
for i in $(seq 0 9); do
  moves+=(mousemove $((550 + 30 * i)) $((200 + 15 * i)) click 1 sleep 0.25)
done
xdotool "${moves[@]}"
wait_until 20 releases_are 10 || fail "the window got $(releases) of the 10 clicks"
wait_idle || fail "the program did not come to rest"

echo "$flood clicks 1 ms apart, at ${#places[@]} places in turn"
commands=()
for ((i = 0; i < flood; i++)); do
  commands+=("mousemove ${places[i % ${#places[@]}]/||/ }" "mouseclick 1" "usleep 1000")
done
start=$(date +%s.%N)
xte "${commands[@]}"
took=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
echo "  sent in $took s ($(awk -v n="$flood" -v t="$took" 'BEGIN { printf "%d", n / t }') clicks/s)"
wait_idle || fail "the program did not come to rest"
kill -0 "$qpid" 2>/dev/null || fail "the program ended while recording the clicks"
end_recording
close_quorvin "$win"

user=$(presses)
steps=$(recorded_steps)
[[ "$(head -n 10 <<<"$steps")" == "$(head -n 10 <<<"$user" | sed 's/$/||Left Click||/')" ]] ||
  fail "the ten clicks gave the steps
$(head -n 10 <<<"$steps")"
echo "ok: ten clicks, ten Left Click steps at their places"
flood_steps=$(tail -n +11 <<<"$steps")
expected=$(for ((i = 0; i < flood; i++)); do echo "${places[i % ${#places[@]}]}||Left Click||"; done)
[[ "$flood_steps" == "$expected" ]] ||
  fail "the $flood clicks gave $(grep -c . <<<"$flood_steps") steps, from the first difference:
$(diff <(cat <<<"$expected") <(cat <<<"$flood_steps") | head -n 10)"
echo "ok: $flood clicks, $flood Left Click steps at their places, in order"
echo "  (the window's own log shows $(($(releases) - 10)) of them)"

echo "The ten steps played back"
head -n 10 "$home/Data.dat" > "$home/ten.qvs"
: > "$log"
"$player" --quiet "$home/ten.qvs" || fail "the player ended with $?"
wait_until 20 releases_are 10 || fail "the played steps gave $(releases) clicks"
[[ "$(presses)" == "$(head -n 10 <<<"$user")" ]] ||
  fail "the played clicks are at $(presses | tr '\n' ' ')"
echo "PASS"
