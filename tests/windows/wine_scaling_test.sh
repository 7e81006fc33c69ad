#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The Windows executable under Wine on a 1920x1080 screen at 150 % and 200 % (the dots per inch
# of Wine's display settings) runs at 1.25 as on Linux: at 150 % a whole run is walked and every
# window must lie on the screen at its size times 1.25; at 200 %, where the factor is chosen the
# same way at start, the login is enough. Every form is announced to the window manager as a
# native fixed-size dialog is: a fixed size, no sizing border, no resizing or maximising (so
# neither in the window menu). The message boxes are the toolkit's own dialogs and left out.
# Usage: wine_scaling_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER (the demo is unused: the
# executable is VEXLOR_WINDOWS_EXE)
source "$(dirname "$0")/../realwindow/lib.sh"
source "$(dirname "$0")/../realwindow/demo_walk.sh"
source "$(dirname "$0")/../realwindow/scaling_checks.sh"
source "$(dirname "$0")/wine_lib.sh"
rw_need_windows_exe
RW_DEADLINE=40  # Wine's first window takes a few seconds on a busy machine

# Motif window manager hints: flags, functions, decorations. Functions: resize 0x2, maximise
# 0x10; decorations: the sizing border 0x4; each counts only where its flag (0x1, 0x2) is set.
expect_fixed_frame() {  # id, caption
  local flags functions decorations min max
  [ "$2" != 提示 ] || return 0
  IFS=', ' read -r flags functions decorations _ < <(rw_prop "$1" _MOTIF_WM_HINTS)
  [ -n "$flags" ] || rw_fail "'$2' has no Motif window manager hints"
  ((flags & 0x1 && !(functions & 0x12))) || rw_fail "'$2' may be resized or maximised (functions $functions)"
  ((!(flags & 0x2) || !(decorations & 0x4))) || rw_fail "'$2' has a sizing border (decorations $decorations)"
  min=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*minimum size: //p')
  max=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*maximum size: //p')
  [ -n "$min" ] && [ "$min" = "$max" ] || rw_fail "'$2' has no fixed size (minimum '$min', maximum '$max')"
  echo "$2: fixed frame, Motif hints $flags $functions $decorations, $min" >&2
}

RW_SCREEN=1920x1080x24
rw_start_x
rw_start_wm
RW_SCALE=1.25
SC_WINDOW_CHECK=expect_fixed_frame
sc_check_windows

rw_use_wine 144
rw_launch wine "$VEXLOR_WINDOWS_EXE"
rw_walk_one_run run n
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status at 150 %"
sc_expect_sizes "under Wine on 1920x1080 at 150 %"

rm "$RW_TMP/windows"
rw_use_wine 192
rw_launch wine "$VEXLOR_WINDOWS_EXE"
rw_close "$(rw_wait_window "登录")"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status at 200 %"
rw_expect_eq "$(cut -d'|' -f2 "$RW_TMP/windows")" "$(rw_scaled 354)x$(rw_scaled 212)" "the login under Wine at 200 %"
echo "under Wine on 1920x1080 at 200 % the login is $(cut -d'|' -f2 "$RW_TMP/windows")"
