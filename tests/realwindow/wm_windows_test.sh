#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Every window of the demo under a real window manager (metacity): frames and their buttons, fixed
# sizes, centring, which windows are transient for which, Alt+F4 on each (login and main window
# end the program with status 0, the new-task dialog cancels, the question and the preview stay;
# progress dialogs, up for a fraction of a second here, are offered no close at all: the flows
# tests send them Alt+F4 with their clock held), the main window minimised mid-run coming back
# by itself, and raising the main window while a dialog is up.
# Usage: wm_windows_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_walk.sh"  # the route, rw_watch_progress, rw_await_progress
app=${1:?path of the demo}
RW_SHOTS=${2:?screenshot folder}/wm
rm -rf "$RW_SHOTS"

rw_start_x
rw_start_wm
read -r _ _ screen_w screen_h < <(rw_geometry root)

# Frame, buttons, size and place of a top-level window.
expect_window() {  # id, caption, what, "close" or "caption" or "none", owner id or "", centred in (root)
  local id=$1 what=$3 frame=$4 owner=$5 w h x y cw ch ax ay aw ah actions extents hints
  read -r w h <<<"${RW_SIZE[$2]}"
  read -r x y cw ch < <(rw_geometry "$id")
  read -r ax ay aw ah < <(rw_geometry "${6:-root}")
  rw_expect_eq "${cw}x$ch" "${w}x$h" "client size of $what"
  rw_expect_eq "$x,$y" "$((ax + (aw - w) / 2)),$((ay + (ah - h) / 2))" "position of $what (centred)"
  hints=$(xprop -id "$id" WM_NORMAL_HINTS)
  grep -q "minimum size: $w by $h" <<<"$hints" && grep -q "maximum size: $w by $h" <<<"$hints" ||
    rw_fail "$what can be resized: $hints"
  actions=$(rw_prop "$id" _NET_WM_ALLOWED_ACTIONS)
  extents=$(rw_prop "$id" _NET_FRAME_EXTENTS)
  [[ $actions != *MINIMIZE* && $actions != *MAXIMIZE* ]] || rw_fail "$what offers minimise or maximise: $actions"
  case $frame in
    close) [[ $actions == *CLOSE* && $extents != "0, 0, 0, 0" ]] || rw_fail "$what: no frame with close ($extents; $actions)" ;;
    caption) [[ $actions != *CLOSE* && $extents != "0, 0, 0, 0" ]] || rw_fail "$what: no caption without close ($extents; $actions)" ;;
    none) [[ $extents == "0, 0, 0, 0" || $extents == "not found." ]] || rw_fail "$what has a frame: $extents" ;;
  esac
  rw_expect_eq "$(rw_transient_for "$id")" "$owner" "the window $what is transient for"
  if [ -n "$owner" ]; then
    rw_expect_eq "$(rw_prop "$id" _NET_WM_WINDOW_TYPE | cut -d, -f1)" "_NET_WM_WINDOW_TYPE_DIALOG" "type of $what"
  else
    rw_expect_eq "$(rw_prop "$id" _NET_WM_WINDOW_TYPE | cut -d, -f1)" "_NET_WM_WINDOW_TYPE_NORMAL" "type of $what"
  fi
}

# Alt+F4 through the window manager to a window that must stay up (and the program with it).
expect_alt_f4_stays() {  # id, what
  rw_activate "$1"
  rw_key alt+F4
  rw_settle "$1"
  rw_is_viewable "$1" || rw_fail "Alt+F4 closed $2"
  kill -0 "$RW_APP" 2>/dev/null || rw_fail "Alt+F4 on $2 ended the program"
}

alt_f4() {  # id
  rw_activate "$1"
  rw_key alt+F4
}

# Run 1: Alt+F4 on the login ends the program with status 0.
rw_launch "$app"
login=$(rw_wait_window "$RW_LOGIN")
expect_window "$login" "$RW_LOGIN" "the login" close ""
rw_shot 1-login
alt_f4 "$login"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status after Alt+F4 on the login"

