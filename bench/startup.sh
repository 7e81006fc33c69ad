#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Whole-process start-up on a real X server (Xvfb, black root, no window manager): from exec to
# the first window mapped and to its first frame on the screen (bench/first_paint watches from
# outside), for the demo's login and for a bare Qt program with one window and one button.
# Medians of several runs, and the demo-to-bare ratio.
# Usage: bench/startup.sh BUILD_DIR [runs]
set -euo pipefail
build=$(cd "${1:?build folder with app/VexlorFBDemo, bench/bare and bench/first_paint}" && pwd)
runs=${2:-11}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -br -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The two programs take turns, so that a change in the machine's load falls on both alike.
"$build/bench/first_paint" bare "$build/bench/bare" >/dev/null
"$build/bench/first_paint" 登录 "$build/app/VexlorFBDemo" >/dev/null
for _ in $(seq "$runs"); do
  "$build/bench/first_paint" bare "$build/bench/bare" >>"$work/bare"
  "$build/bench/first_paint" 登录 "$build/app/VexlorFBDemo" >>"$work/demo"
done
for name in bare demo; do
  cut -d' ' -f1 "$work/$name" | median >"$work/$name.mapped"
  cut -d' ' -f2 "$work/$name" | median >"$work/$name.painted"
done
bm=$(cat "$work/bare.mapped") bp=$(cat "$work/bare.painted")
dm=$(cat "$work/demo.mapped") dp=$(cat "$work/demo.painted")
echo "start-up, median of $runs runs (ms from exec):"
echo "  bare Qt window: mapped $bm, first painted $bp"
echo "  demo login:     mapped $dm, first painted $dp"
echo "  ratio demo/bare to first paint: $(awk -v d="$dp" -v b="$bp" 'BEGIN{printf "%.2f", d/b}')"
