#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The window that holds the live step is always within reach. With no window manager, another
# client raising the main window over the new-task dialog does not hide the dialog: it comes back
# on top and takes the next click. Under real window managers (metacity, then openbox, which
# draws a minimise button on every frame and minimises a dialog's owners with it) a window whose
# definition has no minimise button, minimised as a pager or that button does, comes back by
# itself with the keyboard where the desktop has no taskbar (nothing else would bring it back):
# the login, the new-task dialog and a message box; a progress dialog minimised mid-run leaves the
# message box after it and the main window up. In two more runs a taskbar starts once the login
# is up, first a dock window, then a window that only keeps the top edge clear (as a panel the
# window manager draws itself shows): then a minimise is the user's choice and stays (a dialog's
# with its owner's; metacity leaves the owner up, and then the owner's modal rule holds) until
# the taskbar brings back what it lists, and the window has the keyboard again; once the taskbar
# has ended, the progress dialog minimised leaves the run within reach again. Each run is then finished by
# clicks and keys and ends with status 0.
# Usage: wm_minimise_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_walk.sh"  # the route, rw_watch_progress, rw_await_progress
app=${1:?path of the demo}
RW_SHOTS=${2:?screenshot folder}/wm-minimise
rm -rf "$RW_SHOTS"
mkdir -p "$RW_SHOTS"
command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }

rw_start_x

# Waits until the window is viewable again.
expect_back() {  # id, what
  rw_until rw_is_viewable "$1" && return 0
  rw_shot "$wm-$panel-$2"
  rw_fail "$wm ($panel): $2 did not come back"
}

# The window has been mapped again since its minimise was recorded (even if down again since).
# (grep reads all of it: one that stopped at the first match would fail the pipe.)
mapped_since_minimise() { rw_went_down "$1" && rw_log_since "$(cat "$RW_TMP/minimised-$1")" | grep -E " map $1( |\$)" >/dev/null; }

# Starts the window manager and waits until it manages windows: openbox marks the screen as its
# own before it takes them on, and a window mapped in between is never managed. Its client list
# comes after, seen by a watcher of the root's properties listening before the manager starts.
start_wm() {  # name
  local spy
  xprop -root -remove _NET_CLIENT_LIST 2>/dev/null || true  # the one of the manager before
  stdbuf -oL xprop -root -spy >"$RW_TMP/root-properties" 2>&1 &
  spy=$!
  RW_PIDS+=("$spy")
  rw_file_until "$RW_TMP/root-properties" test -s "$RW_TMP/root-properties" || rw_fail "the root's watcher did not start"
  rw_start_wm "$1"
  wm_pid=${RW_PIDS[-1]}
  rw_file_until "$RW_TMP/root-properties" grep -q '^_NET_CLIENT_LIST(WINDOW)' "$RW_TMP/root-properties" ||
    rw_fail "$1 did not start managing windows"
  kill "$spy"
  wait "$spy" 2>/dev/null || true
}

# Starts the taskbar stand-in (dock or edge) and waits until its window is up.
start_taskbar() {  # kind
  taskbar_since=$(rw_log_size)  # the server hands a new client's ids out again: its own lines after this
  coproc TASKBAR { exec "${VEXLOR_TASKBAR:?taskbar helper}" "$1"; }
  RW_PIDS+=("$TASKBAR_PID")
  read -r -t "$RW_DEADLINE" -u "${TASKBAR[0]}" taskbar || rw_fail "$wm: the taskbar did not come up"
}

# Ends the taskbar and waits until the server has destroyed its window.
taskbar_gone() { rw_log_since "$taskbar_since" | grep -E " gone $taskbar( |\$)" >/dev/null; }
end_taskbar() {
  local pid=$TASKBAR_PID
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rw_until taskbar_gone || rw_fail "$wm: the taskbar's window outlived it"
  taskbar=
}

