# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Where the toolkit's cross builds are cached, outside the tree: sourced by the scripts that build
# them, build with them and test with them. TARGET is windows or web; the cache folder is named
# after the installed toolkit's version, whose tools serve as the host tools, and after the
# target's patches (scripts/toolkit-patches/TARGET/), so that a changed patch builds anew.
#   VEXLOR_WINDOWS_TOOLKIT, VEXLOR_WEB_TOOLKIT  another cache folder
toolkit_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
toolkit_patches_root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/toolkit-patches

toolkit_patches() {  # target: its patches, in the order they apply
  compgen -G "$toolkit_patches_root/$1/*.patch" | sort || true
}

# "-p" and the first 8 hex digits of the patches' hash, or nothing for a target without patches.
toolkit_patch_level() {  # target
  local patches
  mapfile -t patches < <(toolkit_patches "$1")
  ((${#patches[@]})) || return 0
  printf -- '-p%s' "$(cat "${patches[@]}" | sha256sum | cut -c1-8)"
}

toolkit_path() {  # target
  local own suffix
  case $1 in
    windows) own=${VEXLOR_WINDOWS_TOOLKIT:-} suffix=windows-x86_64 ;;
    web) own=${VEXLOR_WEB_TOOLKIT:-} suffix=wasm32 ;;
    *) echo "toolkit-cache: no target $1" >&2; return 2 ;;
  esac
  echo "${own:-/var/cache/vexlorfbdemo/qt6-base-${toolkit_version:-none}-$suffix$(toolkit_patch_level "$1")}"
}

# True when the cache holds a finished build for the installed toolkit version.
toolkit_ready() {  # target
  local stamp
  stamp="$(toolkit_path "$1")/vexlor-toolkit-version"
  [ -n "$toolkit_version" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$toolkit_version" ]
}

# A build folder configured against another toolkit keeps that toolkit's paths in its CMake cache
# and would go on linking it: such a folder starts afresh. The folder remembers its toolkit.
toolkit_build_folder() {  # build folder, toolkit folder
  local stamp="$1/vexlor-toolkit"
  if [ -d "$1" ] && [ "$(cat "$stamp" 2>/dev/null)" != "$2" ]; then rm -rf "$1"; fi
  mkdir -p "$1"
  echo "$2" >"$stamp"
}

# The toolkit's configure options for a target, one a line: what scripts/toolkit.sh builds it
# with, and what is passed on with its source.
toolkit_configure_options() {  # target
  local tree prefix
  tree=$(cd "$toolkit_patches_root/../.." && pwd)
  prefix=$(toolkit_path "$1") || return
  # Core, Gui, Widgets and the platform's plugin, everything bundled, nothing else. Debian's
  # repack has no tablet sources, so tablet events are off.
  printf '%s\n' -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_testlib=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_glib=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  case $1 in
    # OpenGL is off as a whole (as a feature alone, its dynamic loading would stay on and not
    # compile). Direct2D stays as upstream has it: with it off, this version's Windows plugin
    # still refers to the DirectWrite font database.
    windows) printf '%s\n' -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/mingw-w64-x86_64.cmake" \
      -DFEATURE_static_runtime=ON -DINPUT_opengl=no ;;
    # The web platform draws windows through WebGL, so OpenGL stays. Asyncify lets a modal
    # window run its own event loop inside the browser's.
    web) printf '%s\n' -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/wasm32-emscripten.cmake" \
      -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1 ;;
  esac
}

# What is passed on with the toolkit's cross build, kept inside its cache (scripts/toolkit-source.sh).
toolkit_source_path() {  # target
  local prefix
  prefix=$(toolkit_path "$1") || return
  echo "$prefix/vexlor-source"
}
