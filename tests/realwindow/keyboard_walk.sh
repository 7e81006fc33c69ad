# The walk through one demo run with the keyboard alone (sourced after lib.sh and demo_walk.sh),
# shared by the keyboard test and the Windows walk. Each key goes to whatever has the keyboard
# focus, so a focus lost after a modal window closes, or landing on the wrong control, fails it.

# Waits until the window has the X input focus (given back by the program itself where no window
# manager does it).
kb_wait_focus() {
  local i
  for ((i = 0; i < RW_DEADLINE * 20; i++)); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.05
  done
  rw_fail "$2 did not get the keyboard focus back within ${RW_DEADLINE}s"
}

# A window by caption, once it has the keyboard.
kb_window() {
  local id
  id=$(rw_wait_window "$1")
  kb_wait_focus "$id" "window '$1'"
  echo "$id"
}

kb_answer_box() {  # step name, key
  local box
  box=$(kb_window "提示")
  rw_step_shot "$1"
  rw_key "$2"
  rw_wait_unmapped "$box" "message box $1"
}

kb_walk_one_run() {  # run name, key for the replay question, key that presses the cued button
  local run=$1 press=$3 login main task preview
  login=$(kb_window "登录")
  rw_step_shot "$run-login"
  rw_key Tab  # focus starts on 取消, as defined
  rw_key "$press"  # 登录
  rw_wait_unmapped "$login" "the login"

  main=$(kb_window "朗岳分班示范")
  rw_step_shot "$run-stage1"
  rw_key "$press"  # the cued 新建任务
  task=$(kb_window "朗岳分班示范-新建任务(导入名单XLS)")
  rw_step_shot "$run-new-task"
  rw_watch_progress "导入"
  rw_key "$press"  # 导入名单, where focus starts
  rw_await_progress "导入" "$run-import"
  kb_wait_focus "$task" "the new-task dialog after the import"
  rw_step_shot "$run-imported"
  rw_key "$press"  # 创建分班任务: focus must be there, not on 取消
  kb_answer_box "$run-task-created" Return
  rw_wait_unmapped "$task" "the new-task dialog"

  kb_wait_focus "$main" "the main window after the new task"
  rw_step_shot "$run-stage2"
  rw_watch_progress "正在分班"
  rw_key "$press"  # the cued 一键分班
  rw_await_progress "正在分班" "$run-placement"
  kb_answer_box "$run-placement-done" Return

  kb_wait_focus "$main" "the main window after the placement"
  rw_step_shot "$run-stage3"
  rw_watch_progress "导出"
  rw_key "$press"  # the cued 导出结果
  rw_await_progress "导出" "$run-export"
  preview=$(kb_window "FM结果Excel")
  rw_step_shot "$run-preview"
  rw_key "$press"  # 关闭
  rw_wait_unmapped "$preview" "the preview"
  kb_answer_box "$run-demo-over" Return
  kb_answer_box "$run-replay-question" "$2"
}
