#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# What openbox offers on the login and a progress dialog: neither can be resized or maximised.
# Openbox lets no hint of the program remove its minimise and close buttons (it reads the Motif
# hints for move and resize only; the window type, the transient hint, a fixed size declared
# before mapping change nothing but a toolbar or menu type) and draws its maximise button even on
# a window of fixed size whose maximise action it withholds; so the actions it allows are
# checked, and what it draws is kept as screenshots. What its minimise button does to windows
# that offer none is wm_minimise_test's.
# Usage: openbox_windows_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_walk.sh"  # the route, rw_watch_progress, rw_await_progress
app=${1:?path of the demo}
RW_SHOTS=${2:?screenshot folder}/openbox
rm -rf "$RW_SHOTS"

rw_start_x
rw_start_wm openbox

expect_fixed() {  # id, what
  local actions
  actions=$(rw_prop "$1" _NET_WM_ALLOWED_ACTIONS)
  [ -n "$actions" ] || rw_fail "openbox gives $2 no allowed actions"
  [[ $actions != *MAXIMIZE* && $actions != *RESIZE* ]] || rw_fail "openbox lets $2 be maximised or resized: $actions"
  [[ $actions == *MOVE* ]] || rw_fail "openbox does not let $2 be moved: $actions"
  echo "openbox allows on $2: $actions"
}

rw_launch "$app"
login=$(rw_wait_window "$RW_LOGIN")
expect_fixed "$login" "the login"
rw_settle "$login"  # the frame drawn
rw_shot login
rw_press "$login" "$RW_LOGIN/登录"
main=$(rw_wait_window "$RW_MAIN")
rw_press "$main" "$RW_MAIN/新建任务"
task=$(rw_wait_window "$RW_TASK")
rw_watch_progress "$RW_IMPORT"
rw_press "$task" "$RW_TASK/导入名单"
rw_await_progress "$RW_IMPORT" import
rw_press "$task" "$RW_TASK/创建分班任务"
box=$(rw_wait_window "$RW_BOX")
rw_wait_focus "$box" "the confirmation"
rw_key Return
rw_wait_unmapped "$box" "the confirmation"
rw_wait_unmapped "$task" "the new-task dialog"
# The placement runs three passes: time enough to look at its window.
rw_press "$main" "$RW_MAIN/一键分班"
progress=$(rw_wait_window "$RW_PLACEMENT")
expect_fixed "$progress" "the placement progress"
rw_shot placement-progress
rw_wait_unmapped "$progress" "the placement progress"
box=$(rw_wait_window "$RW_BOX")
rw_wait_focus "$box" "the completion box"
rw_key Return
rw_wait_unmapped "$box" "the completion box"
rw_close "$main"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status"