# Minimises a window as rw_minimise does, with its owner's unmapping recorded too (openbox
# minimises a dialog's owners with it).
minimise() {  # id
  owner=$(rw_transient_for "$1")
  [ -z "$owner" ] || rw_log_size >"$RW_TMP/minimised-$owner"
  rw_minimise "$1"
}

# A window minimised with minimise. With no taskbar it must come back by itself with the
# keyboard. With one it must stay down, and its owner with it, where the window manager took both
# down (where it left the owner up, the owner's own rule for its modal window holds): the window
# manager has marked it Iconic, and the program has answered pings sent after it went down, so it
# has made up its mind (two in turn: what it queues in answer to one batch of events runs before
# it reads the next); the settling after them lets the window manager carry out what the program
# asked and the log catch up. The taskbar then brings back what it lists (the owner, where there
# is one), and the window is up again with the keyboard, over its owner.
minimised() {  # id, what, screenshot name
  if [ -z "$taskbar" ]; then
    rw_expect_back_active "$1" "$wm: $2"
    return
  fi
  local window
  rw_until rw_went_down "$1" || rw_fail "$wm ($panel): the window manager did not minimise $2"
  "$VEXLOR_TASKBAR" ping "$1" || rw_fail "$wm ($panel): the program did not answer after $2 was minimised"
  rw_settle "$1"
  if [ -z "$owner" ] || rw_went_down "$owner"; then
    xprop -id "$1" WM_STATE | grep -q 'window state: Iconic' || rw_fail "$wm ($panel): $2 is not marked minimised"
    for window in "$1" $owner; do
      if rw_is_viewable "$window" || mapped_since_minimise "$window"; then
        rw_shot "$wm-$panel-$3"
        rw_fail "$wm ($panel): $2 came back by itself after the user minimised it"
      fi
    done
  fi
  rw_shot "$wm-$panel-$3-minimised"
  xdotool windowactivate "${owner:-$1}"
  rw_expect_back_active "$1" "$wm ($panel): $2"
  if [ -n "$owner" ]; then
    rw_settle "$1"
    rw_above "$1" "$owner" || rw_fail "$wm ($panel): $2 came back under its owner"
  fi
}

rw_launch "$app"
login=$(rw_wait_window "$RW_LOGIN")
rw_press "$login" "$RW_LOGIN/登录"
main=$(rw_wait_window "$RW_MAIN")
rw_settle "$main"
rw_press "$main" "$RW_MAIN/新建任务"
task=$(rw_wait_window "$RW_TASK")
# No window manager: the main window raised over the dialog by another client, which leaves the
# stacking alone; once the main window takes the keyboard, the dialog comes up over it.
xdotool windowraise "$main"
rw_settle "$main"
rw_shot "none-main-raised"
# xdotool's closing round trip: the focus has moved before it returns (the log may see only where
# it goes next). The program's answer is queued after the focus event: done once two pings in turn
# are answered.
xdotool windowfocus "$main"
"$VEXLOR_TASKBAR" ping "$main" || rw_fail "no window manager: the program did not answer after the main window took the keyboard"
# The server's own stacking, topmost first: with no window manager there is no client list.
stacking=$(xwininfo -root -children)
grep -o -m1 -E "$(printf '0x%x|0x%x' "$task" "$main")" <<<"$stacking" | grep -qx "$(printf '0x%x' "$task")" || {
  rw_shot "none-task-under-main"
  rw_fail "no window manager: the dialog stayed under its owner with the keyboard"
}
rw_watch_progress "$RW_IMPORT"
rw_press "$task" "$RW_TASK/导入名单"  # where the dialog must be on top again
rw_await_progress "$RW_IMPORT" import
rw_wait_focus "$task" "no window manager: the new-task dialog after the import"
rw_key Escape  # 取消
rw_wait_unmapped "$task" "the new-task dialog"
rw_close "$main"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "no window manager: exit status after closing the main window"


