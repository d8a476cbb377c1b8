#!/usr/bin/env bash
# Clicks with Ctrl and Shift on the real program's grid, by xdotool as the user, quick clicks
# and held ones, with the window moved before every round: Delete then removes exactly the
# rows clicked. Undo and Redo write the list to Data.dat, which shows what was removed.
# ROUNDS (default 10) is the number of rounds of each sequence in each way of clicking.
quorvin=$1
rounds=${ROUNDS:-10}
here=$(dirname "$0")
source "$here/common.sh"

printf '[MAIN]\r\nFirstRun=0\r\nDYK=0\r\n' > "$home/Settings.ini"
for r in 1 2 3 4 5 6; do
  printf 'True|||%d||-1||-1||No Click||r%d||0||0||1\r\n' "$r" "$r"
done > "$home/Data.dat"
start_quorvin
win=$(program_window 30 40) || fail "no program window"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
sleep 0.5

# The Additional texts of the rows in Data.dat, joined by spaces.
rows_saved() { awk -F'\\|\\|' '{printf "%s%s", sep, $6; sep=" "}' "$home/Data.dat"; }
# wait_saved <test> <what>: waits until the saved rows pass the test "==" or "!=" all six.
all="r1 r2 r3 r4 r5 r6"
wait_saved() {
  for _ in $(seq 1 100); do
    local now
    now=$(rows_saved 2>/dev/null || true)
    if [[ $1 == "==" && $now == "$all" ]] || [[ $1 == "!=" && -n $now && $now != "$all" ]]; then
      return 0
    fi
    sleep 0.05
  done
  fail "$2: Data.dat holds \"$(rows_saved)\""
}

# Where the rows are: the screen before and after Ctrl+A selected them all.
xwd -root -silent > "$home/before.xwd"
xdotool key ctrl+a
sleep 0.5
xwd -root -silent > "$home/after.xwd"
read -r top row_height left border < <(python3 "$here/grid_rows.py" "$home/before.xwd" \
  "$home/after.xwd" 6) || fail "the grid's rows were not found"
read -r wx wy _ _ < <(geometry "$win")
top=$((top - wy))
# The first column, right of its check box: a click there selects and opens no editor.
column_x=$((border - 8 - wx))

# click_row <row> <modifier or ""> <quick|held>
click_row() {
  local y x
  y=$(awk -v t="$top" -v h="$row_height" -v r="$1" 'BEGIN {printf "%d", t + (r - 0.5) * h}')
  read -r x0 y0 _ _ < <(geometry "$win")
  x=$((x0 + column_x))
  y=$((y0 + y))
  xdotool mousemove "$x" "$y"
  [[ -n $2 ]] && xdotool keydown "$2"
  if [[ $3 == quick ]]; then
    xdotool click 1
  else
    xdotool mousedown 1 sleep 0.05 mouseup 1
  fi
  [[ -n $2 ]] && xdotool keyup "$2"
  return 0
}

places=("30 40" "420 260" "200 120")
wrong=0 total=0 round=0
cases=("1 ^3|r2 r4 r5 r6" "1 ^3 ^5|r2 r4 r6" "1 +3|r4 r5 r6" "2 ^4 ^2|r1 r2 r3 r5 r6"
  "5 +2 ^6|r1")
for way in quick held; do
  for c in "${cases[@]}"; do
    clicks=${c%%|*} expected=${c##*|}
    for _ in $(seq 1 "$rounds"); do
      read -r px py <<<"${places[$((round % 3))]}"
      round=$((round + 1))
      xdotool windowmove --sync "$win" "$px" "$py" >/dev/null 2>&1 || true
      sleep 0.3
      for click in $clicks; do
        mod=""
        [[ $click == ^* ]] && mod=ctrl
        [[ $click == +* ]] && mod=shift
        click_row "${click#[\^+]}" "$mod" "$way"
      done
      xdotool key Delete
      xdotool key ctrl+z  # puts the rows back and saves them
      xdotool key ctrl+shift+z  # removes them again and saves what is left
      wait_saved "!=" "$way $clicks"
      left=$(rows_saved)
      total=$((total + 1))
      if [[ $left != "$expected" ]]; then
        wrong=$((wrong + 1))
        echo "wrong: $way clicks $clicks left \"$left\", not \"$expected\""
      fi
      xdotool key ctrl+z
      wait_saved "==" "undo after $way $clicks"
    done
  done
done
echo "$((total - wrong))/$total rounds removed exactly the rows clicked"
[[ $wrong == 0 ]] || fail "$wrong of $total rounds removed other rows"
echo "PASS"
