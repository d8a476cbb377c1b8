#!/usr/bin/env bash
# The real program whose data folder stops taking files while it runs, once made read-only
# and once full: the user's close is refused with a message box and the program stays;
# SIGTERM then ends it (with the box answered, and with the box still open), the list is kept in the runtime folder (readable by the user only),
# and standard error (and Error.log, where it can still grow) says where.
# The folder is changed with mounts (chmod does not stop root), in a mount namespace of the
# test's own, so that nothing outside the test sees them.
quorvin=$1
if [[ -z "${QUORVIN_OWN_MOUNTS:-}" ]]; then
  # As root, or as a user allowed a user namespace of its own (in which it may mount).
  for own in "--mount" "--user --map-root-user --mount"; do
    # shellcheck disable=SC2086
    if unshare $own --propagation private mount -t tmpfs tmpfs /mnt 2>/dev/null; then
      # shellcheck disable=SC2086
      QUORVIN_OWN_MOUNTS=1 exec unshare $own --propagation private "$0" "$@"
    fi
  done
  echo "SKIP: no mount namespace of its own can be made here to fill or lock a folder"
  exit 0
fi
source "$(dirname "$0")/common.sh"

mkdir -p "$home/bin"
printf '#!/bin/sh\necho "$@" >> "%s/opened"\n' "$home" > "$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"
export PATH="$home/bin:$PATH"

mounted=()
trap 'for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done; cleanup' EXIT

rows=$'True|||1||100||200||Left Click||||0||5||0\r\nFalse|||2||-1||-1||No Click||hi||0||2||1\r\n'

# round <readonly|full>
round() {
  local how=$1 data="$home/$1" runtime="$home/run-$1" win box kept i
  mkdir -p "$data" "$runtime"
  chmod 700 "$runtime"
  if [[ $how == full ]]; then
    mount -t tmpfs -o size=1m tmpfs "$data" || fail "cannot mount a small file system"
  else
    mount --bind "$data" "$data" || fail "cannot bind the folder"
  fi
  mounted+=("$data")
  printf '%s' "$rows" > "$data/Data.dat"
  printf '[MAIN]\r\nFirstRun=0\r\nStepCounter=7\r\n' > "$data/Settings.ini"
  printf 'Quorvin an earlier line 1 Init 1\r\n' > "$data/Error.log"
  QUORVIN_HOME=$data XDG_RUNTIME_DIR=$runtime "$quorvin" 2> "$home/stderr-$how" &
  qpid=$!
  pids+=("$qpid")
  win=$(wait_for_window '^Quorvin v1\.0$') || fail "$how: no main window"

  if [[ $how == full ]]; then
    head -c 2M /dev/zero > "$data/filler" 2>/dev/null || true
    [[ $(df --output=avail "$data" | tail -n1) -eq 0 ]] || fail "the folder did not fill up"
  else
    mount -o remount,bind,ro "$data" || fail "cannot make the folder read-only"
    touch "$data/probe" 2>/dev/null && fail "the folder still takes files"
  fi

  # The user's close: refused with a message box, and the program stays.
  activate "$win" || fail "$how: the main window does not take the focus"
  xdotool key alt+F4
  box=$(wait_for_dialog '^Quorvin$') || fail "$how: the refused close showed no message box"
  kill -0 "$qpid" 2>/dev/null || fail "$how: the program ended without saving"
  if [[ $how == readonly ]]; then
    # Answered: the program stays as it was. (In the other round the box is still open.)
    activate "$box" || fail "$how: the message box does not take the focus"
    xdotool key Return
    for _ in $(seq 1 50); do
      xdotool search --onlyvisible --name '^Quorvin$' 2>/dev/null | grep -qx "$box" || break
      sleep 0.1
    done
    kill -0 "$qpid" 2>/dev/null || fail "$how: the program ended after the refused close"
    xwininfo -id "$win" | grep -q 'IsViewable' || fail "$how: the main window went away"
  fi

  # SIGTERM ends it all the same, with the list kept aside.
  kill -TERM "$qpid"
  ended "$qpid" "$how, SIGTERM"

  kept="$runtime/quorvin-Data.dat.unsaved"
  grep -qF "the steps are kept in $kept." "$home/stderr-$how" ||
    fail "$how: standard error does not name $kept: $(cat "$home/stderr-$how")"
  [[ "$(cat "$kept")" == "${rows%$'\n'}" ]] || fail "$how: the kept list differs: $(cat "$kept")"
  [[ $(stat -c %a "$kept") == 600 ]] || fail "$how: the kept list is $(stat -c %a "$kept")"
  [[ "$(cat "$data/Data.dat")" == "${rows%$'\n'}" ]] || fail "$how: Data.dat changed"
  grep -q $'^StepCounter=7\r$' "$data/Settings.ini" || fail "$how: Settings.ini changed"
  if [[ $how == full ]]; then
    # The log's last block has room for a line or two more.
    grep -qF "the steps are kept in $kept." "$data/Error.log" ||
      fail "$how: Error.log does not name $kept: $(cat "$data/Error.log")"
  fi
  [[ -n "${QUORVIN_TEST_VERBOSE:-}" ]] && cat "$home/stderr-$how" "$data/Error.log"
  umount -l "$data"
}

round readonly
round full
echo "PASS"
