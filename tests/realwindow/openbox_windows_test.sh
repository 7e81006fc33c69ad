#!/usr/bin/env bash
# What openbox offers on the login and a progress dialog: neither can be resized or maximised.
# Openbox lets no hint of the program remove its minimise and close buttons (it reads the Motif
# hints for move and resize only; the window type, the transient hint, a fixed size declared
# before mapping change nothing but a toolbar or menu type) and draws its maximise button even on
# a window of fixed size whose maximise action it withholds; so the actions it allows are
# checked, and what it draws is kept as screenshots. What its minimise button does to windows
# that offer none is wm_minimise_test's.
# Usage: openbox_windows_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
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
login=$(rw_wait_window "登录")
expect_fixed "$login" "the login"
sleep 0.3  # the frame drawn
rw_shot login
rw_click "$login" 94 195  # 登录
main=$(rw_wait_window "朗岳分班示范")
rw_click "$main" 240 46  # 新建任务
task=$(rw_wait_window "朗岳分班示范-新建任务(导入名单XLS)")
rw_click "$task" 528 19  # 导入名单
# The import may be up too briefly to be seen: 创建分班任务 is clicked until it answers.
for ((i = 0; i < RW_DEADLINE; i++)); do
  sleep 1
  rw_window_mapped "提示" && break
  rw_window_mapped "导入" || rw_click "$task" 475 402  # 创建分班任务
done
box=$(rw_wait_window "提示")
rw_key Return
rw_wait_unmapped "$box" "the confirmation"
rw_wait_unmapped "$task" "the new-task dialog"
# The placement runs three passes: time enough to look at its window.
rw_click "$main" 572 46  # 一键分班
progress=$(rw_wait_window "正在分班")
expect_fixed "$progress" "the placement progress"
rw_shot placement-progress
rw_wait_unmapped "$progress" "the placement progress"
box=$(rw_wait_window "提示")
rw_key Return
rw_wait_unmapped "$box" "the completion box"
rw_close "$main"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status"
