#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
set -e
# Every window of a run fits the screen at one scale factor, the largest quarter step from 1 to 2
# not above the screen's own at which all of them, with their frames, fit: a whole run is walked
# at that factor, every window that opens must lie on the screen and come out at its size times
# the factor.
# Usage: scaling_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
app=${1:?path of the demo}
shots=${2:?screenshot folder}/scaling
rm -rf "$shots"

# One screen: size, the screen's scale, the factor expected; run in its own shell (own X server).
# The scale is a factor asked of the toolkit (QT_SCALE_FACTOR) or, as NNNdpi, the Xft.dpi a
# desktop's display settings publish on the root window (144 at 150 %, 192 at 200 %).
check_screen() {
  (
    source "$(dirname "$0")/lib.sh"
    source "$(dirname "$0")/demo_walk.sh"
    source "$(dirname "$0")/scaling_checks.sh"
    RW_SHOTS=$shots/$1-at-$2
    RW_SCREEN="$1x24"
    rw_start_x
    if [[ $2 == *dpi ]]; then
      xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	${2%dpi}"
    else
      export QT_SCALE_FACTOR=$2
    fi
    RW_SCALE=$3
    sc_check_windows
    rw_launch "$app"
    rw_walk_one_run run n
    rw_wait_exit
    rw_expect_eq "$RW_STATUS" 0 "exit status"
    sc_expect_sizes "on $1 at $2"
  )
}

# Each in its own shell, and not in a list, so that a failed check ends it.
check_screen 1920x1080 144dpi 1.25  # the usual laptop at 150 %: the preview needs 1089 rows at 1.5
check_screen 1920x1080 192dpi 1.25
check_screen 1920x1080 2 1.25
check_screen 1366x768 1.25 1  # nothing above 1 fits
check_screen 2560x1440 2 1.75
