#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The web page's load, as figures (never pass/fail):
# 1. what a browser downloads: each file the page loads and the total, raw and as the
#    precompressed .gz and .br beside it (gzip -9, brotli -q 11) that a host sends, beside the
#    goals (with brotli at most 6 MB at a device pixel ratio of 1, where the page leaves out the
#    @2x pictures, and 7.5 MB at 2; MB = 10^6 bytes);
# 2. the time from the start of navigation to the first paint of the login (and, on the way, to
#    the last byte of the page's files and to the page showing its canvas, once the module is
#    compiled) in Debian's Chromium, headless with a fresh profile and its cache off,
#    the page served from 127.0.0.1 with its .br files (tests/web/serve.mjs), at a device pixel
#    ratio of 1, over the loopback or over a link of WEB_LOAD_LINK ("20,40": 20 Mbit/s each way
#    and 40 ms of latency, as the browser's network emulation makes it), beside a bare Qt
#    Widgets window (bench/bare) built for the
#    web with the same toolkit and served with the same page (the toolkit shows that plain
#    window over the whole canvas): cold loads, the two taking turns so that a change in the
#    machine's load falls on both alike, medians and the ratio (the goals: the demo at most 1.15
#    times the bare one, and 1.1 over a link of 20 Mbit/s and 40 ms).
# First paint is read from the browser's own frames (bench/web/first_paint.mjs): the first frame
# equal to the one the page settles on, so the same rule finds the login and the bare window.
# The bare window's web build and the node modules live in WORK_FOLDER, outside the tree, kept
# between runs (the first run links the bare window: about five minutes).
# Usage: bench/web_load.sh PAGE_FOLDER WORK_FOLDER [runs]
#   e.g. bash scripts/web.sh && bench/web_load.sh build-web /tmp/web-load
#        WEB_LOAD_LINK=20,40 bench/web_load.sh build-web /tmp/web-load
#   PAGE_FOLDER  the page scripts/web.sh makes (build-web)
#   runs         loads of each page, 7 by default
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
page=$(cd "${1:?page folder (scripts/web.sh makes build-web)}" && pwd)
mkdir -p "${2:?work folder, outside the tree}"
work_dir=$(cd "$2" && pwd)
runs=${3:-7}
program=VexlorFBDemo
[ -f "$page/index.html" ] && compgen -G "$page/$program-*.wasm" >/dev/null || { echo "web_load: no page in $page (run scripts/web.sh)" >&2; exit 1; }

"$root/scripts/install-packages.sh" run web web-test
source "$root/scripts/toolkit-cache.sh"
toolkit_ready web || { echo "web_load: the toolkit for the web is not built (run scripts/web.sh)" >&2; exit 1; }
toolkit=$(toolkit_path web)
tmp=$(mktemp -d)
servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true; rm -rf "$tmp"' EXIT

mb() { awk -v b="$1" 'BEGIN{printf "%.3f", b / 1e6}'; }

# A file's size as sent: its precompressed copy where the folder has one (none where it would not
# be smaller), else the file itself.
sent() { [ -f "$1$2" ] && stat -c %s "$1$2" || stat -c %s "$1"; }
echo "download of $page (MB):"
printf '  %-32s %9s %9s %9s\n' file raw gzip brotli
total_raw=0 total_gzip=0 total_brotli=0
for file in index.html icon.png $(cd "$page" && compgen -G "qtloader-*.js" && compgen -G "$program-*.js" && compgen -G "$program-*.wasm"); do
  raw=$(stat -c %s "$page/$file") gzip=$(sent "$page/$file" .gz) brotli=$(sent "$page/$file" .br)
  printf '  %-32s %9s %9s %9s\n' "$file" "$(mb "$raw")" "$(mb "$gzip")" "$(mb "$brotli")"
  total_raw=$((total_raw + raw)) total_gzip=$((total_gzip + gzip)) total_brotli=$((total_brotli + brotli))
