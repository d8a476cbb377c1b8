#!/usr/bin/env bash
# The command-line player on the real X server: the same events as the window's START for
# the same script, --repeat, --speed, the stop key and signals ending a run with nothing
# held, the last text arriving whole, nothing left held or bound after SIGKILL, and the
# exit codes.
player=$1
client=$2
quorvin=$3
textfield=$4
source "$(dirname "$0")/common.sh"
# The spare-key checks look for Greek letters that the US layout has on no key.
setxkbmap -layout us -option

printf '[MAIN]\r\nFirstRun=0\r\n' > "$home/Settings.ini"
line() {  # line <n> <x> <y> <button> <text> <secs>: one step of a script
  printf 'True|||%s||%s||%s||%s||%s||0||%s||0\r\n' "$@"
}
focus() { line 1 -1 -1 "No Click" "%winfoc E2E Target" 0.5; }
{ focus; line 2 300 250 "Left Click" abc 0; } > "$home/play.qvs"

"$client" "E2E Target" 100 100 500 400 "$home/events.log" &
pids+=($!)
target=$(wait_for_window '^E2E Target$') || fail "the target window did not appear"
xdotool windowmove --sync "$target" 100 100 >/dev/null 2>&1 || true
events() { grep -a -E '^(button|key)' "$home/events.log" || true; }
mark() { wc -l < "$home/events.log"; }
since() { tail -n +"$(($1 + 1))" "$home/events.log" | grep -a -E '^(button|key)' || true; }

# The window's START, then the player, on the same script.
start_quorvin "$home/play.qvs" /norep
for _ in $(seq 1 200); do
  [[ $(events | grep -c '^key release') -ge 3 ]] && break
  sleep 0.1
done
kill "$qpid"; wait "$qpid" 2>/dev/null || true
by_window=$(events)
[[ $(grep -c . <<<"$by_window") -eq 8 ]] || fail "the window's START sent: $by_window"
m=$(mark)
"$player" --quiet "$home/play.qvs" || fail "the player ended with $?"
[[ "$(since "$m")" == "$by_window" ]] || fail "the player sent other events: $(since "$m")"
echo "ok: the same events as START"

m=$(mark)
"$player" --quiet --repeat 3 "$home/play.qvs" || fail "--repeat 3 ended with $?"
[[ $(since "$m" | grep -c '^key press [abc] ') -eq 9 ]] || fail "--repeat 3 typed: $(since "$m")"
echo "ok: --repeat 3"

# A 6 s wait at speed 3 takes 2 s.
{ focus; line 2 -1 -1 "No Click" a 6; line 3 -1 -1 "No Click" b 0; } > "$home/wait.qvs"
start=$(date +%s.%N)
"$player" --quiet --speed 3 "$home/wait.qvs" || fail "--speed 3 ended with $?"
took=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
awk -v t="$took" 'BEGIN { exit !(t >= 2 && t < 5) }' || fail "--speed 3 took $took s for a 6 s wait"
echo "ok: --speed 3 ($took s)"

# Shift held through a long wait: the stop key, then a signal, end the run and let it go.
{ focus; line 2 -1 -1 "No Click" "%s" 30; } > "$home/held.qvs"
held_run() {  # held_run <how to end it>: prints the exit code
  local m pid code
  m=$(mark)
  "$player" --quiet "$home/held.qvs" &
  pid=$!
  for _ in $(seq 1 100); do
    since "$m" | grep -q '^key press Shift_L' && break
    sleep 0.1
  done
  sleep 0.5
  "$@" "$pid"
  code=0; wait "$pid" || code=$?
  sleep 0.3
  [[ $(since "$m" | grep -c '^key press Shift_L') -eq $(since "$m" | grep -c '^key release Shift_L') ]] ||
    fail "Shift was left held: $(since "$m")"
  echo "$code"
}
escape() { xdotool key Escape; }
code=$(held_run escape)
[[ $code == 2 ]] || fail "the stop key ended the player with $code, not 2"
echo "ok: the stop key (exit 2, nothing held)"
code=$(held_run kill -INT)
[[ $code == 130 ]] || fail "SIGINT ended the player with $code, not 130"
echo "ok: SIGINT (exit 130, nothing held)"
code=$(held_run kill -TERM)
[[ $code == 143 ]] || fail "SIGTERM ended the player with $code, not 143"
echo "ok: SIGTERM (exit 143, nothing held)"

