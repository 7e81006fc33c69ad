#!/usr/bin/env bash
# The built program in a real X server: the login's frame and place; "取消" ends the program
# with status 0 before the main window is ever mapped; "登录" maps the centred main window, and
# its close request ends the program with status 0.
# Usage: spine_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
app=${1:?path of the demo}
RW_SHOTS=${2:?screenshot folder}/spine

rw_start_x
read -r _ _ screen_w screen_h < <(rw_geometry root)

expect_centred() {  # window id, width, height, what
  local x y w h
  read -r x y w h < <(rw_geometry "$1")
  rw_expect_eq "${w}x$h" "$2x$3" "client size of $4"
  rw_expect_eq "$x,$y" "$(((screen_w - $2) / 2)),$(((screen_h - $3) / 2))" "position of $4 (centred)"
}

# First run: cancel the login.
rw_launch "$app"
login=$(rw_wait_window "登录")
expect_centred "$login" 354 212 "the login"
rw_shot 1-login
rw_window_mapped "朗岳分班示范" && rw_fail "the main window is mapped before the login"
rw_click "$login" 263 195  # 取消
for _ in $(seq 1 40); do
  rw_window_mapped "朗岳分班示范" && rw_fail "the main window was mapped after 取消"
  kill -0 "$RW_APP" 2>/dev/null || break
  sleep 0.05
done
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status after 取消"

# Second run: log in, then close the main window.
rw_launch "$app"
login=$(rw_wait_window "登录")
rw_click "$login" 94 195  # 登录
main=$(rw_wait_window "朗岳分班示范")
rw_wait_unmapped "$login" "the login"
expect_centred "$main" 974 635 "the main window"
rw_shot 2-main
rw_close "$main"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status after closing the main window"
echo "spine: login ${login}, main ${main}: sizes, places and both endings as expected"
