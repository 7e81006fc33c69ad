#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The whole demo walked twice under a real window manager (metacity), as demo_test.sh walks it on a
# bare X server: the same clicks and keys land, every window comes and goes, and the program ends
# with status 0. A screenshot of every step goes under SCREENSHOT_FOLDER/wm-walk.
# Usage: wm_walk_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_walk.sh"
app=${1:?path of the demo}
RW_SHOTS=${2:?screenshot folder}/wm-walk
rm -rf "$RW_SHOTS"

rw_start_x
rw_start_wm
rw_launch "$app"
rw_walk_one_run run1 Return  # 是(Y): replay
rw_walk_one_run run2 n       # 否(N): the end
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status at the end of the demo"
echo "wm-walk: two runs walked under metacity, $rw_step screenshots under $RW_SHOTS"
