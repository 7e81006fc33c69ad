#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The built program in a real X server: the login's frame and place; "取消" ends the program
# with status 0 before the main window is ever mapped; "登录" maps the centred main window, and
# its close request ends the program with status 0.
# Usage: spine_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/route.sh"
app=${1:?path of the demo}
RW_SHOTS=${2:?screenshot folder}/spine

rw_start_x
read -r _ _ screen_w screen_h < <(rw_geometry root)

expect_centred() {  # window id, caption
  local x y w h width height
  read -r x y w h < <(rw_geometry "$1")
  read -r width height <<<"${RW_SIZE[$2]}"
  rw_expect_eq "${w}x$h" "${width}x$height" "client size of $2"
  rw_expect_eq "$x,$y" "$(((screen_w - width) / 2)),$(((screen_h - height) / 2))" "position of $2 (centred)"
}

# First run: cancel the login.
rw_launch "$app"
login=$(rw_wait_window "$RW_LOGIN")
expect_centred "$login" "$RW_LOGIN"
rw_shot 1-login
rw_window_mapped "$RW_MAIN" && rw_fail "the main window is mapped before the login"
rw_press "$login" "$RW_LOGIN/取消"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status after 取消"
# The window log has every window the program mapped, however briefly.
! grep -q " map [0-9]* $RW_MAIN\$" "$RW_LOG" || rw_fail "the main window was mapped after 取消"

# Second run: log in, then close the main window.
rw_launch "$app"
login=$(rw_wait_window "$RW_LOGIN")
rw_press "$login" "$RW_LOGIN/登录"
main=$(rw_wait_window "$RW_MAIN")
rw_wait_unmapped "$login" "the login"
expect_centred "$main" "$RW_MAIN"
rw_shot 2-main
rw_close "$main"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status after closing the main window"
echo "spine: login ${login}, main ${main}: sizes, places and both endings as expected"
