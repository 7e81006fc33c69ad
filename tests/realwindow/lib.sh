# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Shared by the real-window tests (sourced): a private X server without a window manager, waits
# on its events (never a fixed sleep), window facts, input through XTEST, screenshots. Every wait
# gives up after RW_DEADLINE seconds, so a hang fails the test instead of stalling the run.
set -euo pipefail

RW_DEADLINE=${RW_DEADLINE:-20}
RW_PIDS=()
RW_TMP=$(mktemp -d)

rw_fail() {
  echo "FAIL: $*" >&2
  # What the X server said last (the window log, once there is one).
  [ ! -s "${RW_LOG:-}" ] || { echo "--- windows, last events:" >&2; tail -n 12 "$RW_LOG" >&2; }
  exit 1
}

# Every process a test starts carries this run's mark and ends with the test: at its end
# (rw_cleanup), or, when it is killed outright (a test runner's timeout), through the reaper's
# guard, which waits outside the test's process tree for its shell to end.
rw_helper() {  # name of a helper program of tests/xwatch
  local variable=VEXLOR_${1^^}
  echo "${!variable:-${VEXLOR_BUILD_DIR:?build folder}/tests/xwatch/$1}"
}
export VEXLOR_RUN_MARK=$RW_TMP
rw_guarded=
# Called before the test's first process starts (rw_start_x and rw_launch call it).
rw_guard() {
  [ -z "$rw_guarded" ] || return 0
  "$(rw_helper reaper)" guard "$VEXLOR_RUN_MARK" "$BASHPID" || rw_fail "no reaper: $(rw_helper reaper)"
  rw_guarded=$BASHPID
}

rw_cleanup() {
  local pid
  for pid in "${RW_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${RW_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  [ "$rw_guarded" != "$BASHPID" ] || "$(rw_helper reaper)" sweep "$VEXLOR_RUN_MARK"
  rm -rf "$RW_TMP"
}
trap rw_cleanup EXIT

# The X server's events as lines (tests/xwatch/window_log.cpp), written from the server's start:
# the waits below read it, and wait for it to grow instead of looking again and again.
RW_LOG=$RW_TMP/windows.log

# Runs a check each time a file grows until it succeeds; false after RW_DEADLINE seconds.
rw_file_until() {  # file, check command...
  local file=$1 until=$((SECONDS + RW_DEADLINE)) size
  shift
  while :; do
    size=$(stat -c %s "$file")
    "$@" && return 0
    ((SECONDS < until)) || return 1
    # Returns at the first byte written after the check looked (tail starts from there).
    timeout $((until - SECONDS + 1)) tail -c +$((size + 1)) -f "$file" 2>/dev/null | head -c1 >/dev/null || true
  done
}
# The same on the window log.
rw_until() { rw_file_until "$RW_LOG" "$@"; }

# Waits for a file or socket to appear, or with --gone to go.
rw_await_path() { "$(rw_helper awaitpath)" "$@" "$RW_DEADLINE"; }

# The lines logged after a byte offset (0: all).
rw_log_since() { tail -c +$((${1:-0} + 1)) "$RW_LOG"; }
rw_log_size() { stat -c %s "$RW_LOG"; }

# Starts Xvfb on a display number it picks itself (-displayfd) and exports DISPLAY, and the log of
# its windows' events; RW_SCREEN sets its size (1280x1024x24). -noreset: by default the server
# resets whenever its last client leaves, and a program connecting during the reset is refused.
# The server's pid goes to RW_XVFB.
rw_start_x() {
  local display
  rw_guard
  mkfifo "$RW_TMP/display"
  Xvfb -displayfd 3 -noreset -screen 0 "${RW_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$RW_TMP/display" \
    2>"$RW_TMP/xvfb.log" &
  RW_XVFB=$!
  RW_PIDS+=("$RW_XVFB")
  read -r -t "$RW_DEADLINE" display <"$RW_TMP/display" || { cat "$RW_TMP/xvfb.log" >&2; rw_fail "Xvfb did not start"; }
  export DISPLAY=":$display"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  : >"$RW_LOG"  # there before the waits look at it
  "$(rw_helper window_log)" >>"$RW_LOG" 2>"$RW_TMP/window_log.err" &
  RW_PIDS+=($!)
  rw_until grep -q ' ready$' "$RW_LOG" || rw_fail "the window log did not start: $(cat "$RW_TMP/window_log.err")"
}

