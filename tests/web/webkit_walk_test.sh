#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The page walk of walk_test.sh in Debian's WebKitGTK (MiniBrowser through WebKitWebDriver),
# skipped where webkit2gtk-driver is not installed (scripts/packages-web-test.txt brings it).
# Usage: webkit_walk_test.sh PAGE_FOLDER PATH_OF_THE_LINUX_DEMO SCREENSHOT_FOLDER
command -v "${VEXLOR_WEBKITWEBDRIVER:-WebKitWebDriver}" >/dev/null || { echo "web: skipped: no WebKitWebDriver"; exit 77; }
WEB_ENGINE=webkit exec bash "$(dirname "$0")/walk_test.sh" "$@"