# The last text of a run, of characters no key makes, arrives whole however soon the player
# ends: the spare keys keep them until the receiver has read them.
export LC_ALL=C.UTF-8
last="Grüße € Ωμέγα 漢字"
{ line 1 -1 -1 "No Click" "%winfoc Last text" 0.2; line 2 -1 -1 "No Click" "$last" 0; } > "$home/last.qvs"
last_into() {  # last_into <xterm|qt> <round>
  local out=$home/last-$1-$2 pid w
  if [[ $1 == xterm ]]; then
    xterm -T "Last text" -u8 -e sh -c 'stty raw -echo; exec cat > "$0"' "$out" &
  else
    "$textfield" "Last text" "$out" &
  fi
  pid=$!
  pids+=("$pid")
  w=$(wait_for_window '^Last text$') || fail "the $1 receiver did not appear"
  "$player" --quiet "$home/last.qvs" || fail "the player ended with $? typing into $1"
  for _ in $(seq 1 50); do
    [[ -f "$out" && "$(cat "$out")" == "$last" ]] && break
    sleep 0.1
  done
  [[ -f "$out" && "$(cat "$out")" == "$last" ]] ||
    fail "round $2: $1 got other text: $(cat "$out" 2>/dev/null)"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  # Gone from the window manager's list too, before the next run looks for windows.
  for _ in $(seq 1 50); do
    if ! xdotool search --name '^Last text$' >/dev/null 2>&1 &&
      ! xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$w")"; then
      break
    fi
    sleep 0.1
  done
}
for round in 1 2 3 4 5; do
  last_into qt "$round"
  last_into xterm "$round"
done
echo "ok: the last text arrives whole (5 rounds, Qt field and xterm)"

# Killed outright, the player leaves Shift and the left button held, or spare keys bound;
# the next start of the player or of the window lets go of the keys and buttons and empties
# the spare keys.
xtest_down() {
  { xinput query-state "Virtual core XTEST keyboard"; xinput query-state "Virtual core XTEST pointer"; } |
    grep -E '^\s*(key|button)\[[0-9]+\]=down' || true
}
{ line 1 -1 -1 "No Click" "" 0; } > "$home/noop.qvs"
{ focus; line 2 300 250 "Left Down" "%s" 30; line 3 300 250 "Left Up" "\$s" 0; } > "$home/hold.qvs"
m=$(mark)
"$player" --quiet "$home/hold.qvs" &
pid=$!
for _ in $(seq 1 100); do
  since "$m" | grep -q '^key press Shift_L' && since "$m" | grep -q '^button press 1' && break
  sleep 0.1
done
# The record of what it holds: the user's alone, in the runtime folder, named by display.
folder=${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}/quorvin-$(id -u)}
record="$folder/quorvin-held-${DISPLAY//[^A-Za-z0-9]/_}-$pid"
[[ -f "$record" && $(stat -c %a "$record") == 600 ]] || fail "no record of 0600 at $record"
[[ -n ${XDG_RUNTIME_DIR:-} || $(stat -c %a "$folder") == 700 ]] || fail "$folder is not private"
kill -KILL "$pid"; wait "$pid" 2>/dev/null || true
[[ -n "$(xtest_down)" ]] || fail "the killed player held nothing: the case shows nothing"
"$player" --quiet "$home/noop.qvs" || fail "the next start ended with $?"
[[ -z "$(xtest_down)" ]] || fail "held after the next start: $(xtest_down)"
[[ ! -e "$record" ]] || fail "the killed player's record is still there after the repair"
echo "ok: keys and buttons held at SIGKILL are let go at the next start"

