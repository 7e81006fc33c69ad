#!/usr/bin/env bash
# Without any display the program says so in one line on stderr and exits with status 1,
# instead of letting the toolkit abort (and dump core).
set -u
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT

check() {  # label, then the environment to run with
  local label=$1; shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$program" 2>"$err"
  local status=$?
  if [ "$status" -ne 1 ]; then echo "FAIL $label: exit status $status, expected 1"; cat "$err"; return 1; fi
  if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q 'no X11 or Wayland display found' "$err"; then
    echo "FAIL $label: stderr was:"; cat "$err"; return 1
  fi
  echo "ok $label: $(cat "$err")"
}

failed=0
check "no display variables" || failed=1
check "unreachable X display" DISPLAY=:97 || failed=1
exit $failed
