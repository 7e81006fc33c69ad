#!/usr/bin/env bash
set -e
# Every window of a run fits screens whose scale factor leaves too little room: the program lowers
# the factor (never below 1) until its windows with their frames fit, one factor for the whole
# run; a whole run is walked at that factor and every window that opens must lie on the screen.
# Usage: scaling_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER
app=${1:?path of the demo}
shots=${2:?screenshot folder}/scaling
rm -rf "$shots"

# One screen: size, the factor asked for, the factor expected; run in its own shell (own X server).
check_screen() {
  (
    source "$(dirname "$0")/lib.sh"
    source "$(dirname "$0")/demo_walk.sh"
    RW_SHOTS=$shots/$1-at-$2
    RW_SCREEN="$1x24"
    rw_start_x
    export QT_SCALE_FACTOR=$2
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
    scaled_size() { read -r w h <<<"${RW_SIZE[$1]}"; echo "$(rw_scaled "$w")x$(rw_scaled "$h")"; }
    rw_expect_eq "$(size_of "$RW_MAIN")" "$(scaled_size "$RW_MAIN")" "main window at $1, factor $2 lowered to $3"
    rw_expect_eq "$(size_of "$RW_PREVIEW")" "$(scaled_size "$RW_PREVIEW")" "preview at $1, factor $2 lowered to $3"
    echo "scaling: $1 at $2 runs at $3; $(wc -l <"$RW_TMP/windows") windows on the screen:"
    sed 's/^/  /; s/|/ /g' "$RW_TMP/windows"
  )
}

# Each in its own shell, and not in a list, so that a failed check ends it.
check_screen 1920x1080 2 1
check_screen 1366x768 1.25 1
check_screen 2560x1440 2 1.5
