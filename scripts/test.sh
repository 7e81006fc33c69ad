#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Installs what the suite needs, then builds and runs the whole suite twice: the ordinary build
# (with the real-window tests under Xvfb, the Windows executable's tests under Wine and the web
# page's in a browser, and the licences and relinking material of their zips) and the sanitizer
# build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/install-packages.sh" run test

# The Windows executable is built and tested when the toolkit's Windows build is in its cache;
# making that takes most of an hour, so the suite never does it itself. Its tests are registered
# with the path of the executable this run built, and left out otherwise: an executable left on
# disk by an earlier run is never what they test.
source "$root/scripts/toolkit-cache.sh"
windows_exe= windows_zip=
if toolkit_ready windows; then
  windows_log=$(mktemp)
  "$root/scripts/windows.sh" >"$windows_log" 2>&1 || { cat "$windows_log"; exit 1; }
  tail -n 2 "$windows_log"
  windows_exe=$(tail -n 2 "$windows_log" | head -n 1)  # it ends by naming the executable, then the zip
  windows_zip=$(tail -n 1 "$windows_log")
  rm -f "$windows_log"
  [ -f "$windows_exe" ] || { echo "windows: scripts/windows.sh named no executable"; exit 1; }
  [ -f "$windows_zip" ] || { echo "windows: scripts/windows.sh named no zip"; exit 1; }
else
  echo "windows: skipped: run scripts/windows.sh first"
fi
# The same for the web page, with the toolkit's browser build.
web_page= web_zip=
if toolkit_ready web; then
  web_log=$(mktemp)
  "$root/scripts/web.sh" >"$web_log" 2>&1 || { cat "$web_log"; exit 1; }
  tail -n 2 "$web_log"
  web_page=$(tail -n 2 "$web_log" | head -n 1)  # it ends by naming the page's folder, then the zip
  web_zip=$(tail -n 1 "$web_log")
  rm -f "$web_log"
  [ -f "$web_page/index.html" ] || { echo "web: scripts/web.sh named no page"; exit 1; }
  [ -f "$web_zip" ] || { echo "web: scripts/web.sh named no zip"; exit 1; }
else
  echo "web: skipped: run scripts/web.sh first"
fi

"$root/scripts/setup.sh" "$root/build" -DBUILD_TESTING=ON -DVEXLOR_BENCH=ON -DVEXLOR_ASSET_TOOLS=ON \
  -DVEXLOR_WINDOWS_EXE="$windows_exe" -DVEXLOR_WEB_PAGE="$web_page" \
  -DVEXLOR_WINDOWS_ZIP="$windows_zip" -DVEXLOR_WEB_ZIP="$web_zip"

# The ordinary tests mostly wait on windows and timers: the sanitizer build compiles meanwhile,
# at the lowest priority, so that the tests still get the processor whenever they want it.
asan_log=$(mktemp)
trap 'rm -f "$asan_log"' EXIT
nice -n 19 "$root/scripts/setup.sh" "$root/build-asan" -DBUILD_TESTING=ON -DVEXLOR_SANITIZE=ON -DVEXLOR_BENCH=OFF \
  -DVEXLOR_ASSET_TOOLS=OFF >"$asan_log" 2>&1 &
asan_build=$!
tested=0
(cd "$root/build" && ctest --output-on-failure --timeout 300 -j "$jobs") || tested=$?
# The tests that wait on windows are done: the sanitizer build gets its full share again (at the
# lowest priority it would all but stop while another job keeps the processors busy). Raising a
# priority takes root; otherwise it carries on as it is.
renice_tree() {  # pid
  renice -n 0 -p "$1" >/dev/null 2>&1 || true
  local child
  for child in $(ps -o pid= --ppid "$1"); do renice_tree "$child"; done
}
renice_tree "$asan_build"
built=0
wait "$asan_build" || built=$?
cat "$asan_log"
((tested == 0)) || exit "$tested"
((built == 0)) || exit "$built"

(cd "$root/build-asan" && ctest --output-on-failure --timeout 600 -j "$jobs" -LE real-window)