# Starts a program in the background; its pid goes to RW_APP.
rw_launch() {
  rw_guard
  : >"$RW_TMP/app.out"
  : >"$RW_TMP/app.err"
  "$@" >>"$RW_TMP/app.out" 2>>"$RW_TMP/app.err" &
  RW_APP=$!
  RW_PIDS+=("$RW_APP")
}

# The ids of the mapped windows with exactly this caption, the last mapped last ("" for any
# caption: every mapped window with one).
rw_mapped_ids() {
  awk -v want="$1" '
    $2 == "map" || $2 == "unmap" || $2 == "gone" || $2 == "name" {
      caption = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ ?/, "", caption); name[$3] = caption
      if ($2 == "map") { up[$3] = ++order } else if ($2 != "name") { delete up[$3] } }
    END { for (id in up) if (name[id] == want || (want == "" && name[id] != "")) print up[id], id }' "$RW_LOG" |
    sort -n | cut -d' ' -f2
}
rw_mapped_id() { rw_mapped_ids "$1" | tail -n1; }

# Succeeds when a mapped window with this caption exists now (as far as the log has heard).
rw_window_mapped() { [ -n "$(rw_mapped_id "$1")" ]; }
# Succeeds when the window is mapped now (a minimised one is not: window managers unmap it).
# (grep reads to the end: with pipefail, one that stops at the first match can fail the writer.)
rw_is_viewable() { rw_mapped_ids "" | grep -x "$1" >/dev/null; }

# The program ended (a zombie not yet collected counts as ended).
rw_app_ended() { [ -n "${RW_APP:-}" ] && [[ $(ps -o stat= -p "$RW_APP" 2>/dev/null || echo Z) == Z* ]]; }

# The id of the mapped window with exactly this caption, waiting for it to appear.
rw_wait_window() {
  local id=
  rw_seen() { id=$(rw_mapped_id "$1"); [ -n "$id" ] || rw_app_ended; }
  if ! rw_until rw_seen "$1"; then
    grep -F " $1" "$RW_LOG" | tail -n5 >&2
    [ ! -s "$RW_TMP/app.err" ] || cat "$RW_TMP/app.err" >&2
    rw_fail "window '$1' did not appear within ${RW_DEADLINE}s"
  fi
  [ -n "$id" ] || { cat "$RW_TMP/app.err" >&2; rw_fail "the program ended while waiting for window '$1'"; }
  echo "$id"
}

rw_not_viewable() { ! rw_is_viewable "$1"; }
rw_wait_unmapped() {
  rw_until rw_not_viewable "$1" || rw_fail "window $1 ($2) is still up after ${RW_DEADLINE}s"
}

# The last value a kind of line of the log gives ("focus", "active"): a window id.
rw_last() { awk -v kind="$1" '$2 == kind { value = $3 } END { print value }' "$RW_LOG"; }

# Waits until the window has the X input focus.
rw_has_focus() { [ "$(rw_last focus)" = "$1" ]; }
rw_wait_focus() {  # id, what
  rw_until rw_has_focus "$1" || rw_fail "$2 did not get the keyboard focus within ${RW_DEADLINE}s (it is on $(rw_last focus))"
}

# Activates a window through the window manager and waits until it is the active one.
rw_is_active() { [ "$(rw_last active)" = "$1" ]; }
rw_activate() {  # id
  xdotool windowactivate "$1" 2>/dev/null || true
  rw_until rw_is_active "$1" || rw_fail "window $1 did not become active (the active one is $(rw_last active))"
}

# Returns once the window manager and the program have dealt with everything sent before: a
# check that something did not happen can look then. rw_settled only says whether it could (not
# when the window is gone).
rw_settled() {  # id
  local serial
  serial=$("$(rw_helper window_settle)" "$1" "$RW_DEADLINE" 2>>"$RW_TMP/settle.err") || return 1
  rw_until grep -q " settled $serial\$" "$RW_LOG" || rw_fail "the window log did not see the settling of $1"
}
rw_settle() { rw_settled "$1" || rw_fail "window $1 did not settle: $(tail -n1 "$RW_TMP/settle.err")"; }

# Minimises a window through the window manager, as a pager or a title-bar button does. The log
# tells whether it was taken off the screen even when it is back before anyone could look.
rw_minimise() {  # id
  rw_log_size >"$RW_TMP/minimised-$1"
  xdotool windowminimize "$1"
}
rw_went_down() { [ -f "$RW_TMP/minimised-$1" ] && rw_log_since "$(cat "$RW_TMP/minimised-$1")" | grep " unmap $1 " >/dev/null; }

