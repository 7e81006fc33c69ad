#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Makes the demo as a web page: build-web/, a folder for any static web server (the page, the
# toolkit's loader, the program's script and module, the licences), and the zip of it. The first
# run builds the toolkit for the browser into a cache outside the tree (scripts/toolkit.sh web,
# about 20 minutes on 2 cores); later runs reuse it and take a few minutes. The program's build
# tree is build-web-cmake/; the Linux and Windows build folders are left alone.
#   --rebuild-toolkit   build the toolkit again even when the cache holds it
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolkit_args=(web)
[ "${1:-}" = --rebuild-toolkit ] && toolkit_args+=(--rebuild)

"$root/scripts/install-packages.sh" run web web-test
source "$root/scripts/toolkit-cache.sh"  # read once the toolkit is installed: its version names the cache
"$root/scripts/toolkit.sh" "${toolkit_args[@]}" >/dev/null
toolkit=$(toolkit_path web)
"$root/scripts/toolkit-source.sh" web >/dev/null  # its source and attribution files, for the notice

build="$root/build-web-cmake"
page="$root/build-web"
toolkit_build_folder "$build" "$toolkit"
source "$root/scripts/emscripten-env.sh"
emscripten_env "$build/emsdk"
"$toolkit/bin/qt-cmake" -G Ninja -S "$root" -B "$build" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/wasm32-emscripten.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
rm -rf "$page"
cmake --install "$build" --prefix "$page" >/dev/null
(cd "$build" && cpack -G ZIP >/dev/null)
cmake --build "$build" --target source_zip >/dev/null  # beside the zip: the relinking material its notice names
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
echo "$page"
echo "$build/VexlorFBDemo-$version-web.zip"
