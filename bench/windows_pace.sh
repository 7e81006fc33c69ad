#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The progress dialogs' pace under Wine, beside the Linux build: each dialog's time on the screen
# (from its window's mapping to its going, watched from outside by tests/xwatch/window_log) against its
# nominal time, over several runs walked with the mouse and the keyboard on Xvfb under metacity.
# Figures, not pass/fail; the goal is 0.85 to 1.3 times nominal. A window manager is needed: with
# none, Wine waits two seconds at every hidden window for a window manager to answer.
# Usage: bench/windows_pace.sh BUILD_DIR [runs]   (the executable of scripts/windows.sh)
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/realwindow/lib.sh"
source "$root/tests/realwindow/demo_walk.sh"
source "$root/tests/windows/wine_lib.sh"
build=$(cd "${1:?build folder with app/VexlorFBDemo and tests/xwatch/window_log}" && pwd)
runs=${2:-5}
export VEXLOR_BUILD_DIR=$build VEXLOR_WINDOWS_EXE=${VEXLOR_WINDOWS_EXE:-$root/build-windows/VexlorFBDemo.exe}
rw_need_windows_exe
RW_DEADLINE=40
unset RW_SHOTS

spans=$RW_TMP/spans
export RW_SPANS=$spans

walk() {  # name, command...
  : >"$spans"
  rw_launch "${@:2}"
  for ((run = 1; run < runs; run++)); do rw_walk_one_run "run$run" Return; done
  rw_walk_one_run "run$runs" n
  rw_wait_exit
  rw_expect_eq "$RW_STATUS" 0 "$1: exit status"
  # Nominal: 50 ticks at 10 ms; the placement three passes of 50.
  awk -v who="$1" '
    { nominal = ($1 == "正在分班") ? 1500 : 500; sum[$1] += $2; n[$1]++; lo[$1] = (n[$1] == 1 || $2 < lo[$1]) ? $2 : lo[$1]
      hi[$1] = ($2 > hi[$1]) ? $2 : hi[$1]; nom[$1] = nominal }
    END { for (k in sum) printf "  %-6s %-9s nominal %4d ms: mean %6.1f ms (%.2fx), min %.2fx, max %.2fx\n",
            who, k, nom[k], sum[k] / n[k], sum[k] / n[k] / nom[k], lo[k] / nom[k], hi[k] / nom[k] }' "$spans"
}

rw_start_x
rw_start_wm
echo "progress dialogs on the screen, $runs runs each:"
QT_SCALE_FACTOR=1 walk linux "$build/app/VexlorFBDemo"
rw_use_wine 96
walk wine wine "$VEXLOR_WINDOWS_EXE"
