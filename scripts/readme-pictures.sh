#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Remakes the README's pictures (docs/pictures/*.png) from the real-window walk of the demo: builds
# the program in a build folder with the suite configured, runs the walk (ctest realwindow_demo_test,
# which keeps a screenshot of every step), then crops each chosen screenshot to its windows and
# makes it small.
# Usage: scripts/readme-pictures.sh [BUILD_DIR]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=$root/docs/pictures
"$root/scripts/install-packages.sh" run test

BUILD_TARGET=VexlorFBDemo "$root/scripts/setup.sh" "$build" -DBUILD_TESTING=ON
ctest --test-dir "$build" -R '^realwindow_demo_test$' --output-on-failure >/dev/null

# README name <- step of the first run (the screenshots are numbered in walking order).
pictures=(login:login stage1:stage1 newtask:new-task stage2:stage2 stage3:stage3 preview:preview)
mkdir -p "$out"
for pair in "${pictures[@]}"; do
  name=${pair%%:*} step=${pair#*:}
  shot=$(echo "$build"/screenshots/demo/*-run1-"$step".png)
  [ -f "$shot" ] || { echo "readme-pictures: no screenshot of $step" >&2; exit 1; }
  # The screen is black around the windows (no window manager): trim to them, shrink what is
  # wider than a README column, and keep 256 colours.
  convert "$shot" -trim +repage -resize '640x>' -strip -colors 256 -define png:compression-level=9 "PNG8:$out/$name.png"
done
ls -l "$out"
