#!/usr/bin/env bash
set -e
# The main window fits screens whose scale factor leaves too little room: the program lowers the
# factor (never below 1) until the window with its frame fits, and clicks still land.
# Usage: scaling_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
app=${1:?path of the demo}
shots=${2:?screenshot folder}/scaling
rm -rf "$shots"

# One screen: size, the factor asked for, the factor expected; run in its own shell (own X server).
check_screen() {
  (
    source "$(dirname "$0")/lib.sh"
    RW_SHOTS=$shots
    RW_SCREEN="$1x24"
    rw_start_x
    export QT_SCALE_FACTOR=$2
    local factor=$3 screen_w screen_h login main x y w h task
    read -r _ _ screen_w screen_h < <(rw_geometry root)
    at() { awk -v v="$1" -v f="$factor" 'BEGIN { printf "%d", v * f + 0.5 }'; }
    rw_launch "$app"
    login=$(rw_wait_window "登录") || { cat "$RW_TMP/app.err" >&2; exit 1; }
    rw_click "$login" "$(at 94)" "$(at 195)"  # 登录
    main=$(rw_wait_window "朗岳分班示范")
    read -r x y w h < <(rw_geometry "$main")
    rw_expect_eq "${w}x$h" "$(at 974)x$(at 635)" "main window at $1, factor $2 lowered to $factor"
    ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
      rw_fail "main window ${w}x$h+$x+$y is not on the $1 screen"
    rw_shot "main-$1-at-$2"
    rw_click "$main" "$(at 240)" "$(at 46)"  # 新建任务
    task=$(rw_wait_window "朗岳分班示范-新建任务(导入名单XLS)")
    rw_close "$task"
    rw_wait_unmapped "$task" "the new-task dialog"
    rw_close "$main"
    rw_wait_exit
    rw_expect_eq "$RW_STATUS" 0 "exit status"
    echo "scaling: $1 at $2 runs at $factor, main window ${w}x$h+$x+$y"
  )
}

# Each in its own shell, and not in a list, so that a failed check ends it.
check_screen 1920x1080 2 1.5
check_screen 1366x768 1.25 1
check_screen 1920x1080 1 1
