#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The real-window harness on its own: a one-button sample program under a private X server,
# found by caption, measured, clicked with xdotool, and its exit status collected.
# Usage: harness_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER (the demo itself is not used here)
source "$(dirname "$0")/lib.sh"
RW_SHOTS=${2:?screenshot folder}/harness
sample=${VEXLOR_SAMPLE:?path of the sample program}

rw_start_x
rw_launch "$sample"
id=$(rw_wait_window "Harness Sample")
read -r x y w h < <(rw_geometry "$id")
rw_expect_eq "$w x $h" "200 x 100" "client size of the sample window"
rw_shot sample
rw_click "$id" 100 50
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status after the click"

# The close request reaches a program even without a window manager.
rw_launch "$sample"
id=$(rw_wait_window "Harness Sample")
rw_close "$id"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status after the close request"
echo "harness: sample found at $x,$y ${w}x$h, clicked and closed"
