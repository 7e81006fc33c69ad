#!/usr/bin/env bash
# Installs what the suite needs, then builds and runs the whole suite twice: the ordinary build
# (with the real-window tests under Xvfb) and the sanitizer build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-packages.sh" run test

"$root/scripts/setup.sh" "$root/build" -DBUILD_TESTING=ON -DVEXLOR_BENCH=ON -DVEXLOR_ASSET_TOOLS=ON
(cd "$root/build" && ctest --output-on-failure --timeout 300 -j "$jobs")

"$root/scripts/setup.sh" "$root/build-asan" -DBUILD_TESTING=ON -DVEXLOR_SANITIZE=ON -DVEXLOR_BENCH=OFF -DVEXLOR_ASSET_TOOLS=OFF
(cd "$root/build-asan" && ctest --output-on-failure --timeout 600 -j "$jobs" -LE real-window)
