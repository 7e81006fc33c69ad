#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The web page's memory, as figures (never pass/fail), in Debian's Chromium, headless, at a device
# pixel ratio of 2, the page served from 127.0.0.1 (bench/web/memory.mjs walks it):
# 1. the module's memory (the byte length of the program's WebAssembly.Memory) after the login
#    and after each replay (a whole run, the last box answered with 是(Y)), with the renderer's
#    resident memory and the JavaScript heap beside it;
# 2. over restarts (a whole run ended with 否(N), then the page's 重新开始), after forced garbage
#    collections: the WebAssembly.Memory objects still alive, the realms (the page's and its
#    frames') still alive, the renderer's resident memory, the JavaScript heap, and the renderer's
#    event listeners, DOM nodes, documents and frames. Once the old run is let go of, each restart
#    leaves one Memory and about the figures of the one before.
# The node modules live in WORK_FOLDER, outside the tree, kept between runs (with those of
# bench/web_load.sh, from the same lock file), and so do the pictures of the page at the login,
# after the last replay, at the end of the demo and after the last restart (memory-shots/).
# Usage: bench/web_memory.sh PAGE_FOLDER WORK_FOLDER [replays] [restarts]
#   e.g. bash scripts/web.sh && bench/web_memory.sh build-web /tmp/web-memory
#   PAGE_FOLDER  the page scripts/web.sh makes (build-web)
#   replays, restarts  10 each by default
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
page=$(cd "${1:?page folder (scripts/web.sh makes build-web)}" && pwd)
mkdir -p "${2:?work folder, outside the tree}"
work_dir=$(cd "$2" && pwd)
replays=${3:-10}
restarts=${4:-10}
program=VexlorFBDemo
module=$(compgen -G "$page/$program-*.wasm" | head -1) || true
[ -f "$page/index.html" ] && [ -n "$module" ] || { echo "web_memory: no page in $page (run scripts/web.sh)" >&2; exit 1; }

"$root/scripts/install-packages.sh" web-test
tmp=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null || true; rm -rf "$tmp"' EXIT

# The walker and its node modules, installed from the lock file once.
walker="$work_dir/web"
mkdir -p "$walker"
cp "$root/bench/web/memory.mjs" "$root/bench/web/package.json" "$root/bench/web/package-lock.json" "$walker/"
if ! cmp -s "$root/bench/web/package-lock.json" "$walker/node_modules/.installed-from.json"; then
  (cd "$walker" && npm ci --no-audit --no-fund >"$tmp/npm.log" 2>&1) || { cat "$tmp/npm.log" >&2; exit 1; }
  cp "$root/bench/web/package-lock.json" "$walker/node_modules/.installed-from.json"
fi

# The page served as it is, from 127.0.0.1 on a port the system picks.
/usr/bin/python3 -u -m http.server --bind 127.0.0.1 --directory "$page" 0 >"$tmp/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
  grep -q '^Serving HTTP' "$tmp/server.log" && break
  sleep 0.05
done
origin=$(sed -n 's/^Serving HTTP on \([0-9.]*\) port \([0-9]*\).*/http:\/\/\1:\2/p' "$tmp/server.log")
[ -n "$origin" ] || { cat "$tmp/server.log" >&2; exit 1; }

shots="$work_dir/memory-shots"
rm -rf "$shots"
mkdir -p "$shots"
# The machine may be shared: its load is part of the figures.
echo "page: $page ($(basename "$module") of $(date -r "$module" '+%F %T'))"
echo "load before the walk: $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
node "$walker/memory.mjs" "$origin/index.html" "$replays" "$restarts" "$shots" || status=$?
echo "load after the walk:  $(cut -d' ' -f1-3 /proc/loadavg)"
echo "pictures of the page: $shots"
exit $status
