#!/usr/bin/env bash
# The layers point one way: each folder of src/ may include only its own headers and those of
# the layers below it, and only app/ names a back end (platform/sim, qt, x11). Prints every
# include that points elsewhere and fails on it.
set -euo pipefail
src=$(cd "$(dirname "$0")/../src" && pwd)

allowed() {  # the include prefixes a layer may use
  case "$1" in
    platform) echo "platform" ;;
    platform/sim | platform/qt | platform/x11 | platform/curl) echo "platform $1" ;;
    # core's folders are floors of their own, in this order.
    core/base | core/keys) echo "$1 platform" ;;
    core/state) echo "core/state core/keys core/base platform" ;;
    core/steps | core/settings | core/net) echo "$1 core/state core/keys core/base platform" ;;
    core/hotkeys) echo "core/hotkeys core/settings core/steps core/state core/keys core/base platform" ;;
    core/startup) echo "core/startup core/hotkeys core/settings core/steps core/state core/keys core/base platform" ;;
    playback | recording) echo "$1 core platform" ;;
    ui/controls) echo "ui/controls platform" ;;
    ui/logic) echo "ui/logic playback recording core platform" ;;
    # A panel's folder holds its rules (no toolkit) and its widget; the settings panel
    # offers the stop key and hot keys panels.
    ui/stopkey | ui/hotkeys | ui/tray | ui/tips | ui/about | ui/updates | ui/dialogs) echo "$1 ui/controls ui/logic playback recording core platform" ;;
    ui/settings) echo "ui/settings ui/stopkey ui/hotkeys ui/controls ui/logic playback recording core platform" ;;
    ui/main) echo "ui/main ui/stopkey ui/hotkeys ui/tray ui/tips ui/about ui/updates ui/settings ui/dialogs ui/controls ui/logic playback recording core platform" ;;
    app) echo "*" ;;
    *) echo "" ;;
  esac
}

# The layer of an include or a file path below src/: platform's back ends and ui's folders
# count as layers of their own.
layer_of() {
  case "$1" in
    platform/sim/* | platform/qt/* | platform/x11/* | platform/curl/*) echo "${1%%/*}/$(cut -d/ -f2 <<<"$1")" ;;
    ui/* | core/*/*) echo "${1%%/*}/$(cut -d/ -f2 <<<"$1")" ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
  esac
}

bad=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  mine=$(layer_of "$rel")
  ok=$(allowed "$mine")
  [[ "$ok" == "*" ]] && continue
  while IFS= read -r inc; do
    target=$(layer_of "$inc")
    [[ -z "$target" ]] && continue
    # Above core, all of core is one layer.
    [[ $mine != core/* && $target == core/* ]] && target=core
    [[ " $ok " == *" $target "* ]] && continue
    echo "$rel includes $inc: $mine may use only: $ok"
    bad=1
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)
[[ $bad -eq 0 ]] && echo "every include points down a layer"
exit $bad
