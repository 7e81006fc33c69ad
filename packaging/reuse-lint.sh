#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Every file of the tree says its copyright and licence (a header line, or .reuse/dep5 for those
# that cannot carry a comment), by SPDX identifiers whose texts are in LICENSES/. Texts no file
# of the tree names are left to the zips' notices, which name them (tests/packaging). Exit 77
# (skip) when reuse is not installed (scripts/packages-test.txt has it).
# Usage: packaging/reuse-lint.sh SOURCE_TREE
set -euo pipefail
command -v reuse >/dev/null || { echo "reuse-lint: reuse is not installed; skipped"; exit 77; }
report=$(cd "$1" && reuse lint) || true
summary=$(sed -n '/^# SUMMARY/,$p' <<<"$report")
fault=0
for kind in 'Bad licenses' 'Deprecated licenses' 'Licenses without file extension' 'Missing licenses' 'Read errors'; do
  value=$(sed -n "s/^\* $kind: *//p" <<<"$summary")
  [ -z "$value" ] || [ "$value" = 0 ] || { echo "reuse-lint: $kind: $value"; fault=1; }
done
for kind in 'Files with copyright information' 'Files with license information'; do
  read -r have _ all < <(sed -n "s/^\* $kind: *//p" <<<"$summary")
  [ -n "$have" ] && [ "$have" = "$all" ] || { echo "reuse-lint: $kind: $have of $all"; fault=1; }
done
if ((fault)); then
  sed -n '/^# MISSING COPYRIGHT/,/^# SUMMARY/p' <<<"$report"
  exit 1
fi
echo "reuse-lint: every file has its copyright and licence; $(sed -n 's/^\* Used licenses: *//p' <<<"$summary")"
