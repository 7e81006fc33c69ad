#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The whole demo walked in a real X server with the mouse and the keyboard, twice: login, new
# task, import, create, placement, export, preview, end, replay (Yes the first time, No the
# second). A screenshot of every step goes under SCREENSHOT_FOLDER/demo; the program must end
# with status 0.
# Usage: demo_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_walk.sh"
app=${1:?path of the demo}
RW_SHOTS=${2:?screenshot folder}/demo
rm -rf "$RW_SHOTS"

rw_start_x
rw_launch "$app"
rw_walk_one_run run1 Return  # 是(Y): replay
rw_walk_one_run run2 n       # 否(N): the end
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status at the end of the demo"
echo "demo: two runs walked, $rw_step screenshots under $RW_SHOTS"
