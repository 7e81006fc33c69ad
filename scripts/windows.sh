#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Makes the demo for 64-bit Windows: build-windows/VexlorFBDemo.exe, one file that needs nothing
# but Windows, the zip beside it, and the source zip beside that (to relink). The first run builds the toolkit for Windows into a cache
# outside the tree (scripts/toolkit.sh windows, about 40 minutes on 2 cores); later runs reuse it
# and take a few minutes. The Linux build folders are left alone.
#   --rebuild-toolkit   build the toolkit again even when the cache holds it
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolkit_args=(windows)
[ "${1:-}" = --rebuild-toolkit ] && toolkit_args+=(--rebuild)

"$root/scripts/install-packages.sh" run windows windows-test
source "$root/scripts/toolkit-cache.sh"  # read once the toolkit is installed: its version names the cache
"$root/scripts/toolkit.sh" "${toolkit_args[@]}" >/dev/null
toolkit=$(toolkit_path windows)
"$root/scripts/toolkit-source.sh" windows >/dev/null  # its source and attribution files, for the notice

build="$root/build-windows"
toolkit_build_folder "$build" "$toolkit"
cmake -G Ninja -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DVEXLOR_WINDOWS_TOOLKIT="$toolkit" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G ZIP >/dev/null)
cmake --build "$build" --target source_zip >/dev/null  # beside the zip: the relinking material its notice names
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
echo "$build/VexlorFBDemo.exe"
echo "$build/VexlorFBDemo-$version-windows-x86_64.zip"
