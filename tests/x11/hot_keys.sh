#!/usr/bin/env bash
# Hot keys that start scripts, on the real program waiting with its window: the user (xte)
# presses Ctrl+Alt+T with NumLock and CapsLock off and on, and its script types exactly "abc"
# into an xterm running cat; the user's Ctrl still held at the trigger holds the typing back
# until it is let go of; a held hot key with autorepeat plays once; the same key without its
# modifiers reaches the xterm; a toggle hot key plays until pressed again; and many triggers
# in a row each play once and leave no key or button held (1,000 with a second argument of
# 1000).
quorvin=$1
triggers=${2:-200}
unset DISPLAY  # it turns NumLock and CapsLock on: on a display of its own
source "$(dirname "$0")/common.sh"
export LC_ALL=C.UTF-8

out=$home/typed.out
printf 'True|||1||-1||-1||No Click||abc||0||0||0\r\n' > "$home/abc.qvs"
printf 'True|||1||-1||-1||No Click||r||0||0.3||0\r\n' > "$home/loop.qvs"
printf 'True|||1||-1||-1||No Click||.||0||0||0\r\n' > "$home/dot.qvs"
{
  printf '[MAIN]\r\nFirstRun=0\r\n[HOTKEYS]\r\n'
  printf 'Key1=Ctrl+Alt+T|passes=1|%s\r\n' "$home/abc.qvs"
  printf 'Key2=Ctrl+Alt+R|toggle|%s\r\n' "$home/loop.qvs"
  printf 'Key3=Ctrl+Alt+D|passes=1|%s\r\n' "$home/dot.qvs"
} > "$home/Settings.ini"

xterm -T "Typing target" -u8 -e sh -c 'stty raw -echo; exec cat > "$0"' "$out" &
pids+=($!)
target=$(wait_for_window '^Typing target$') || fail "the xterm did not appear"
QUORVIN_HOME=$home "$quorvin" &
pids+=($!)
wait_for_window '^Quorvin v1\.0$' >/dev/null || fail "the program's window did not appear"
xdotool windowactivate --sync "$target" >/dev/null

expected=""
# marker <what>: the user types z; once it is there, everything sent before it has arrived.
marker() {
  xte 'key z'
  arrives z "$1: the marker"
}
press_t() { xte 'keydown Control_L' 'keydown Alt_L' 'key t' 'keyup Alt_L' 'keyup Control_L'; }

press_t
arrives abc "Ctrl+Alt+T"
for lock in Num_Lock Caps_Lock; do
  xte "key $lock"
  press_t
  arrives abc "Ctrl+Alt+T with $lock on"
done
for lock in Num_Lock Caps_Lock; do
  xte "key $lock"
  press_t
  arrives abc "Ctrl+Alt+T with $lock off again"
done

# The user still holds Ctrl after the trigger: the script types only once it is let go.
xte 'keydown Control_L' 'keydown Alt_L' 'key t' 'keyup Alt_L'
sleep 0.5  # the user holds Ctrl a while
[[ "$(cat "$out")" == "$expected" ]] ||
  fail "the script typed while the user held Ctrl: $(od -c "$out" | tail -3)"
xte 'keyup Control_L'
arrives abc "Ctrl+Alt+T, Ctrl held after it"

# Held down a second: the server repeats the key, and the script plays once.
xte 'keydown Control_L' 'keydown Alt_L' 'keydown t' 'sleep 1' 'keyup t' 'keyup Alt_L' \
  'keyup Control_L'
arrives abc "Ctrl+Alt+T held"
marker "after the held hot key"

# The same key without its modifiers, or with Ctrl alone, goes to the focused window.
xte 'key t'
arrives t "T alone"
xte 'keydown Control_L' 'key t' 'keyup Control_L'
arrives $'\x14' "Ctrl+T"

# Toggle: plays until its hot key comes again.
xte 'keydown Control_L' 'keydown Alt_L' 'key r' 'keyup Alt_L' 'keyup Control_L'
arrives rrr "the toggle hot key"
xte 'keydown Control_L' 'keydown Alt_L' 'key r' 'keyup Alt_L' 'keyup Control_L'
# The run ends within a step's delay; an "r" typed meanwhile is fine, none after the marker.
for _ in $(seq 1 50); do
  before=$(cat "$out"); sleep 0.4
  [[ "$(cat "$out")" == "$before" ]] && break
done
expected=$(cat "$out")
marker "after the toggle"
sleep 1  # three of the toggle script's delays: a run still going would type again
[[ "$(cat "$out")" == "$expected" ]] || fail "the toggle run went on: $(tail -c 20 "$out")"

# Many triggers in a row: each plays its one step once.
size=$(stat -c %s "$out")
for i in $(seq 1 "$triggers"); do
  xte 'keydown Control_L' 'keydown Alt_L' 'key d' 'keyup Alt_L' 'keyup Control_L'
  for _ in $(seq 1 400); do
    [[ $(stat -c %s "$out") -ge $((size + i)) ]] && break
    sleep 0.005
  done
  [[ $(stat -c %s "$out") -ge $((size + i)) ]] || fail "trigger $i played nothing"
done
expected=$(cat "$out")
marker "after $triggers triggers"
dots=$(tail -c +$((size + 1)) "$out" | tr -cd . | wc -c)
[[ $dots == "$triggers" ]] || fail "$triggers triggers typed $dots dots"
# The server's state of the keys and buttons synthesized (the program's and xte's alike).
for device in "Virtual core XTEST keyboard" "Virtual core XTEST pointer"; do
  state=$(xinput query-state "$device") || fail "the state of $device could not be read"
  grep -q '=up' <<<"$state" || fail "the state of $device lists nothing: $state"
  ! grep '=down' <<<"$state" || fail "held after the triggers on $device"
done
echo "PASS"
