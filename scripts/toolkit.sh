#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Builds the toolkit for another platform, static, from Debian's own source package of the version
# installed on this machine (whose tools serve as the host tools), once: later runs find it in
# the cache and return at once. Prints the cache folder on its last line.
# Usage: scripts/toolkit.sh windows|web [--rebuild]
#   windows  64-bit Windows (packages-windows.txt must be installed; scripts/windows.sh does it)
#   web      the browser, WebAssembly (packages-web.txt; scripts/web.sh does it)
#   --rebuild  build it again even when the cache holds it
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/toolkit-cache.sh"
source "$root/scripts/debian-source.sh"
target=${1:?windows or web}
rebuild=0
[ "${2:-}" = --rebuild ] && rebuild=1

prefix=$(toolkit_path "$target")
if ((rebuild == 0)) && toolkit_ready "$target"; then
  echo "$prefix"
  exit 0
fi

# Source and build tree live beside the cache only while building: about 2.5 GB, dropped after
# the install. A build that failed or was stopped is kept, and the next run carries it on.
work="$prefix.work"
rm -rf "$prefix"
((rebuild == 0)) || rm -rf "$work"

if [ ! -d "$work/src" ]; then
  echo "toolkit: fetching qt6-base $toolkit_version source"
  debian_source qt6-base "$toolkit_version" "$work" "$work/package"
  # The target's own mends of this release, each file saying what it mends and why.
  while read -r patch; do
    [ -n "$patch" ] || continue
    echo "toolkit: applying $(basename "$patch")"
    patch -d "$work/src" -p1 --forward --quiet <"$patch" || { rm -rf "$work/src"; exit 1; }
  done < <(toolkit_patches "$target")
fi

mapfile -t options < <(toolkit_configure_options "$target")
# The web platform's compiler comes from a folder laid out as emscripten's own SDK.
[ "$target" != web ] || { source "$root/scripts/emscripten-env.sh"; emscripten_env "$work/emsdk"; }
printf '%s\n' "${options[@]}" >"$work/configure-options.txt"  # passed on with the source (toolkit-source.sh)

echo "toolkit: configuring for $target (one to ten minutes)"
cmake -G Ninja -S "$work/src" -B "$work/build" "${options[@]}" >"$work/configure.log" 2>&1 ||
  { tail -40 "$work/configure.log"; exit 1; }
echo "toolkit: building for $target (20 to 45 minutes on 2 cores)"
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }
cmake --install "$work/build" >/dev/null
"$root/scripts/toolkit-source.sh" "$target" "$work" >/dev/null
echo "$toolkit_version" >"$prefix/vexlor-toolkit-version"
rm -rf "$work"
echo "$prefix"