# Waits until a window minimised with rw_minimise is up again with the keyboard, by itself.
rw_back_active() { rw_went_down "$1" && rw_is_viewable "$1" && rw_is_active "$1"; }
rw_expect_back_active() {  # id, what
  rw_until rw_back_active "$1" || true
  rw_went_down "$1" || rw_fail "the window manager did not minimise $2"
  rw_is_viewable "$1" || rw_fail "$2 did not come back after being minimised"
  rw_expect_eq "$(rw_last active)" "$1" "the active window after $2 was minimised"
}

# "X Y WIDTH HEIGHT" of a window's client area on the screen ("root": the screen).
rw_geometry() {
  if [ "$1" = root ]; then set -- -root; else set -- -id "$1"; fi
  xwininfo "$@" | awk '
    /Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
    END {print x, y, w, h}'
}

# A logical position in device pixels at the program's scale factor RW_SCALE (1 unless set).
rw_scaled() { awk -v v="$1" -v f="${RW_SCALE:-1}" 'BEGIN { printf "%d", v * f + 0.5 }'; }

# A left click at a point of a window's client area (logical pixels), through XTEST as a real
# mouse would.
rw_click() { xdotool mousemove --window "$1" "$(rw_scaled "$2")" "$(rw_scaled "$3")" click 1; }

# A key stroke to the window that has the keyboard focus.
rw_key() { xdotool key "$1"; }

# The close request of a title-bar close button (no window manager here to send it).
rw_close() { "${VEXLOR_XCLOSE:?xclose helper}" "$1"; }

# Waits for the program to end; its exit status goes to RW_STATUS.
rw_wait_exit() {
  local deadline ended= status=0
  sleep "$RW_DEADLINE" &
  deadline=$!
  wait -n -p ended "$RW_APP" "$deadline" || status=$?
  [ "$ended" = "$RW_APP" ] || rw_fail "the program did not end within ${RW_DEADLINE}s"
  # SIGKILL: a shell child sent SIGTERM before its exec would run the test's EXIT trap.
  kill -KILL "$deadline" 2>/dev/null || true
  wait "$deadline" 2>/dev/null || true
  RW_STATUS=$status
}

# A picture of the whole screen under the screenshot folder.
rw_shot() {
  mkdir -p "$RW_SHOTS"
  import -window root "$RW_SHOTS/$1.png"
}

rw_expect_eq() {
  [ "$1" = "$2" ] || rw_fail "$3: expected '$2', got '$1'"
}

# Starts a real, lightweight window manager (metacity, or the one named) on the private X server
# and waits until it manages the screen. Its settings stay in memory or in the test's own folder
# and it gets no session bus, so nothing of it outlives the test.
rw_start_wm() {
  local since
  since=$(rw_log_size)
  case ${1:-metacity} in
    metacity)
      GSETTINGS_BACKEND=memory DBUS_SESSION_BUS_ADDRESS=disabled: metacity --sm-disable --compositor=none \
        >"$RW_TMP/wm.log" 2>&1 &
      ;;
    openbox) HOME=$RW_TMP DBUS_SESSION_BUS_ADDRESS=disabled: openbox --sm-disable >"$RW_TMP/wm.log" 2>&1 & ;;
    *) rw_fail "no window manager $1" ;;
  esac
  RW_PIDS+=($!)
  # Its mark on the root window: a window manager stopped before left its own there.
  rw_until eval "rw_log_since $since | grep ' wm ' >/dev/null" || { cat "$RW_TMP/wm.log" >&2; rw_fail "the window manager did not start"; }
}

# One property of a window as xprop prints it after the '=' or ':' ("" when not set).
rw_prop() { xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=:]*[=:] *//p' | head -n1; }

# The window a window is transient for, as a number ("" when none).
rw_transient_for() {
  local id
  id=$(rw_prop "$1" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*') || true
  [ -z "$id" ] || printf '%d\n' "$id"
}

# The client windows bottom to top, as numbers, as the window manager stacks them.
rw_stacking() { xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r w; do printf '%d\n' "$w"; done; }

# Succeeds when the first window is stacked above the second.
rw_above() {
  local order
  order=$(rw_stacking | grep -n -x -e "$1" -e "$2" | cut -d: -f2 | tr '\n' ' ')
  [ "$order" = "$2 $1 " ]
}
