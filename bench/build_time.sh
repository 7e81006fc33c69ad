#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Time to build the program alone from a fresh clone of REF (default HEAD): configure, then the
# program's target and what it needs, on all cores, with no compiler cache.
# Usage: bench/build_time.sh [REF] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ref=${1:-HEAD}
runs=${2:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((run = 1; run <= runs; run++)); do
  rm -rf "$work/src" "$work/build"
  git clone -q "$root" "$work/src"
  git -C "$work/src" checkout -q "$ref"
  start=$(date +%s.%N)
  CCACHE_DISABLE=1 cmake -S "$work/src" -B "$work/build" -DBUILD_TESTING=OFF >/dev/null
  configured=$(date +%s.%N)
  CCACHE_DISABLE=1 cmake --build "$work/build" --parallel "$(nproc)" --target VexlorFBDemo >/dev/null
  built=$(date +%s.%N)
  awk -v s="$start" -v c="$configured" -v b="$built" -v r="$run" \
    'BEGIN {printf "run %d: configure %.1f s, build %.1f s, in all %.1f s\n", r, c - s, b - c, b - s}'
done