done
printf '  %-32s %9s %9s %9s\n' "total at a pixel ratio of 1" "$(mb $total_raw)" "$(mb $total_gzip)" "$(mb $total_brotli)"
printf '  %-32s %9s %9s %9s\n' "goal" "" "" "<= 6.0"
# Above a ratio of 1 the page fetches the @2x pictures too.
for file in $(cd "$page" && compgen -G "double-pictures-*.rcc"); do
  raw=$(stat -c %s "$page/$file") gzip=$(sent "$page/$file" .gz) brotli=$(sent "$page/$file" .br)
  printf '  %-32s %9s %9s %9s\n' "$file" "$(mb "$raw")" "$(mb "$gzip")" "$(mb "$brotli")"
  total_raw=$((total_raw + raw)) total_gzip=$((total_gzip + gzip)) total_brotli=$((total_brotli + brotli))
  printf '  %-32s %9s %9s %9s\n' "total at a pixel ratio of 2" "$(mb $total_raw)" "$(mb $total_gzip)" "$(mb $total_brotli)"
  printf '  %-32s %9s %9s %9s\n' "goal" "" "" "<= 7.5"
done

# The yardstick, built once into the work folder; later runs find it up to date.
bare="$work_dir/bare-web"
source "$root/scripts/emscripten-env.sh"
emscripten_env "$bare/emsdk"
"$toolkit/bin/qt-cmake" -G Ninja -S "$root/bench/bare" -B "$bare" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/wasm32-emscripten.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
nice -n 10 cmake --build "$bare" >"$tmp/bare-build.log" || { cat "$tmp/bare-build.log" >&2; exit 1; }

# The watcher and its node modules, installed from the lock file once.
watcher="$work_dir/web"
mkdir -p "$watcher"
cp "$root/bench/web/first_paint.mjs" "$root/bench/web/package.json" "$root/bench/web/package-lock.json" "$watcher/"
if ! cmp -s "$root/bench/web/package-lock.json" "$watcher/node_modules/.installed-from.json"; then
  (cd "$watcher" && npm ci --no-audit --no-fund >"$tmp/npm.log" 2>&1) || { cat "$tmp/npm.log" >&2; exit 1; }
  cp "$root/bench/web/package-lock.json" "$watcher/node_modules/.installed-from.json"
fi

# Each folder served as a host serves it, with its precompressed files, from 127.0.0.1 on a port
# the system picks.
cp "$root/tests/web/serve.mjs" "$watcher/"
serve() {  # folder, name of the file that gets the origin
  node "$watcher/serve.mjs" "$1" precompressed >"$tmp/$2.origin" 2>"$tmp/$2.log" &
  servers+=($!)
  for _ in $(seq 100); do
    [ -s "$tmp/$2.origin" ] && break
    sleep 0.05
  done
  [ -s "$tmp/$2.origin" ] || { cat "$tmp/$2.log" >&2; exit 1; }
}
serve "$page" demo
serve "$bare/page" bare
load() {  # name
  node "$watcher/first_paint.mjs" "$(cat "$tmp/$1.origin")/index.html" "$work_dir/first-paint-$1.png"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The machine may be shared: its load is part of the figure.
echo "load before the loads: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ -n "${WEB_LOAD_LINK:-}" ]; then
  echo "link: ${WEB_LOAD_LINK%,*} Mbit/s each way and ${WEB_LOAD_LINK#*,} ms, as the browser emulates it"
  ratio_goal=1.10
else
  echo "link: the loopback"
  ratio_goal=1.15
fi
# One load of each first, not counted: the files are then in the system's cache for both alike.
load bare >/dev/null
load demo >/dev/null
for _ in $(seq "$runs"); do
  load bare >>"$tmp/bare"
  load demo >>"$tmp/demo"
done
echo "load after the loads:  $(cut -d' ' -f1-3 /proc/loadavg)"
field() { cut -d' ' -f"$2" "$tmp/$1"; }  # name, 1 (files in), 2 (canvas shown) or 3 (first painted)
bp=$(field bare 3 | median) dp=$(field demo 3 | median)
echo "first paint, median of $runs cold loads (ms from the start of navigation):"
for name in bare demo; do
  [ $name = bare ] && what="bare Qt window:" || what="demo login:"
  printf '  %-16s files in %s, canvas shown %s, first painted %s   (each: %s)\n' "$what" "$(field $name 1 | median)" \
    "$(field $name 2 | median)" "$(field $name 3 | median)" "$(field $name 3 | paste -sd' ')"
done
echo "  ratio demo/bare to first paint: $(awk -v d="$dp" -v b="$bp" 'BEGIN{printf "%.2f", d/b}')   (goal: at most $ratio_goal)"
echo "  frames taken as first paint: $work_dir/first-paint-bare.png, $work_dir/first-paint-demo.png"
