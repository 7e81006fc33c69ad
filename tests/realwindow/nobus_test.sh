#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# No process of the program's outlives it: started with no session bus, it starts none (the bus
# library would otherwise launch one that stays); given a session bus, it still uses it
# (its accessibility bridge asks it for the accessibility bus).
# Usage: nobus_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
app=${1:?path of the demo}

rw_start_x
export XDG_RUNTIME_DIR="$RW_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Processes that inherited this run's mark: the program and whatever it started. (The display
# alone is not enough: a display number is reused by later servers.)
export VEXLOR_NOBUS_MARK=$RW_TMP
ours() {
  local pid
  for pid in $(pgrep -u "$(id -u)" .); do
    [ "$pid" != "${RW_PIDS[0]}" ] && [ "$pid" != "$$" ] || continue
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "VEXLOR_NOBUS_MARK=$RW_TMP" &&
      echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline")"
  done
  true
}

run_once() {  # what
  rw_launch "$app"
  local login
  login=$(rw_wait_window "登录") || { cat "$RW_TMP/app.err" >&2; exit 1; }
  rw_close "$login"
  rw_wait_exit
  rw_expect_eq "$RW_STATUS" 0 "exit status ($1)"
}

(unset DBUS_SESSION_BUS_ADDRESS; run_once "no session bus")
left=$(ours)
[ -z "$left" ] || rw_fail "processes left behind with no session bus: $left"

# A session bus of the test's own: the accessibility bridge asks it for the accessibility bus.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$RW_TMP/bus" 4>"$RW_TMP/bus.pid" 2>/dev/null
RW_PIDS+=("$(cat "$RW_TMP/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$RW_TMP/bus")
: >"$RW_TMP/bus.log"
dbus-monitor --session >>"$RW_TMP/bus.log" 2>&1 &
RW_PIDS+=($!)
rw_file_until "$RW_TMP/bus.log" grep -q NameAcquired "$RW_TMP/bus.log" || rw_fail "dbus-monitor did not start"
rw_launch "$app"
login=$(rw_wait_window "登录")
rw_file_until "$RW_TMP/bus.log" grep -q 'string "org.a11y.Bus"' "$RW_TMP/bus.log" ||
  rw_fail "the program never asked the session bus for the accessibility bus"
rw_close "$login"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status (with a session bus)"
echo "nobus: nothing left behind without a bus; with one, the accessibility bridge asked it for org.a11y.Bus"
