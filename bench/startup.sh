#!/usr/bin/env bash
# Whole-process start-up: from exec to the first window mapped on a real X server, for the demo's
# login and for a bare Qt program with one window and one button, side by side.
# Usage: bench/startup.sh [path to VexlorFBDemo] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
demo=${1:-$root/build/app/VexlorFBDemo}
runs=${2:-9}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

g++ -O2 -fPIC "$root/bench/bare/bare.cpp" -o "$work/bare" $(pkg-config --cflags --libs Qt6Widgets)
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 & xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Milliseconds from start until a viewable window with the title exists.
time_to_window() {
  local title=$1; shift
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 & local pid=$!
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do sleep 0.002; done
  end=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for _ in $(seq "$runs"); do time_to_window bare "$work/bare"; done | median >"$work/bare.ms"
for _ in $(seq "$runs"); do time_to_window 登录 "$demo"; done | median >"$work/demo.ms"
bare=$(cat "$work/bare.ms") demo=$(cat "$work/demo.ms")
echo "first window, median of $runs: bare Qt ${bare} ms, demo login ${demo} ms, ratio $(awk -v d="$demo" -v b="$bare" 'BEGIN{printf "%.2f", d/b}')"
