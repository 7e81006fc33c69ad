#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The whole demo walked with the keyboard alone, in a real X server without a window manager:
# two runs (a replay, then 否(N)), every step by Enter or Space, Tab only where the definition
# starts focus elsewhere (the login). Each key goes to whatever has the keyboard focus, so a
# focus lost after a modal window closes, or landing on the wrong control, fails the walk. A
# screenshot of every step goes under SCREENSHOT_FOLDER/keyboard; the program must end with 0.
# Usage: keyboard_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/demo_walk.sh"
app=${1:?path of the demo}
RW_SHOTS=${2:?screenshot folder}/keyboard
rm -rf "$RW_SHOTS"

rw_start_x
rw_launch "$app"
kb_walk_one_run run1 Return Return  # 是(Y): replay
kb_walk_one_run run2 n space        # 否(N): the end
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status at the end of the demo"
echo "keyboard: two runs walked by keys alone, $rw_step screenshots under $RW_SHOTS"
