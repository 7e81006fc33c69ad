#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The page walk of walk_test.sh in Debian's Firefox ESR, skipped where it is not installed
# (scripts/packages-web-test.txt brings it).
# Usage: firefox_walk_test.sh PAGE_FOLDER PATH_OF_THE_LINUX_DEMO SCREENSHOT_FOLDER
command -v "${VEXLOR_FIREFOX:-/usr/bin/firefox-esr}" >/dev/null || { echo "web: skipped: no firefox-esr"; exit 77; }
WEB_ENGINE=firefox exec bash "$(dirname "$0")/walk_test.sh" "$@"
