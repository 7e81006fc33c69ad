#!/usr/bin/env bash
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
  debian_source qt6-base "$toolkit_version" "$work"
  # The target's own mends of this release, each file saying what it mends and why.
  while read -r patch; do
    [ -n "$patch" ] || continue
    echo "toolkit: applying $(basename "$patch")"
    patch -d "$work/src" -p1 --forward --quiet <"$patch" || { rm -rf "$work/src"; exit 1; }
  done < <(toolkit_patches "$target")
fi

# Core, Gui, Widgets and the platform's plugin, everything bundled, nothing else. Debian's repack
# has no tablet sources, so tablet events are off.
options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_testlib=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_glib=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF)
case $target in
  # OpenGL is off as a whole (as a feature alone, its dynamic loading would stay on and not
  # compile). Direct2D stays as upstream has it: with it off, this version's Windows plugin still
  # refers to the DirectWrite font database.
  windows) options+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
    -DFEATURE_static_runtime=ON -DINPUT_opengl=no) ;;
  # The web platform draws windows through WebGL, so OpenGL stays. Asyncify lets a modal window
  # run its own event loop inside the browser's.
  web) source "$root/scripts/emscripten-env.sh"
    emscripten_env "$work/emsdk"
    options+=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/wasm32-emscripten.cmake"
      -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1) ;;
  *) echo "toolkit: no target $target" >&2; exit 2 ;;
esac

echo "toolkit: configuring for $target (one to ten minutes)"
cmake -G Ninja -S "$work/src" -B "$work/build" "${options[@]}" >"$work/configure.log" 2>&1 ||
  { tail -40 "$work/configure.log"; exit 1; }
echo "toolkit: building for $target (20 to 45 minutes on 2 cores)"
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }
cmake --install "$work/build" >/dev/null
echo "$toolkit_version" >"$prefix/vexlor-toolkit-version"
rm -rf "$work"
echo "$prefix"
