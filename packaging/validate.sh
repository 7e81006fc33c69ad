#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Validates a desktop entry and an AppStream metainfo file, failing on any warning; exit 77
# (skip) when a validator is not installed (scripts/packages-package.txt has them).
# Usage: packaging/validate.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "validate: $tool is not installed; skipped"; exit 77; }
done
# desktop-file-validate fails on errors only, and prints warnings and hints.
report=$(desktop-file-validate "$1" 2>&1) && [ -z "$report" ] || { echo "$report"; exit 1; }
echo "desktop-file-validate $(basename "$1"): no message"
# --no-net: the check must not depend on a network.
appstreamcli validate --strict --pedantic --no-net "$2"