# A receiver that reads nothing keeps the spare keys bound after the burst: killed then.
"$textfield" "Stopped receiver" "$home/stopped.out" &
receiver=$!
pids+=("$receiver")
w=$(wait_for_window '^Stopped receiver$') || fail "the stopped receiver did not appear"
xdotool windowactivate --sync "$w" >/dev/null 2>&1 || true
xmodmap -pke > "$home/map-before"
kill -STOP "$receiver"
{ line 1 -1 -1 "No Click" "Ωμέγα €" 30; } > "$home/bind.qvs"
bound() { [[ $(xmodmap -pke | grep -c Greek_OMEGA) -gt 0 ]]; }  # reads the whole map
"$player" --quiet "$home/bind.qvs" &
pid=$!
for _ in $(seq 1 100); do
  bound && break
  sleep 0.05
done
kill -KILL "$pid"; wait "$pid" 2>/dev/null || true
kill -CONT "$receiver"
bound || fail "no spare key was bound when the player was killed"
# The window's start repairs as the player's does.
start_quorvin
program_window 0 0 >/dev/null || fail "the program's window did not show"
xmodmap -pke > "$home/map-after"
kill "$qpid"; wait "$qpid" 2>/dev/null || true
diff -q "$home/map-before" "$home/map-after" >/dev/null ||
  fail "spare keys left bound: $(diff "$home/map-before" "$home/map-after" | head -5)"
echo "ok: spare keys bound at SIGKILL are emptied at the next start"

# Ended by SIGTERM before the receiver has read the text: the player ends once it has.
"$textfield" "Slow receiver" "$home/slow.out" &
receiver=$!
pids+=("$receiver")
w=$(wait_for_window '^Slow receiver$') || fail "the slow receiver did not appear"
xdotool windowactivate --sync "$w" >/dev/null 2>&1 || true
kill -STOP "$receiver"
"$player" --quiet "$home/bind.qvs" &
pid=$!
for _ in $(seq 1 100); do
  bound && break
  sleep 0.05
done
kill -TERM "$pid"
sleep 0.5  # the receiver stays busy a while after the player was told to end
kill -CONT "$receiver"
code=0; wait "$pid" || code=$?
[[ $code == 143 ]] || fail "SIGTERM ended the player with $code, not 143"
for _ in $(seq 1 50); do
  [[ "$(cat "$home/slow.out" 2>/dev/null)" == "Ωμέγα €" ]] && break
  sleep 0.1
done
[[ "$(cat "$home/slow.out" 2>/dev/null)" == "Ωμέγα €" ]] ||
  fail "the slow receiver got other text: $(cat "$home/slow.out" 2>/dev/null)"
echo "ok: ended by SIGTERM, the player keeps the spare keys until the text was read"

# Scripts that cannot be played, arguments that make no sense.
printf 'hello\r\n' > "$home/bad.qvs"
for args in "$home/bad.qvs" "$home/missing.qvs" "--speed 0 $home/play.qvs" "--frobnicate"; do
  code=0; "$player" $args 2>"$home/err" || code=$?
  [[ $code == 3 ]] || fail "\"$args\" ended with $code, not 3: $(cat "$home/err")"
  grep -q '^quorvin-play: ' "$home/err" || fail "\"$args\" said nothing"
done
echo "ok: exit code 3"

# A pipe is refused at once, not read for ever; a bad line is named; --help tells the codes.
mkfifo "$home/pipe.qvs"
code=0; timeout 20 "$player" "$home/pipe.qvs" 2>"$home/err" || code=$?
[[ $code == 3 ]] || fail "a pipe ended with $code, not 3: $(cat "$home/err")"
grep -q 'is not a file that holds a script.$' "$home/err" || fail "a pipe: $(cat "$home/err")"
{ focus; printf 'hello\r\n'; } > "$home/bad2.qvs"
code=0; "$player" "$home/bad2.qvs" 2>"$home/err" || code=$?
[[ $code == 3 ]] || fail "a bad line 2 ended with $code, not 3"
grep -q 'bad2.qvs" is not a script Quorvin can play: line 2 is not a step.$' "$home/err" ||
  fail "a bad line 2: $(cat "$home/err")"
