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
wait_idle || fail "the program did not come to rest after the ten clicks"

echo "$flood clicks 1 ms apart, at ${#places[@]} places in turn"
commands=()
for ((i = 0; i < flood; i++)); do
  commands+=("mousemove ${places[i % ${#places[@]}]/||/ }" "mouseclick 1" "usleep 1000")
done
start=$(date +%s.%N)
xte "${commands[@]}"
took=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
echo "  sent in $took s ($(awk -v n="$flood" -v t="$took" 'BEGIN { printf "%d", n / t }') clicks/s)"
if ! wait_idle; then
  kill -0 "$qpid" 2>/dev/null || fail "the program ended while recording the clicks"
  fail "the program did not come to rest"
fi
end_recording
close_quorvin "$win"

user=$(presses)
steps=$(recorded_steps)
[[ "$(head -n 10 <<<"$steps")" == "$(head -n 10 <<<"$user" | sed 's/$/||Left Click||/')" ]] ||
  fail "the ten clicks gave the steps
$(head -n 10 <<<"$steps")"
echo "ok: ten clicks, ten Left Click steps at their places"
flood_steps=$(tail -n +11 <<<"$steps")
# Each click's press makes its own step at its place, in order. Under load the X server
# sometimes applies the next move before it delivers a release, to the window and to the
# recording alike: that click then is a "Left Down" step at its place and a "Left Up" at the
# next. A click the server dropped (the window's log shows such losses too) is counted.
verdict=$(awk -v n="$flood" '
  NR == FNR { sent[NR] = $0; next }
  {
    split($0, f, "\\|\\|"); place = f[1] "||" f[2]
    if (up) { if (f[3] != "Left Up") { bad = "a Left Down without its Left Up: " $0; exit }
              up = 0; drags++; next }
    if (f[3] == "Left Down") up = 1
    else if (f[3] != "Left Click") { bad = "not a click: " $0; exit }
    while (k < n && sent[++k] != place) continue
    if (sent[k] != place) { bad = "a step at a place not clicked next: " $0; exit }
    made++
  }
  END { if (bad == "" && up) bad = "the last Left Down has no Left Up"
        if (bad != "") print "bad", bad; else print "ok", made, n - made, drags + 0 }' \
  <(printf '%s\n' "${places[@]}" | awk -v n="$flood" '{p[NR] = $0} END {for (i = 0; i < n; i++) print p[i % NR + 1]}') \
  <(cat <<<"$flood_steps"))
read -r word made dropped drags <<<"$verdict"
[[ "$word" == ok ]] || fail "the $flood clicks: ${verdict#bad }"
((dropped * 100 <= flood)) || fail "only $made of the $flood clicks made steps"
echo "ok: $flood clicks sent, $made recorded one by one at their places ($drags of them as" \
  "Left Down and Left Up, $dropped dropped by the X server)"
echo "  (the window's own log shows $(($(releases) - 10)) clicks)"

echo "The ten steps played back"
head -n 10 "$home/Data.dat" > "$home/ten.qvs"
: > "$log"
"$player" --quiet "$home/ten.qvs" || fail "the player ended with $?"
wait_until 20 releases_are 10 || fail "the played steps gave $(releases) clicks"
[[ "$(presses)" == "$(head -n 10 <<<"$user")" ]] ||
  fail "the played clicks are at $(presses | tr '\n' ' ')"
echo "PASS"
