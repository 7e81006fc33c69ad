#!/usr/bin/env bash
# The Windows executable walked under Wine with a window manager (metacity) as on Linux: two runs,
# the first by mouse (replayed with 是(Y)), the second by keyboard alone (ended with 否(N)), exit
# status 0. The Linux build walks the same steps first, and the client area of each step's window
# is compared pixel for pixel between the two (the progress steps are left out: their fill is a
# matter of timing). Then, under Wine alone: a dialog above its raised owner, and the other
# endings with status 0.
# RW_SCALE 2 walks at 192 dots per inch under Wine and a scale factor of 2 on Linux.
# Usage: wine_walk_test.sh PATH_OF_THE_LINUX_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/../realwindow/lib.sh"
source "$(dirname "$0")/../realwindow/demo_walk.sh"
source "$(dirname "$0")/wine_lib.sh"
rw_need_windows_exe
linux_app=${1:?path of the Linux demo}
factor=${RW_SCALE:-1}
shots=${2:?screenshot folder}/windows-at-${factor}x
rm -rf "$shots"
RW_DEADLINE=40  # Wine's first window takes a few seconds on a busy machine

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

walk() {  # name, command...
  RW_SHOTS=$shots/$1 rw_step=0
  mkdir -p "$RW_SHOTS"
  rw_launch "${@:2}"
  rw_walk_one_run run1 Return
  kb_walk_one_run run2 n space
  rw_wait_exit
  rw_expect_eq "$RW_STATUS" 0 "$1: exit status after 否(N)"
}

RW_SCREEN=$((1280 * factor))x$((1024 * factor))x24
rw_start_x
rw_start_wm
QT_SCALE_FACTOR=$factor walk linux "$linux_app"
rw_use_wine $((96 * factor))
walk wine wine "$VEXLOR_WINDOWS_EXE"

# Under Wine too: a dialog stays above its owner when the owner is raised, and the other endings
# (closing the main window, 取消 and closing the login) end with status 0.
rw_launch wine "$VEXLOR_WINDOWS_EXE"
rw_press "$(rw_wait_window "$RW_LOGIN")" "$RW_LOGIN/登录"
main=$(rw_wait_window "$RW_MAIN")
rw_press "$main" "$RW_MAIN/新建任务"
task=$(rw_wait_window "$RW_TASK")
xdotool windowraise "$main"
xdotool windowactivate "$main" 2>/dev/null || true
rw_settle "$main"
rw_above "$task" "$main" || rw_fail "under Wine the main window covers the new-task dialog"
rw_wait_focus "$task" "the new-task dialog after its owner was raised"
rw_key Escape  # 取消 of the dialog, which has the keyboard again
rw_wait_unmapped "$task" "the new-task dialog after Esc"
rw_close "$main"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "under Wine, exit status after closing the main window"
rw_launch wine "$VEXLOR_WINDOWS_EXE"
rw_press "$(rw_wait_window "$RW_LOGIN")" "$RW_LOGIN/取消"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "under Wine, exit status after 取消 at the login"
rw_launch wine "$VEXLOR_WINDOWS_EXE"
rw_close "$(rw_wait_window "$RW_LOGIN")"
rw_wait_exit
rw_expect_eq "$RW_STATUS" 0 "under Wine, exit status after closing the login"

# Step by step: the same windows, the same size, and how many pixels differ: all of them, and
# those that differ by more than anti-aliasing does (a fifth of a colour channel: the two draw
# glyph edges with slightly different coverage; a missing, moved or other picture or text
# differs by far more).
report=$shots/differences.txt
failed=0
for linux_shot in "$shots"/linux/*.png; do
  step=$(basename "$linux_shot" .png)
  wine_shot=$shots/wine/$step.png
  [ -f "$wine_shot" ] || rw_fail "no Wine screenshot of step $step"
  # A progress step shows the progress window or, when it was quicker than the shot, the window
  # after it: told, never judged.
  judged=1
  case $step in *-import | *-placement | *-export) judged=0 ;; esac
  size_linux=$(identify -format '%wx%h' "$linux_shot") size_wine=$(identify -format '%wx%h' "$wine_shot")
  if [ "$size_linux" != "$size_wine" ]; then
    echo "$step: size $size_wine under Wine, $size_linux on Linux" >>"$report"
    ((judged == 0)) || failed=1
    continue
  fi
  differing=$(compare -metric AE "$linux_shot" "$wine_shot" "$shots/$step-diff.png" 2>&1 >/dev/null || true)
  beyond=$(compare -metric AE -fuzz 20% "$linux_shot" "$wine_shot" null: 2>&1 || true)
  echo "$step: $differing of $size_linux pixels differ, $beyond beyond anti-aliasing" >>"$report"
  ((judged == 0)) || [ "$beyond" = 0 ] || failed=1
done
cat "$report"
((failed == 0)) || rw_fail "the Windows build does not draw as the Linux build (see $shots)"
echo "windows at ${factor}x: two runs walked under Wine, $rw_step steps drawn as on Linux"
