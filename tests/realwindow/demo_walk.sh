# The walk through one demo run with the mouse and the keyboard (sourced after lib.sh), shared by
# the whole-demo test and the replay benchmark. With RW_SHOTS set, every step leaves a
# screenshot there. Positions are the controls' centres in their windows.

rw_step=0
rw_step_shot() {
  [ -n "${RW_SHOTS:-}" ] || return 0
  rw_step=$((rw_step + 1))
  rw_shot "$(printf '%02d' "$rw_step")-$1"
}

# A message box (caption 提示) answered with a key: Return takes the default button (确定, or
# 是(Y) on the question), n answers No. The key goes through rw_key, or the function named third.
rw_answer_box() {
  local box
  box=$(rw_wait_window "提示")
  rw_step_shot "$1"
  "${3:-rw_key}" "$2"
  rw_wait_unmapped "$box" "message box $1"
}

# The answer to the replay question; a benchmark may replace it to time the next login.
rw_replay_key() { rw_key "$1"; }

# A progress window that must close by itself. It is up for half a second: a watcher that looks
# every half millisecond (window_span) sees it come and go, where a loop of xdotool calls on a
# busy machine could look before and after. Started before the action that opens the window, it
# cannot miss its first moments however slowly it starts itself.
rw_watch_progress() {
  rw_progress_caption=$1 rw_progress_log=$RW_TMP/progress
  "${VEXLOR_WINDOW_SPAN:-$VEXLOR_BUILD_DIR/tests/xwatch/window_span}" "$1" "$RW_DEADLINE" >"$rw_progress_log" 2>&1 &
  rw_progress_watcher=$!
  RW_PIDS+=("$rw_progress_watcher")
}

# Waits for the progress window to come and go (watched from now if no watch was started); with
# RW_SPANS set, its caption and milliseconds on the screen are added to that file.
rw_await_progress() {  # caption, step name
  local i
  [ "${rw_progress_caption:-}" = "$1" ] || rw_watch_progress "$1"
  rw_progress_caption=
  for ((i = 0; i < RW_DEADLINE * 100; i++)); do
    grep -q '^shown' "$rw_progress_log" && break
    kill -0 "$rw_progress_watcher" 2>/dev/null || break
    sleep 0.01
  done
  if grep -q '^shown' "$rw_progress_log"; then
    [ -z "${RW_SHOTS:-}" ] || sleep 0.2  # part way through
    rw_step_shot "$2"
  fi
  wait "$rw_progress_watcher" || rw_fail "progress window '$1': $(tail -n1 "$rw_progress_log")"
  [ -z "${RW_SPANS:-}" ] || echo "$1 $(tail -n1 "$rw_progress_log")" >>"$RW_SPANS"
}

# Login to the replay question, answered with the key given ("Return": replay, "n": the end).
rw_walk_one_run() {  # run name, key for the replay question
  local run=$1 login main task preview
  login=$(rw_wait_window "登录")
  rw_window_mapped "朗岳分班示范" && rw_fail "$run: the main window is visible behind the login"
  rw_step_shot "$run-login"
  rw_click "$login" 94 195  # 登录
  rw_wait_unmapped "$login" "the login"

  main=$(rw_wait_window "朗岳分班示范")
  rw_step_shot "$run-stage1"
  rw_click "$main" 240 46  # 新建任务
  task=$(rw_wait_window "朗岳分班示范-新建任务(导入名单XLS)")
  rw_step_shot "$run-new-task"
  rw_watch_progress "导入"
  rw_click "$task" 528 19  # 导入名单
  rw_await_progress "导入" "$run-import"
  rw_step_shot "$run-imported"
  rw_click "$task" 475 402  # 创建分班任务
  rw_answer_box "$run-task-created" Return
  rw_wait_unmapped "$task" "the new-task dialog"

  rw_step_shot "$run-stage2"
  rw_watch_progress "正在分班"
  rw_click "$main" 572 46  # 一键分班
  rw_await_progress "正在分班" "$run-placement"
  rw_answer_box "$run-placement-done" Return

  rw_step_shot "$run-stage3"
  rw_watch_progress "导出"
  rw_click "$main" 636 46  # 导出结果
  rw_await_progress "导出" "$run-export"
  preview=$(rw_wait_window "FM结果Excel")
  rw_step_shot "$run-preview"
  rw_click "$preview" 857 582  # 关闭
  rw_wait_unmapped "$preview" "the preview"
  rw_answer_box "$run-demo-over" Return
  rw_answer_box "$run-replay-question" "$2" rw_replay_key
}
