# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Shared by the Windows tests (sourced after ../realwindow/lib.sh): the executable of the Windows
# build, and Wine to run it in the test's X server.

# Ends the test as skipped when there is no Windows executable to test.
rw_need_windows_exe() {
  if [ ! -f "${VEXLOR_WINDOWS_EXE:-}" ]; then
    echo "skipped: run scripts/windows.sh first"
    exit 77
  fi
}

# A Wine prefix made once per build folder and shared by the Windows tests (they run one at a
# time): making one takes most of a minute. Nothing is installed into it; the .NET and HTML
# runtimes Wine would offer to fetch are turned off.
rw_use_wine() {  # dots per inch
  export WINEPREFIX="${VEXLOR_BUILD_DIR:?}/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/vexlor-ready" ]; then
    rm -rf "$WINEPREFIX"
    wineboot -i >"$RW_TMP/wineboot.log" 2>&1 || { cat "$RW_TMP/wineboot.log" >&2; rw_fail "wineboot failed"; }
    touch "$WINEPREFIX/vexlor-ready"
  fi
  wineserver -k 2>/dev/null || true  # the one an earlier call kept
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
    rw_fail "could not set Wine's dots per inch"
  # The registry is written when the server ends.
  wineserver -w
  # Then one server, for this X server, is kept for every program the test starts: a program
  # started while the last one's server was shutting down has been seen to end at once, without
  # a window or a word.
  wineserver -p
  trap 'wineserver -k 2>/dev/null || true; rw_cleanup' EXIT
}