# Openbox without its iconify animation: while it plays, a window brought back is mapped and
# active but its frame still grows from the taskbar, and a click meant for it may land outside.
mkdir -p "$RW_TMP/.config/openbox"
sed 's|<animateIconify>yes</animateIconify>|<animateIconify>no</animateIconify>|' /etc/xdg/openbox/rc.xml \
  >"$RW_TMP/.config/openbox/rc.xml"

taskbar=
for wm in metacity openbox; do
  start_wm "$wm"
  for panel in none dock edge; do
    rw_launch "$app"
    login=$(rw_wait_window "$RW_LOGIN")
    # Started after the program: the desktop is judged at each minimise, not once.
    [ "$panel" = none ] || start_taskbar "$panel"
    minimise "$login"
    minimised "$login" "the login" login
    rw_shot "$wm-$panel-login-back"
    rw_settle "$login"
    rw_press "$login" "$RW_LOGIN/登录"
    main=$(rw_wait_window "$RW_MAIN")
    rw_settle "$main"
    rw_press "$main" "$RW_MAIN/新建任务"
    task=$(rw_wait_window "$RW_TASK")
    minimise "$task"
    minimised "$task" "the new-task dialog" task
    rw_settle "$task"
    rw_watch_progress "$RW_IMPORT"
    rw_press "$task" "$RW_TASK/导入名单"
    rw_await_progress "$RW_IMPORT" import
    rw_settle "$task"
    rw_press "$task" "$RW_TASK/创建分班任务"

    box=$(rw_wait_window "$RW_BOX")
    minimise "$box"
    minimised "$box" "the message box" box
    rw_shot "$wm-$panel-box-back"
    rw_wait_focus "$box" "$wm ($panel): the message box"
    rw_key Return  # 确定, to the box that has the keyboard again
    rw_wait_unmapped "$box" "the message box"
    rw_wait_unmapped "$task" "the new-task dialog"

    # Once the taskbar has gone, a minimise is undone again.
    [ -z "$taskbar" ] || end_taskbar
    # The placement progress minimised: the box after it, and the main window, are there to answer.
    rw_settle "$main"
    rw_press "$main" "$RW_MAIN/一键分班"
    progress=$(rw_wait_window "$RW_PLACEMENT")
    xdotool windowminimize "$progress" 2>/dev/null || true
    box=$(rw_wait_window "$RW_BOX")
    expect_back "$box" "the message box after a minimised progress"
    expect_back "$main" "the main window under the message box"
    rw_shot "$wm-$panel-after-placement"
    rw_activate "$box"
    rw_wait_focus "$box" "$wm ($panel): the message box after the placement"
    rw_key Return  # 确定
    rw_wait_unmapped "$box" "the message box"

    rw_settle "$main"
    rw_press "$main" "$RW_MAIN/导出结果"
    preview=$(rw_wait_window "$RW_PREVIEW")
    rw_settle "$preview"
    rw_press "$preview" "$RW_PREVIEW/关闭"
    rw_wait_unmapped "$preview" "the preview"
    box=$(rw_wait_window "$RW_BOX")
    rw_wait_focus "$box" "$wm ($panel): the end message"
    rw_key Return  # 确定
    rw_wait_unmapped "$box" "the end message"
    box=$(rw_wait_window "$RW_BOX")
    rw_wait_focus "$box" "$wm ($panel): the replay question"
    rw_key n  # 否(N)
    rw_wait_exit
    rw_expect_eq "$RW_STATUS" 0 "$wm ($panel): exit status at the end of the demo"
  done
  kill "$wm_pid"
  wait "$wm_pid" 2>/dev/null || true
done
echo "wm-minimise: under metacity and openbox, the login, the new-task dialog, a message box and a progress dialog minimised left the run within reach with no taskbar; the first three stayed minimised while a dock or a kept edge was up, until the taskbar brought them back"
