#!/usr/bin/env bash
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
    RW_SHOTS=$shots/$1-at-$2
    RW_SCREEN="$1x24"
    rw_start_x
    if [[ $2 == *dpi ]]; then
      xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	${2%dpi}"
    else
      export QT_SCALE_FACTOR=$2
    fi
    RW_SCALE=$3
    local screen=$1 screen_w screen_h
    read -r _ _ screen_w screen_h < <(rw_geometry root)

    # Each window the walk waits for is checked as it appears.
    eval "rw_wait_window_unchecked() $(declare -f rw_wait_window | tail -n +2)"
    rw_wait_window() {
      local id x y w h
      id=$(rw_wait_window_unchecked "$1")
      read -r x y w h < <(rw_geometry "$id")
      ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
        rw_fail "window '$1' ${w}x$h+$x+$y is not inside the $screen screen at factor $RW_SCALE"
      echo "$1|${w}x$h|+$x+$y" >>"$RW_TMP/windows"
      echo "$id"
    }

    rw_launch "$app"
    rw_walk_one_run run n
    rw_wait_exit
    rw_expect_eq "$RW_STATUS" 0 "exit status"
    size_of() { grep "^$1|" "$RW_TMP/windows" | head -n1 | cut -d'|' -f2; }
    expect_size() { rw_expect_eq "$(size_of "$1")" "$(rw_scaled "$2")x$(rw_scaled "$3")" "'$1' at $screen, $2 x $3 at $RW_SCALE"; }
    expect_size 登录 354 212
    expect_size 朗岳分班示范 974 635
    expect_size "朗岳分班示范-新建任务(导入名单XLS)" 686 424
    expect_size FM结果Excel 1051 726
    echo "scaling: $1 at $2 runs at $3; $(wc -l <"$RW_TMP/windows") windows on the screen:"
    sed 's/^/  /; s/|/ /g' "$RW_TMP/windows"
  )
}

# Each in its own shell, and not in a list, so that a failed check ends it.
check_screen 1920x1080 144dpi 1.25  # the usual laptop at 150 %: the preview needs 1089 rows at 1.5
check_screen 1920x1080 192dpi 1.25
check_screen 1920x1080 2 1.25
check_screen 1366x768 1.25 1  # nothing above 1 fits
check_screen 2560x1440 2 1.75
