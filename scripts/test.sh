#!/usr/bin/env bash
# Sets up, then builds and runs the whole suite twice: the ordinary build (with the real-window
# tests under Xvfb) and the sanitizer build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure --timeout 300 -j "$jobs")

"$root/scripts/setup.sh" "$root/build-asan" -DVEXLOR_SANITIZE=ON -DVEXLOR_BENCH=OFF
(cd "$root/build-asan" && ctest --output-on-failure --timeout 600 -j "$jobs" -LE real-window)
