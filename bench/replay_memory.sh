#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Resident memory of the demo over many replays, walked with the mouse and the keyboard on a real
# X server (Xvfb, at 1x): at the first login, after the 1st run and after the last (each read when
# the next login is up), the growth per run in between, and the peak through the first whole run.
# Also how long each replay's login takes to appear, from the answer "是" until it is mapped (its
# first frame cannot be told from what was on the screen before: no black background here).
# Usage: bench/replay_memory.sh BUILD_DIR [runs]
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/realwindow/lib.sh"
source "$root/tests/realwindow/demo_walk.sh"
build=$(cd "${1:?build folder with app/VexlorFBDemo}" && pwd)
export VEXLOR_BUILD_DIR=$build  # the progress windows are watched with its tests/xwatch/window_log
runs=${2:-50}
RW_DEADLINE=30
unset RW_SHOTS

logins=$RW_TMP/logins
rw_replay_key() {
  if [ "$1" = Return ]; then "$build/bench/first_paint" 登录 --after xdotool key Return >>"$logins"; else rw_key "$1"; fi
}

kib() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$RW_APP/status"; }

rw_start_x
export QT_SCALE_FACTOR=1
rw_launch "$build/app/VexlorFBDemo"
rw_wait_window "登录" >/dev/null
at_start=$(kib VmRSS)
for ((run = 1; run <= runs; run++)); do
  rw_walk_one_run "run$run" Return
  login=$(rw_wait_window "登录")
  if ((run == 1)); then after_first=$(kib VmRSS) peak_first=$(kib VmHWM); fi
done
after_last=$(kib VmRSS) peak_all=$(kib VmHWM)
rw_press "$login" "$RW_LOGIN/取消"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "exit status after the last login was cancelled"

mib() { awk -v k="$1" 'BEGIN {printf "%.1f MiB", k / 1024}'; }
echo "resident memory over $runs replays (VmRSS, read at the next login):"
echo "  at the first login:    $(mib "$at_start")"
echo "  after run 1:           $(mib "$after_first")"
echo "  after run $runs:          $(mib "$after_last")"
echo "  growth per run (1..$runs): $(awk -v a="$after_first" -v b="$after_last" -v n="$runs" 'BEGIN {printf "%.1f KiB", (b - a) / (n - 1)}')"
echo "  peak through run 1:    $(mib "$peak_first") (VmHWM)"
echo "  peak through all runs: $(mib "$peak_all") (VmHWM)"
replay_ms() { sed -n "$1p" "$logins" | cut -d' ' -f1; }
echo "replay login, from the answer until it is mapped:"
echo "  after run 1:           $(replay_ms 1) ms"
echo "  after run $runs:          $(replay_ms "$runs") ms"
echo "  median of all $runs:      $(cut -d' ' -f1 "$logins" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}') ms"
