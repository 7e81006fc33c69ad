# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Another build's walk held against the Linux build's, step by step (sourced after demo_walk.sh):
# the Linux walk under a window manager leaves a picture of each step's client area, and the
# other build's pictures of the same steps, by the same names, are compared with them.

# The client area of the window that has the keyboard, once it has settled: shot again after
# each round trip through the window manager and the program until two shots agree (a program
# paints when it has nothing else to do). A progress window may go meanwhile; the shot is then of
# the window after it. (Given a window that has gone, import would wait for a click instead.)
rw_step_shot() {
  local shot shown i
  rw_step=$((rw_step + 1))
  shot=$RW_SHOTS/$(printf '%02d' "$rw_step")-$1.png
  rm -f "$shot"
  for ((i = 0; i < 10; i++)); do
    shown=$(rw_last active)
    rw_is_viewable "$shown" && rw_settled "$shown" || continue
    timeout 10 import -window "$shown" "$RW_TMP/shot.png" 2>/dev/null || continue
    [ -f "$shot" ] && [ "$(compare -metric AE "$shot" "$RW_TMP/shot.png" null: 2>&1)" = 0 ] && return 0
    mv "$RW_TMP/shot.png" "$shot"
  done
  [ -f "$shot" ] || rw_fail "no window has the keyboard at step $rw_step ($1)"
}

# Step by step: the same windows, the same size, and how many pixels differ: all of them, and
# those that differ by more than anti-aliasing does (a fifth of a colour channel: two renderers
# draw glyph edges with slightly different coverage; a missing, moved or other picture or text
# differs by far more). Written to differences.txt beside the two folders; fails when a judged
# step differs.
rw_compare_steps() {  # folder of the Linux build's pictures, the other build's, its name
  local linux_shot step other_shot judged size_linux size_other differing beyond failed=0
  local report=$1/../differences.txt
  : >"$report"
  for linux_shot in "$1"/*.png; do
    step=$(basename "$linux_shot" .png)
    other_shot=$2/$step.png
    # A progress step shows the progress window or, when it was quicker than the shot, the window
    # after it: told, never judged.
    judged=1
    case $step in *-import | *-placement | *-export) judged=0 ;; esac
    if [ ! -f "$other_shot" ]; then
      echo "$step: no picture under $3" >>"$report"
      ((judged == 0)) || failed=1
      continue
    fi
    size_linux=$(identify -format '%wx%h' "$linux_shot") size_other=$(identify -format '%wx%h' "$other_shot")
    if [ "$size_linux" != "$size_other" ]; then
      echo "$step: size $size_other under $3, $size_linux on Linux" >>"$report"
      ((judged == 0)) || failed=1
      continue
    fi
    differing=$(compare -metric AE "$linux_shot" "$other_shot" "$1/../$step-diff.png" 2>&1 >/dev/null || true)
    beyond=$(compare -metric AE -fuzz 20% "$linux_shot" "$other_shot" null: 2>&1 || true)
    echo "$step: $differing of $size_linux pixels differ, $beyond beyond anti-aliasing" >>"$report"
    ((judged == 0)) || [ "$beyond" = 0 ] || failed=1
  done
  cat "$report"
  ((failed == 0))
}
