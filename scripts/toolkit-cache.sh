# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Where the toolkit's cross builds are cached, outside the tree: sourced by the scripts that build
# them, build with them and test with them. TARGET is windows or web; the cache folder is named
# after the installed toolkit's version, whose tools serve as the host tools, and after the
# target's patches (scripts/toolkit-patches/TARGET/) and what it leaves out, so that a changed
# patch or feature list builds anew.
#   VEXLOR_WINDOWS_TOOLKIT, VEXLOR_WEB_TOOLKIT  another cache folder
toolkit_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
toolkit_patches_root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/toolkit-patches

toolkit_patches() {  # target: its patches, in the order they apply
  compgen -G "$toolkit_patches_root/$1/*.patch" | sort || true
}

# The features a target's build leaves out beyond the common ones, one option a line: on the web,
# every byte of the toolkit is downloaded on each first visit, and what is built in is linked
# (widget kinds reach one another through the style, the style sheets and accessibility). The
# program makes plain widgets, line edits, push buttons, menus, dialogs and message boxes, and
# reads PNG and ICO pictures; none of the parts below.
toolkit_left_out() {  # target
  [ "$1" = web ] || return 0
  # Item views and all that is built on them: lists, trees, tables, combo boxes, completers, the
  # file, font and input dialogs, the calendar and the date and time edits. (The file system
  # model stays: this release's Gui module header includes it whatever is chosen.)
  printf '%s\n' -DFEATURE_itemviews=OFF -DFEATURE_standarditemmodel=OFF
  # Other widgets and frameworks the program never makes. (The main window, its tool bars and the
  # menu bar stay: this release's compatibility unit includes their headers whatever is chosen.)
  printf '%s\n' -DFEATURE_graphicsview=OFF -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF \
    -DFEATURE_textedit=OFF -DFEATURE_tabbar=OFF -DFEATURE_spinbox=OFF \
    -DFEATURE_splitter=OFF -DFEATURE_toolbox=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF \
    -DFEATURE_splashscreen=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_commandlinkbutton=OFF \
    -DFEATURE_wizard=OFF -DFEATURE_progressdialog=OFF -DFEATURE_scroller=OFF -DFEATURE_gestures=OFF \
    -DFEATURE_undocommand=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF
  # Documents, formats and pictures it never reads or writes.
  printf '%s\n' -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF \
    -DFEATURE_textodfwriter=OFF -DFEATURE_xmlstream=OFF -DFEATURE_pdf=OFF -DFEATURE_movie=OFF \
    -DFEATURE_gif=OFF -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF \
    -DFEATURE_imageformat_xbm=OFF
}

# "-p" and the first 8 hex digits of the hash of the patches and the features left out, or nothing
# for a target with neither (the Windows build, whose name stays as it was).
toolkit_patch_level() {  # target
  local patches left_out
  mapfile -t patches < <(toolkit_patches "$1")
  mapfile -t left_out < <(toolkit_left_out "$1")
  ((${#patches[@]} + ${#left_out[@]})) || return 0
  printf -- '-p%s' "$({
    ((${#patches[@]} == 0)) || cat "${patches[@]}"
    ((${#left_out[@]} == 0)) || printf '%s\n' "${left_out[@]}"
  } | sha256sum | cut -c1-8)"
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
  toolkit_left_out "$1"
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
