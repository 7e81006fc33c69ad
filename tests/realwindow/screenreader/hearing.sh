# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# What the tests under Orca share (sourced after lib.sh): its session on a display of its own
# (orca-session.sh), and waiting for what it speaks. sr_start OUT_DIR skips (status 77) where Orca
# or its helpers are not installed; the transcript is OUT_DIR/spoken.txt.

sr_start() {  # out folder
  local tool
  for tool in orca speech-dispatcher openbox dbus-run-session gdbus Xvfb xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
  sr_out=$1
  rm -rf "$sr_out"
  mkdir -p "$sr_out"
  rw_start_x
  rw_start_wm openbox
  VEXLOR_AWAITPATH=$(rw_helper awaitpath) bash "$(dirname "${BASH_SOURCE[0]}")/orca-session.sh" "$sr_out" >"$sr_out/session.log" 2>&1 &
  RW_PIDS+=($!)
  rw_await_path "$sr_out/env.sh" || rw_fail "the screen-reader session did not start: $(cat "$sr_out/session.log")"
  source "$sr_out/env.sh"
  sr_expect "Screen reader on."
}

sr_fail() {
  echo "--- spoken so far:" >&2
  cat "$sr_out/spoken.txt" >&2
  rw_fail "$@"
}

# Succeeds when everything spoken since sr_mark holds each phrase, in order.
sr_heard_from=0
sr_heard() {
  local phrase rest
  rest=$(tail -c +$((sr_heard_from + 1)) "$sr_out/spoken.txt")
  for phrase in "$@"; do
    [[ $rest == *"$phrase"* ]] || return 1
    rest=${rest#*"$phrase"}
  done
}
# Waits for Orca to say that, each time it says something.
sr_expect() { rw_file_until "$sr_out/spoken.txt" sr_heard "$@" || sr_fail "not heard within ${RW_DEADLINE}s: $*"; }

# What Orca says next counts from here; the transcript shows what was done there.
sr_mark() {
  sr_heard_from=$(stat -c %s "$sr_out/spoken.txt")
  echo "=== $*" >>"$sr_out/spoken.txt"
}
