#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The Windows executable walked under Wine with a window manager (metacity) as on Linux: two runs,
# the first by mouse (replayed with 是(Y)), the second by keyboard alone (ended with 否(N)), exit
# status 0. The Linux build walks the same steps first, and the client area of each step's window
# is compared pixel for pixel between the two (the progress steps are left out: their fill is a
# matter of timing). Then, under Wine alone: a dialog above its raised owner, and the other
# endings with status 0.
# RW_SCALE 2 walks at 192 dots per inch under Wine and a scale factor of 2 on Linux.
# Usage: wine_walk_test.sh PATH_OF_THE_LINUX_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/../realwindow/lib.sh"
source "$(dirname "$0")/../realwindow/demo_walk.sh"
source "$(dirname "$0")/../realwindow/step_shots.sh"
source "$(dirname "$0")/wine_lib.sh"
rw_need_windows_exe
linux_app=${1:?path of the Linux demo}
factor=${RW_SCALE:-1}
shots=${2:?screenshot folder}/windows-at-${factor}x
rm -rf "$shots"
RW_DEADLINE=40  # Wine's first window takes a few seconds on a busy machine

walk() {  # name, command...
  RW_SHOTS=$shots/$1 rw_step=0
  mkdir -p "$RW_SHOTS"
  rw_launch "${@:2}"
  rw_walk_one_run run1 Return
  kb_walk_one_run run2 n space
  rw_wait_exit
  rw_expect_eq "$RW_STATUS" 0 "$1: exit status after 否(N)"
}

RW_SCREEN=$((1280 * factor))x$((1024 * factor))x24
rw_start_x
rw_start_wm
QT_SCALE_FACTOR=$factor walk linux "$linux_app"
rw_use_wine $((96 * factor))
walk wine wine "$VEXLOR_WINDOWS_EXE"

# Under Wine too: a dialog stays above its owner when the owner is raised, and the other endings
# (closing the main window, 取消 and closing the login) end with status 0.
rw_launch wine "$VEXLOR_WINDOWS_EXE"
rw_press "$(rw_wait_window "$RW_LOGIN")" "$RW_LOGIN/登录"
main=$(rw_wait_window "$RW_MAIN")
rw_press "$main" "$RW_MAIN/新建任务"
task=$(rw_wait_window "$RW_TASK")
xdotool windowraise "$main"
xdotool windowactivate "$main" 2>/dev/null || true
rw_settle "$main"
rw_above "$task" "$main" || rw_fail "under Wine the main window covers the new-task dialog"
rw_wait_focus "$task" "the new-task dialog after its owner was raised"
rw_key Escape  # 取消 of the dialog, which has the keyboard again
rw_wait_unmapped "$task" "the new-task dialog after Esc"
rw_close "$main"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "under Wine, exit status after closing the main window"
rw_launch wine "$VEXLOR_WINDOWS_EXE"
rw_press "$(rw_wait_window "$RW_LOGIN")" "$RW_LOGIN/取消"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "under Wine, exit status after 取消 at the login"
rw_launch wine "$VEXLOR_WINDOWS_EXE"
rw_close "$(rw_wait_window "$RW_LOGIN")"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "under Wine, exit status after closing the login"

rw_compare_steps "$shots/linux" "$shots/wine" Wine ||
  rw_fail "the Windows build does not draw as the Linux build (see $shots)"
echo "windows at ${factor}x: two runs walked under Wine, $rw_step steps drawn as on Linux"
