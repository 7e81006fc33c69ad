# Shared by the real-window tests (sourced): a private X server without a window manager,
# bounded waits, window facts, input through XTEST, screenshots. Every wait gives up after
# RW_DEADLINE seconds, so a hang fails the test instead of stalling the run.
set -euo pipefail

RW_DEADLINE=${RW_DEADLINE:-20}
RW_PIDS=()
RW_TMP=$(mktemp -d)

rw_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rw_cleanup() {
  local pid
  for pid in "${RW_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${RW_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$RW_TMP"
}
trap rw_cleanup EXIT

# Starts Xvfb on a display number it picks itself (-displayfd) and exports DISPLAY; RW_SCREEN
# sets its size (1280x1024x24). -noreset: by default the server resets whenever its last client
# leaves, and a program connecting during the reset (after a probe with xprop, say) is refused.
rw_start_x() {
  Xvfb -displayfd 3 -noreset -screen 0 "${RW_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$RW_TMP/display" \
    2>"$RW_TMP/xvfb.log" &
  RW_PIDS+=($!)
  local i
  for ((i = 0; i < RW_DEADLINE * 10; i++)); do
    if [ -s "$RW_TMP/display" ]; then
      export DISPLAY=":$(head -n1 "$RW_TMP/display")"
      unset QT_QPA_PLATFORM WAYLAND_DISPLAY
      return 0
    fi
    sleep 0.1
  done
  cat "$RW_TMP/xvfb.log" >&2
  rw_fail "Xvfb did not start"
}

# Starts a program in the background; its pid goes to RW_APP.
rw_launch() {
  "$@" >"$RW_TMP/app.out" 2>"$RW_TMP/app.err" &
  RW_APP=$!
  RW_PIDS+=("$RW_APP")
}

rw_regex() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')"; }

# The id of the mapped window with exactly this caption, waiting for it to appear.
rw_wait_window() {
  local id= until=$((SECONDS + RW_DEADLINE))
  # Asked again and again: xdotool gives up at once when a window vanishes while it looks.
  while ((SECONDS <= until)); do
    id=$(xdotool search --onlyvisible --name "$(rw_regex "$1")" 2>/dev/null | head -n1) || true
    [ -z "$id" ] || break
    if [ -n "${RW_APP:-}" ] && [[ $(ps -o stat= -p "$RW_APP" 2>/dev/null || echo Z) == Z* ]]; then
      cat "$RW_TMP/app.err" >&2
      rw_fail "the program ended while waiting for window '$1'"
    fi
    sleep 0.05
  done
  if [ -z "$id" ]; then
    # What there is instead: a window of that caption that is not viewable (minimised, or never
    # mapped), and the program's messages.
    for id in $(xdotool search --name "$(rw_regex "$1")" 2>/dev/null); do
      echo "window $id '$1': $(xwininfo -id "$id" 2>/dev/null | grep 'Map State') $(rw_prop "$id" WM_STATE)" >&2
    done
    [ ! -s "$RW_TMP/app.err" ] || cat "$RW_TMP/app.err" >&2
    rw_fail "window '$1' did not appear within ${RW_DEADLINE}s"
  fi
  echo "$id"
}

# Succeeds when a mapped window with this caption exists now.
rw_window_mapped() { xdotool search --onlyvisible --name "$(rw_regex "$1")" >/dev/null 2>&1; }
# Succeeds when any window with this caption exists now, mapped or not.
rw_window_exists() { xdotool search --name "$(rw_regex "$1")" >/dev/null 2>&1; }

rw_is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

rw_wait_unmapped() {
  local i
  for ((i = 0; i < RW_DEADLINE * 20; i++)); do
    rw_is_viewable "$1" || return 0
    sleep 0.05
  done
  rw_fail "window $1 ($2) is still up after ${RW_DEADLINE}s"
}

# Minimises a window through the window manager, as a pager or a title-bar button does. The
# window's structure events are recorded from before, so rw_went_down can tell that it was taken
# off the screen even when it is back before anyone could look.
rw_minimise() {  # id
  stdbuf -oL xev -id "$1" -event structure >"$RW_TMP/events-$1" 2>&1 &
  RW_PIDS+=($!)
  sleep 0.2  # xev listening
  xdotool windowminimize "$1"
}
rw_went_down() { grep -q '^UnmapNotify' "$RW_TMP/events-$1" 2>/dev/null; }

# Waits until a window minimised with rw_minimise is up again with the keyboard, by itself.
rw_expect_back_active() {  # id, what
  local i
  for ((i = 0; i < RW_DEADLINE * 10; i++)); do
    rw_went_down "$1" && rw_is_viewable "$1" && [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && break
    sleep 0.1
  done
  rw_went_down "$1" || rw_fail "the window manager did not minimise $2"
  rw_is_viewable "$1" || rw_fail "$2 did not come back after being minimised"
  rw_expect_eq "$(xdotool getactivewindow 2>/dev/null)" "$1" "the active window after $2 was minimised"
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
rw_click() {
  xdotool mousemove --window "$1" "$(rw_scaled "$2")" "$(rw_scaled "$3")"
  sleep 0.1
  xdotool click 1
}

# A key stroke to the window that has the keyboard focus.
rw_key() { xdotool key "$1"; }

# The close request of a title-bar close button (no window manager here to send it).
rw_close() { "${VEXLOR_XCLOSE:?xclose helper}" "$1"; }

# Waits for the program to end; its exit status goes to RW_STATUS.
rw_wait_exit() {
  local i state
  for ((i = 0; i < RW_DEADLINE * 20; i++)); do
    state=$(ps -o stat= -p "$RW_APP" 2>/dev/null || true)
    if [ -z "$state" ] || [[ $state == Z* ]]; then
      RW_STATUS=0
      wait "$RW_APP" || RW_STATUS=$?
      return 0
    fi
    sleep 0.05
  done
  rw_fail "the program did not end within ${RW_DEADLINE}s"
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
  # A window manager that was stopped leaves its mark on the root window: the wait below is for
  # this one's.
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null || true
  case ${1:-metacity} in
    metacity)
      GSETTINGS_BACKEND=memory DBUS_SESSION_BUS_ADDRESS=disabled: metacity --sm-disable --compositor=none \
        >"$RW_TMP/wm.log" 2>&1 &
      ;;
    openbox) HOME=$RW_TMP DBUS_SESSION_BUS_ADDRESS=disabled: openbox --sm-disable >"$RW_TMP/wm.log" 2>&1 & ;;
    *) rw_fail "no window manager $1" ;;
  esac
  RW_PIDS+=($!)
  local i
  for ((i = 0; i < RW_DEADLINE * 10; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  cat "$RW_TMP/wm.log" >&2
  rw_fail "the window manager did not start"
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
