#!/usr/bin/env bash
# Builds the toolkit for 64-bit Windows, static, from Debian's own source package of the version
# installed on this machine (whose tools serve as the host tools), once: later runs find it in
# the cache and return at once. Prints the cache folder on its last line.
#   VEXLOR_WINDOWS_TOOLKIT  the cache folder (default below)
#   --rebuild               build it again even when the cache holds it
# The packages of packages-windows.txt must be there (scripts/windows.sh installs them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/windows-toolkit-path.sh"
source "$root/scripts/debian-source.sh"
rebuild=0
[ "${1:-}" = --rebuild ] && rebuild=1

prefix=$(windows_toolkit_path)
if ((rebuild == 0)) && windows_toolkit_ready; then
  echo "$prefix"
  exit 0
fi

# Source and build tree live beside the cache only while building: about 2.5 GB, dropped after
# the install. A build that failed or was stopped is kept, and the next run carries it on.
work="$prefix.work"
rm -rf "$prefix"
((rebuild == 0)) || rm -rf "$work"

if [ ! -d "$work/src" ]; then
  echo "windows-toolkit: fetching qt6-base $windows_toolkit_version source"
  debian_source qt6-base "$windows_toolkit_version" "$work"
fi

# Core, Gui, Widgets and the Windows platform plugin, everything bundled, nothing else. OpenGL is
# off as a whole (as a feature alone, its dynamic loading would stay on and not compile). Debian's
# repack has no tablet sources, so tablet events are off. Direct2D stays as upstream has it: with
# it off, this version's Windows plugin still refers to the DirectWrite font database.
echo "windows-toolkit: configuring (about a minute)"
cmake -G Ninja -S "$work/src" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DINPUT_opengl=no \
  -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_testlib=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_glib=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
  >"$work/configure.log" 2>&1 || { tail -40 "$work/configure.log"; exit 1; }
echo "windows-toolkit: building (about 45 minutes on 2 cores)"
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }
cmake --install "$work/build" >/dev/null
echo "$windows_toolkit_version" >"$prefix/vexlor-toolkit-version"
rm -rf "$work"
echo "$prefix"
