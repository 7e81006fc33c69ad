#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
set -e
# The X server going away ends the program with status 1 and one line of its own on stderr: the
# demo's, killed at its login under a window manager, a few times; and a helper's, once with Xlib
# and once with the toolkit's event loop the first to meet the broken connection (under a window
# manager Xlib is first about one time in six).
# Usage: xserver_death_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
app=${1:?path of the demo}
line='^VexlorFBDemo: lost the connection to X11 display ":[0-9]+"$'

# One death, in its own shell (own X server): the program to run, the window to wait for (or
# "ready" on its stdout), the window manager or none.
check_death() {
  (
    source "$(dirname "$0")/lib.sh"
    rw_start_x
    local xvfb=$RW_XVFB
    [ "$3" = none ] || rw_start_wm "$3"
    rw_launch "$1"
    if [ "$2" = ready ]; then
      ready() { grep -q '^ready$' "$RW_TMP/app.out" || rw_app_ended; }
      rw_file_until "$RW_TMP/app.out" ready || true
      grep -q '^ready$' "$RW_TMP/app.out" || { cat "$RW_TMP/app.err" >&2; rw_fail "$1 did not start"; }
    else
      rw_wait_window "$2" >/dev/null
    fi
    kill "$xvfb"
    rw_wait_exit
    local said
    said=$(tr '\n' '|' <"$RW_TMP/app.err")
    rw_expect_eq "$RW_STATUS" 1 "status after the X server went ($said)"
    rw_expect_eq "$(wc -l <"$RW_TMP/app.err")" 1 "lines on stderr after the X server went ($said)"
    grep -Eq "$line" "$RW_TMP/app.err" || rw_fail "not the line for a lost X server: $said"
  )
}

for run in 1 2 3; do check_death "$app" 登录 metacity; done
for first in xlib toolkit; do
  LOSTSERVER_FIRST=$first check_death "${VEXLOR_LOSTSERVER:?path of the lostserver helper}" ready none
done
echo "xserver_death: the X server killed 3 times under metacity and twice under the helper: status 1, one line each"