"$player" --help | grep -q '^  128+N  ended by signal N' || fail "--help lists no signal exit code"
{ focus; printf 'True|||2||-1||-1||No Click||||0||0||0||extra\r\n'; } > "$home/cut.qvs"
code=0; "$player" --quiet "$home/cut.qvs" 2>"$home/err" || code=$?
[[ $code == 0 ]] || fail "a line with a field too many ended with $code: $(cat "$home/err")"
grep -q 'cut.qvs" line 2 holds more fields than a step has: the step plays the first eight.$' \
  "$home/err" || fail "a line with a field too many: $(cat "$home/err")"
echo "ok: a pipe, a bad line 2, a line with a field too many and --help"

# A caption's control characters are written out, never sent to the terminal.
{ line 1 -1 -1 "No Click" $'%winfoc No\e[31m\a Window' 0; } > "$home/escape.qvs"
code=0; "$player" "$home/escape.qvs" 2>"$home/err" || code=$?
[[ $code == 1 ]] || fail "a missing window ended with $code, not 1"
grep -q 'No window is captioned "No\\x1B\[31m\\x07 Window".' "$home/err" ||
  fail "the message was: $(cat -v "$home/err")"
LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f]' "$home/err" && fail "control characters reached the terminal: $(cat -v "$home/err")"
echo "ok: control characters written out"

# A window whose title is Latin-1 bytes (WM_NAME of type STRING, no _NET_WM_NAME) is found by
# its title in UTF-8.
"$client" $'Caf\xe9 Latin' 600 100 300 200 "$home/latin.log" &
pids+=($!)
latin=$(wait_for_window ' Latin$') || fail "the Latin-1 window did not appear"
xdotool windowactivate --sync "$target" >/dev/null 2>&1 || true
{ line 1 -1 -1 "No Click" "%winfoc Café Latin" 0.5; line 2 -1 -1 "No Click" xyz 0; } > "$home/latin.qvs"
code=0; "$player" --quiet "$home/latin.qvs" 2>"$home/err" || code=$?
[[ $code == 0 ]] || fail "the Latin-1 window ended the player with $code: $(cat "$home/err")"
for _ in $(seq 1 100); do  # the keys arrive after the player ends; wait for them
  [[ $(grep -a -c -E '^key release [xyz] ' "$home/latin.log") -ge 3 ]] && break
  sleep 0.1
done
[[ $(grep -a -c -E '^key press [xyz] ' "$home/latin.log") == 3 ]] ||
  fail "the Latin-1 window got: $(grep -a '^key' "$home/latin.log")"
echo "ok: a Latin-1 title"

# A window that is not there: the run goes on, and the player ends with an error naming it.
{ line 1 -1 -1 "No Click" "%winfoc No Such Window" 0; } > "$home/nowin.qvs"
code=0; "$player" "$home/nowin.qvs" 2>"$home/err" || code=$?
[[ $code == 1 ]] || fail "a missing window ended with $code, not 1"
grep -q 'step 1: No window is captioned "No Such Window".' "$home/err" ||
  fail "the message was: $(cat "$home/err")"
echo "ok: a missing window (exit 1)"

# The window's question before a run whose buttons do not balance: an error with its text.
{ line 1 300 250 "Left Down" "" 0; } > "$home/unbalanced.qvs"
code=0; "$player" "$home/unbalanced.qvs" 2>"$home/err" || code=$?
[[ $code == 1 ]] || fail "an unbalanced script ended with $code, not 1"
grep -q '^quorvin-play: Left Down is not followed by Left Up.$' "$home/err" ||
  fail "the message was: $(cat "$home/err")"
echo "ok: an unbalanced script (exit 1)"
echo "PASS"
