#!/usr/bin/env bash
# Installing: cmake --install into a temporary DESTDIR gives the programs, the capture
# library, the shipped data, a valid desktop entry and AppStream file, the icons and the
# manual pages; the installed program starts with a fresh HOME, shows its window and keeps
# its files under $XDG_DATA_HOME. Then the Debian package builds, installs and removes.
build=$1
source "$(dirname "$0")/common.sh"

dest=$home/dest
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
usr=$dest/usr
for f in bin/quorvin bin/quorvin-play lib/quorvin/libquorvin-capture.so \
         share/quorvin/DYK.dat share/quorvin/Scripts/FirstRun.qvs \
         share/applications/quorvin.desktop share/icons/hicolor/scalable/apps/quorvin.svg \
         share/man/man1/quorvin.1 share/man/man1/quorvin-play.1; do
  [[ -f $usr/$f ]] || fail "not installed: $f"
done
for size in 16 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/quorvin.png
  [[ -f $png ]] || fail "no ${size}px icon"
  python3 - "$png" "$size" <<'PY' || fail "$png is not ${size}px"
import struct, sys
head = open(sys.argv[1], "rb").read(24)
w, h = struct.unpack(">II", head[16:24])
sys.exit(0 if head[:8] == b"\x89PNG\r\n\x1a\n" and w == h == int(sys.argv[2]) else 1)
PY
done
desktop-file-validate "$usr/share/applications/quorvin.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml >/dev/null ||
  fail "the AppStream file is not valid: $(appstreamcli validate --no-net "$usr"/share/metainfo/*.xml)"
echo "ok: installed and valid"

# The installed program, a fresh HOME: its files go to $XDG_DATA_HOME/quorvin.
fresh=$home/fresh
mkdir -p "$fresh"
HOME=$fresh XDG_DATA_HOME=$fresh/data XDG_CONFIG_HOME=$fresh/config QUORVIN_HOME= \
  "$usr/bin/quorvin" &
qpid=$!
pids+=("$qpid")
wait_for_window '^Quorvin' >/dev/null || fail "the installed program showed no window"
for _ in $(seq 1 50); do [[ -f $fresh/data/quorvin/DYK.dat ]] && break; sleep 0.1; done
[[ -f $fresh/data/quorvin/DYK.dat && -f $fresh/data/quorvin/Scripts/FirstRun.qvs ]] ||
  fail "no data folder under XDG_DATA_HOME: $(find "$fresh" | tr '\n' ' ')"
[[ ! -e $usr/bin/Data.dat ]] || fail "the installed program wrote beside itself"
[[ $("$usr/bin/quorvin-play" --version) == "quorvin-play "* ]] || fail "quorvin-play --version"
kill "$qpid"; wait "$qpid" 2>/dev/null || true
echo "ok: the installed program runs"

# The Debian package.
(cd "$home" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$home/package" >/dev/null) ||
  fail "cpack failed"
deb=$(ls "$home"/package/*.deb 2>/dev/null | head -n1)
[[ -n "$deb" ]] || fail "cpack made no package"
# (Listings are read whole first: grep -q would end the pipe early, which pipefail reports.)
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6* ]] || fail "the package declares no dependencies: $depends"
contents=$(dpkg-deb -c "$deb")
grep -q './usr/bin/quorvin-play$' <<<"$contents" || fail "the package lacks quorvin-play"
echo "ok: the package builds ($(basename "$deb"))"
if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: dpkg -i and -r need root"
elif dpkg -s quorvin >/dev/null 2>&1; then
  echo "SKIP: a quorvin package is installed on this machine already; not touched"
else
  dpkg -i "$deb" >/dev/null || fail "dpkg -i failed"
  [[ $(/usr/bin/quorvin-play --version) == "quorvin-play "* ]] ||
    { dpkg -r quorvin >/dev/null; fail "the installed quorvin-play does not run"; }
  dpkg -r quorvin >/dev/null || fail "dpkg -r failed"
  [[ ! -e /usr/bin/quorvin && ! -e /usr/lib/quorvin ]] || fail "dpkg -r left files behind"
  echo "ok: dpkg -i and dpkg -r"
fi
echo "PASS"
