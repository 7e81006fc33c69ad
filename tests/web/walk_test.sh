#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The demo's web page (the build-web folder of scripts/web.sh) walked in a browser beside the
# Linux build: WEB_ENGINE names it, chromium (the default; Debian's, headless), firefox or webkit
# (firefox_walk_test.sh and webkit_walk_test.sh, each on an X server of its own for each walk:
# Firefox has no WebGL when headless, and WebKitGTK's MiniBrowser is a window). The Linux build
# walks the route first under a window manager, leaving the client area of each step's window;
# then the page, served from 127.0.0.1 alone, is walked along the same route, each walk in a page
# of its own: at a device pixel ratio of 1, a run by mouse (replayed with Return) and one by
# keyboard alone (replayed with y); except in WebKitGTK, a storm of random input from the login,
# after which the route is finished from wherever the storm left the demo (replayed with y); and at
# a ratio of 2, beside the Linux build at a scale factor of 2, a run by mouse ended with n, then the
# page's end-of-demo message and its new start. Each step's window is waited for in the page's
# pixels and compared with the Linux picture (the progress steps are told, never judged; after the
# storm the steps are only found, their focus being the storm's); after each 是 the login must come
# back; the page must answer within 2 s at every look, keep its title, load nothing from
# elsewhere and log no error. The storm's seed is printed; WEB_STORM_SEED sends another.
# In Chromium, then the page as hosts serve it and as users open it wrongly (hosts.mjs), and as a
# guest in another page and under a finger (guest.mjs), each held against the Linux login at 1x.
# Usage: walk_test.sh PAGE_FOLDER PATH_OF_THE_LINUX_DEMO SCREENSHOT_FOLDER
source "$(dirname "$0")/../realwindow/lib.sh"
source "$(dirname "$0")/../realwindow/demo_walk.sh"
source "$(dirname "$0")/../realwindow/step_shots.sh"
source "$(dirname "$0")/page_lib.sh"
page=$(realpath "${1:?page folder}")
linux_app=${2:?path of the Linux demo}
engine=${WEB_ENGINE:-chromium}
shots=${3:?screenshot folder}/web
[ "$engine" = chromium ] || shots+=-$engine
rm -rf "$shots"-at-* "$shots-guest"
browser=${VEXLOR_CHROMIUM:-/usr/bin/chromium}
[ "$engine" != firefox ] || browser=${VEXLOR_FIREFOX:-/usr/bin/firefox-esr}
[ "$engine" != webkit ] || browser=${VEXLOR_WEBKITWEBDRIVER:-WebKitWebDriver}
web_require "$page" "$browser"
rw_guard

# The Linux build's walk at a scale factor, on a screen of 1280x1024 logical pixels with a window
# manager of its own, in a subshell that ends them with it.
linux_walk() {  # factor, picture folder, runs ("mouse" or "mouse,keys")
  (
    RW_TMP=$(mktemp -d) RW_PIDS=()
    RW_LOG=$RW_TMP/windows.log
    trap rw_cleanup EXIT
    RW_SCREEN=$((1280 * $1))x$((1024 * $1))x24 RW_SCALE=$1 RW_SHOTS=$2 rw_step=0
    mkdir -p "$RW_SHOTS"
    rw_start_x
    rw_start_wm
    QT_SCALE_FACTOR=$1 rw_launch "$linux_app"
    rw_walk_one_run run1 Return
    [ "$3" = mouse,keys ] || exit 0
    # The pointer leaves the windows, so that no control under it is hot when the keyboard run
    # begins (a browser tells a page of the pointer only when it moves).
    xdotool mousemove 0 0
    kb_walk_one_run run2 n space
    rw_wait_exit
    rw_expect_eq "$RW_STATUS" 0 "Linux: exit status after 否(N)"
  )
}

# A walk of the page (walk.mjs): Chromium's headless, the others' on an X server of their own,
# large enough for the browser's window around the page's 1280x1024 CSS pixels.
page_walk() {  # ratio, runs, picture folder
  local walk=(node "$walker/walk.mjs" "$page" "$RW_TMP/route.json" "$shots-at-$1x/linux" "$3" "$1" "$2")
  [ "$engine" != chromium ] || { WEB_ENGINE=$engine "${walk[@]}"; return; }
  (
    RW_TMP=$(mktemp -d) RW_PIDS=()
    RW_LOG=$RW_TMP/windows.log
    trap rw_cleanup EXIT
    RW_SCREEN=$((1400 * $1))x$((1200 * $1))x24
    rw_start_x
    WEB_ENGINE=$engine "${walk[@]}"
  )
}

walker=$(web_walker)
route_json >"$RW_TMP/route.json"
failed=0
for walk in "1 mouse,keys" "2 mouse"; do
  read -r factor runs <<<"$walk"
  linux_walk "$factor" "$shots-at-${factor}x/linux" "$runs"
done
# Each walk of the page: ratio, runs (walk.mjs), its picture folder.
# No storm in WebKitGTK: its driver refuses an input while another is under way, and takes about
# a tenth of a second for each pointer input, so one at a time the storm would have half its pace.
walks=("1 mouse,keys page" "1 storm page-after-storm" "2 end page")
[ "$engine" != webkit ] || walks=("1 mouse,keys page" "2 end page")
for walk in "${walks[@]}"; do
  read -r factor runs folder <<<"$walk"
  mkdir -p "$shots-at-${factor}x/$folder"
  echo "--- the page in $engine at a device pixel ratio of $factor: $runs"
  page_walk "$factor" "$runs" "$shots-at-${factor}x/$folder" || failed=1
  [ "$runs" = storm ] || rw_compare_steps "$shots-at-${factor}x/linux" "$shots-at-${factor}x/$folder" "the page" || failed=1
done
if [ "$engine" = chromium ]; then
  echo "--- the page as hosts serve it and opened wrongly; in another page; by touch"
  mkdir -p "$shots-guest"
  node "$walker/hosts.mjs" "$page" "$shots-at-1x/linux" "$shots-guest" || failed=1
  node "$walker/guest.mjs" "$page" "$RW_TMP/route.json" "$shots-at-1x/linux" "$shots-guest" || failed=1
fi
((failed == 0)) || rw_fail "the page was not walked as the Linux build (see $shots-at-1x, $shots-at-2x and $shots-guest)"
storm=", through a storm,"
[ "$engine" != webkit ] || storm=
served=
[ "$engine" != chromium ] || served="; served plain, precompressed and with a wrong type; told rightly from file:// and without its module; a good guest in another page and under a finger"
echo "web: the page walked in $engine by mouse and by keyboard at 1x$storm and by mouse to its end at 2x, every step drawn as on Linux$served"
