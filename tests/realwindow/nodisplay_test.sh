#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Wherever the toolkit could not reach a display, the program says what is wrong in one line on
# stderr and exits with status 1, instead of letting the toolkit abort (and dump core).
set -u
program=$(realpath "$1")
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# A display number with nothing behind it.
free_display() {
  local n
  for ((n = 400; n < 500; n++)); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
  done
}

# An X server that admits only holders of a cookie the program does not have.
xauth -q -f "$work/server.auth" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
mkfifo "$work/display"
Xvfb -displayfd 3 -auth "$work/server.auth" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
read -r -t 20 number <"$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
refusing=":$number"
dead=$(free_display)

failed=0
check() {  # label, expected pattern, then the environment to run with
  local label=$1 pattern=$2 status start end lines
  shift 2
  start=$(date +%s%N)
  (cd "$work" && ulimit -c unlimited && env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
    XDG_RUNTIME_DIR="$work/runtime" XAUTHORITY="$work/none" "$@" timeout 10 "$program" 2>"$work/err")
  status=$?
  end=$(date +%s%N)
  lines=$(wc -l <"$work/err")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "$pattern" "$work/err" || compgen -G "$work/core*" >/dev/null
  then
    echo "FAIL $label: status $status, $lines line(s) on stderr, expected 1 and one line with '$pattern':"
    cat "$work/err"
    failed=1
    return
  fi
  echo "ok $label ($(((end - start) / 1000000)) ms): $(cat "$work/err")"
}

check "no display variables" "no display found" 
check "a missing Wayland socket" "no display found" WAYLAND_DISPLAY=wayland-missing
check "Wayland chosen, missing socket" "no display found" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-missing
check "X11 chosen, nothing at the display" "no display found" QT_QPA_PLATFORM=xcb DISPLAY="$dead"
check "X11 unset platform, nothing at the display" "no display found" DISPLAY="$dead"
check "an X server that refuses us" "display refused" DISPLAY="$refusing"
check "X11 chosen, an X server that refuses us" "display refused" QT_QPA_PLATFORM=xcb DISPLAY="$refusing"
check "an unknown platform" "unknown platform \"bogus\".*known: .*xcb" QT_QPA_PLATFORM=bogus
for platform in linuxfb eglfs minimalegl vkkhrdisplay; do
  check "a platform with no window system: $platform" "platform \"$platform\" cannot show" QT_QPA_PLATFORM=$platform
done
check "a list with nothing usable" "no display found" QT_QPA_PLATFORM="wayland;xcb" WAYLAND_DISPLAY=wayland-missing \
  DISPLAY="$dead"
exit $failed
