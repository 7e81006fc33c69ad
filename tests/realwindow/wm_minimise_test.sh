#!/usr/bin/env bash
# The window that holds the live step is always within reach. With no window manager, another
# client raising the main window over the new-task dialog does not hide the dialog: it comes back
# on top and takes the next click. Under real window managers (metacity, then openbox, which
# draws a minimise button on every frame and minimises a dialog's owners with it) a window whose
# definition has no minimise button comes back by itself with the keyboard when minimised, as a
# pager or that button does: the login (with no taskbar nothing else would bring it back), the
# new-task dialog and a message box; a progress dialog minimised mid-run leaves the message box
# after it and the main window up. Each run is then finished by clicks and keys and ends with
# status 0.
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
  rw_shot "$wm-$2"
  rw_fail "$wm: $2 did not come back"
}

# No window manager: the main window raised over the dialog by another client.
rw_launch "$app"
login=$(rw_wait_window "登录")
rw_press "$login" "$RW_LOGIN/登录"
main=$(rw_wait_window "朗岳分班示范")
rw_press "$main" "$RW_MAIN/新建任务"
task=$(rw_wait_window "朗岳分班示范-新建任务(导入名单XLS)")
xdotool windowraise "$main"
rw_settle "$main"
rw_shot "none-main-raised"
rw_watch_progress "导入"
rw_press "$task" "$RW_TASK/导入名单"  # where the dialog must be on top again
rw_await_progress "导入" import
rw_wait_focus "$task" "the new-task dialog after the import"
rw_key Escape  # 取消
rw_wait_unmapped "$task" "the new-task dialog"
rw_close "$main"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "no window manager: exit status after closing the main window"

for wm in metacity openbox; do
  rw_start_wm "$wm"
  wm_pid=${RW_PIDS[-1]}
  rw_launch "$app"
  login=$(rw_wait_window "登录")
  rw_minimise "$login"
  rw_expect_back_active "$login" "$wm: the login"
  rw_shot "$wm-login-back"
  rw_press "$login" "$RW_LOGIN/登录"
  main=$(rw_wait_window "朗岳分班示范")
  rw_press "$main" "$RW_MAIN/新建任务"
  task=$(rw_wait_window "朗岳分班示范-新建任务(导入名单XLS)")
  rw_minimise "$task"
  rw_expect_back_active "$task" "$wm: the new-task dialog"
  rw_watch_progress "导入"
  rw_press "$task" "$RW_TASK/导入名单"
  rw_await_progress "导入" import
  rw_press "$task" "$RW_TASK/创建分班任务"

  box=$(rw_wait_window "提示")
  rw_minimise "$box"
  rw_expect_back_active "$box" "$wm: the message box"
  rw_shot "$wm-box-back"
  rw_wait_focus "$box" "$wm: the message box"
  rw_key Return  # 确定, to the box that has the keyboard again
  rw_wait_unmapped "$box" "the message box"

  # The placement progress minimised: the box after it, and the main window, are there to answer.
  rw_press "$main" "$RW_MAIN/一键分班"
  progress=$(rw_wait_window "正在分班")
  xdotool windowminimize "$progress" 2>/dev/null || true
  box=$(rw_wait_window "提示")
  expect_back "$box" "the message box after a minimised progress"
  expect_back "$main" "the main window under the message box"
  rw_shot "$wm-after-placement"
  rw_activate "$box"
  rw_wait_focus "$box" "$wm: the message box after the placement"
  rw_key Return  # 确定
  rw_wait_unmapped "$box" "the message box"

  rw_press "$main" "$RW_MAIN/导出结果"
  preview=$(rw_wait_window "FM结果Excel")
  rw_press "$preview" "$RW_PREVIEW/关闭"
  rw_wait_unmapped "$preview" "the preview"
  box=$(rw_wait_window "提示")
  rw_wait_focus "$box" "$wm: the end message"
  rw_key Return  # 确定
  rw_wait_unmapped "$box" "the end message"
  box=$(rw_wait_window "提示")
  rw_wait_focus "$box" "$wm: the replay question"
  rw_key n  # 否(N)
  rw_wait_exit
  rw_expect_eq "$RW_STATUS" 0 "$wm: exit status at the end of the demo"
  kill "$wm_pid"
  wait "$wm_pid" 2>/dev/null || true
done
echo "wm-minimise: the login, the new-task dialog, a message box and a progress dialog minimised left the run within reach under metacity and openbox"