# Run 2: every window of one run.
rw_launch "$app"
login=$(rw_wait_window "$RW_LOGIN")
rw_press "$login" "$RW_LOGIN/登录"
main=$(rw_wait_window "$RW_MAIN")
expect_window "$main" "$RW_MAIN" "the main window" close ""
rw_shot 2-main

# Minimised mid-run (its definition offers no minimise), the main window comes back by itself
# and still takes clicks.
rw_minimise "$main"
rw_expect_back_active "$main" "the main window"
rw_press "$main" "$RW_MAIN/新建任务"
task=$(rw_wait_window "$RW_TASK")
expect_window "$task" "$RW_TASK" "the new-task dialog" close "$main" "$main"
# Raising the main window leaves its dialog above it.
xdotool windowraise "$main"
xdotool windowactivate "$main" 2>/dev/null || true
rw_settle "$main"
rw_above "$task" "$main" || rw_fail "the main window covers the new-task dialog"
rw_shot 3-main-raised-under-task
# Minimising the dialog on its own is not offered; Alt+F4 cancels it.
alt_f4 "$task"
rw_wait_unmapped "$task" "the new-task dialog after Alt+F4"
rw_is_viewable "$main" || rw_fail "the main window went with the new-task dialog"

rw_press "$main" "$RW_MAIN/新建任务"  # again
task=$(rw_wait_window "$RW_TASK")
rw_watch_progress "$RW_IMPORT"  # up for half a second: looked at on the placement one
rw_press "$task" "$RW_TASK/导入名单"
rw_await_progress "$RW_IMPORT" import
rw_press "$task" "$RW_TASK/创建分班任务"
box=$(rw_wait_window "$RW_BOX")
rw_expect_eq "$(rw_transient_for "$box")" "$task" "the message box is transient for"
rw_shot 5-task-created
rw_wait_focus "$box" "the message box"
rw_key Return
rw_wait_unmapped "$box" "the message box"
rw_wait_unmapped "$task" "the new-task dialog"

rw_press "$main" "$RW_MAIN/一键分班"
progress=$(rw_wait_window "$RW_PLACEMENT")
expect_window "$progress" "$RW_PLACEMENT" "the placement progress" caption "$main" "$main"
rw_wait_unmapped "$progress" "the placement progress"
box=$(rw_wait_window "$RW_BOX")
rw_wait_focus "$box" "the message box"
rw_key Return
rw_wait_unmapped "$box" "the message box"

rw_watch_progress "$RW_EXPORT"
rw_press "$main" "$RW_MAIN/导出结果"
rw_await_progress "$RW_EXPORT" export
preview=$(rw_wait_window "$RW_PREVIEW")
expect_window "$preview" "$RW_PREVIEW" "the preview" none "$main"
rw_shot 6-preview
expect_alt_f4_stays "$preview" "the preview"
xdotool windowraise "$main"
rw_settle "$main"
rw_above "$preview" "$main" || rw_fail "the main window covers the preview"
rw_press "$preview" "$RW_PREVIEW/关闭"
rw_wait_unmapped "$preview" "the preview"
box=$(rw_wait_window "$RW_BOX")
rw_wait_focus "$box" "the message box"
rw_key Return
rw_wait_unmapped "$box" "the message box"
question=$(rw_wait_window "$RW_BOX")
rw_shot 7-question
expect_alt_f4_stays "$question" "the replay question"
rw_wait_focus "$question" "the replay question"
rw_key n
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status after declining the replay"

# Run 3: Alt+F4 on the main window ends the program with status 0.
rw_launch "$app"
login=$(rw_wait_window "$RW_LOGIN")
rw_press "$login" "$RW_LOGIN/登录"
main=$(rw_wait_window "$RW_MAIN")
alt_f4 "$main"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status after Alt+F4 on the main window"
echo "wm: frames, sizes, places, transient owners, Alt+F4, minimise and raise as expected under metacity"
