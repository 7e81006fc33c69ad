#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The demo's web page on the screens people have, in Debian's Chromium (viewport.mjs): 1920x969,
# 1366x657, 1280x577 and 1024x640 at a device pixel ratio of 1, a tablet of 768x1024 at 2, a
# phone of 844x390 and of 390x844 at 3, a frame of 800x500 on another page, and a window of
# 1920x969 made 1280x577 while the preview is up. At each a run by mouse, then one by touch and
# one by keyboard, every step's live control inside what the user sees and pressed there (on the upright phone,
# where the windows are too wide even at the smallest scale, after panning the page by the wheel
# or by a finger where no window is).
# The page's look at the main window and at the preview goes to SCREENSHOT_FOLDER/web-screens.
# Usage: viewport_test.sh PAGE_FOLDER PATH_OF_THE_LINUX_DEMO SCREENSHOT_FOLDER (the demo unused)
source "$(dirname "$0")/../realwindow/lib.sh"
source "$(dirname "$0")/../realwindow/route.sh"
source "$(dirname "$0")/page_lib.sh"
page=$(realpath "${1:?page folder}")
shots=${3:?screenshot folder}/web-screens
web_require "$page"
rw_guard
rm -rf "$shots" && mkdir -p "$shots"
walker=$(web_walker)
route_json >"$RW_TMP/route.json"
node "$walker/viewport.mjs" "$page" "$RW_TMP/route.json" "$shots" || rw_fail "a screen of the table could not walk the page (see $shots)"
echo "web: a run by mouse, one by touch and one by keyboard on every screen of the table, every live control in sight"
