#!/usr/bin/env bash
# Sets up, then builds and runs the whole suite: headless tests and the real-window tests under
# Xvfb. VEXLOR_SANITIZE=1 runs it again in a sanitizer build (not yet part of CI).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure --timeout 300 -j "$jobs")

if [ "${VEXLOR_SANITIZE:-0}" = 1 ]; then
  "$root/scripts/setup.sh" "$root/build-asan" -DVEXLOR_SANITIZE=ON -DVEXLOR_BENCH=OFF
  (cd "$root/build-asan" && ctest --output-on-failure --timeout 600 -j "$jobs" -LE real-window)
fi
