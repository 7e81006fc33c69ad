#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The demo's web page as a screen reader has it, in Debian's Chromium (a11y.mjs): at each step of
# the route the step's window and its live control in the browser's accessibility tree, a whole
# run pressed through that tree alone, and the live region's words for the progress windows and
# the message boxes.
# Usage: a11y_test.sh PAGE_FOLDER PATH_OF_THE_LINUX_DEMO SCREENSHOT_FOLDER (the last two unused)
source "$(dirname "$0")/../realwindow/lib.sh"
source "$(dirname "$0")/../realwindow/route.sh"
source "$(dirname "$0")/page_lib.sh"
page=$(realpath "${1:?page folder}")
web_require "$page"
rw_guard
walker=$(web_walker)
route_json >"$RW_TMP/route.json"
node "$walker/a11y.mjs" "$page" "$RW_TMP/route.json" || rw_fail "the page is not read and pressed as a screen reader needs"
echo "web: every step of a run read and pressed through the page's accessibility tree"
