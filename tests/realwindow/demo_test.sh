#!/usr/bin/env bash
# The whole demo walked in a real X server with the mouse and the keyboard, twice: login, new
# task, import, create, placement, export, preview, end, replay (Yes the first time, No the
# second). A screenshot of every step goes under SCREENSHOT_FOLDER/demo; the program must end
# with status 0.
# Usage: demo_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
app=${1:?path of the demo}
RW_SHOTS=${2:?screenshot folder}/demo
rm -rf "$RW_SHOTS"

step=0
shot() {
  step=$((step + 1))
  rw_shot "$(printf '%02d' "$step")-$1"
}

# A message box (caption 提示) answered with a key: Return takes the default button (确定, or
# 是(Y) on the question), n answers No.
answer_box() {
  local box
  box=$(rw_wait_window "提示")
  shot "$1"
  rw_key "$2"
  rw_wait_unmapped "$box" "message box $1"
}

# A progress window that must close by itself.
await_progress() {
  local progress
  progress=$(rw_wait_window "$1")
  sleep 0.2  # part way through
  shot "$2"
  rw_wait_unmapped "$progress" "$1"
}

one_run() {  # run number, key for the replay question
  local run=$1 login main task preview
  login=$(rw_wait_window "登录")
  rw_window_mapped "朗岳分班示范" && rw_fail "run $run: the main window is visible behind the login"
  shot "run$run-login"
  rw_click "$login" 94 195  # 登录
  rw_wait_unmapped "$login" "the login"

  main=$(rw_wait_window "朗岳分班示范")
  shot "run$run-stage1"
  rw_click "$main" 240 46  # 新建任务
  task=$(rw_wait_window "朗岳分班示范-新建任务(导入名单XLS)")
  shot "run$run-new-task"
  rw_click "$task" 528 19  # 导入名单
  await_progress "导入" "run$run-import"
  shot "run$run-imported"
  rw_click "$task" 475 402  # 创建分班任务
  answer_box "run$run-task-created" Return
  rw_wait_unmapped "$task" "the new-task dialog"

  shot "run$run-stage2"
  rw_click "$main" 572 46  # 一键分班
  await_progress "正在分班" "run$run-placement"
  answer_box "run$run-placement-done" Return

  shot "run$run-stage3"
  rw_click "$main" 636 46  # 导出结果
  await_progress "导出" "run$run-export"
  preview=$(rw_wait_window "FM结果Excel")
  shot "run$run-preview"
  rw_click "$preview" 857 582  # 关闭
  rw_wait_unmapped "$preview" "the preview"
  answer_box "run$run-demo-over" Return
  answer_box "run$run-replay-question" "$2"
}

rw_start_x
rw_launch "$app"
one_run 1 Return  # 是(Y): replay
one_run 2 n       # 否(N): the end
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status at the end of the demo"
echo "demo: two runs walked, $step screenshots under $RW_SHOTS"
