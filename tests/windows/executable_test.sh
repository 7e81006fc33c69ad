#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# The Windows executable is one file with nothing beside it: it imports system DLLs only, opens
# no console, and carries its icon (16 to 256 pixels), version data and manifest.
# Usage: executable_test.sh PATH_OF_THE_DEMO SCREENSHOT_FOLDER (both unused: the executable
# is VEXLOR_WINDOWS_EXE)
source "$(dirname "$0")/../realwindow/lib.sh"
source "$(dirname "$0")/wine_lib.sh"
rw_need_windows_exe
exe=$VEXLOR_WINDOWS_EXE
headers=$(x86_64-w64-mingw32-objdump -p "$exe")

grep -q '^Subsystem[[:space:]]*00000002[[:space:]]*(Windows GUI)' <<<"$headers" ||
  rw_fail "not a GUI program: $(grep '^Subsystem' <<<"$headers")"

# Windows' own DLLs and the universal runtime's API sets; nothing of the toolkit or the compiler.
system_dll='^(kernel32|user32|gdi32|shell32|ole32|oleaut32|comdlg32|advapi32|winmm|imm32|uxtheme|dwmapi|shlwapi|version|ws2_32|setupapi|cfgmgr32|rpcrt4|userenv|netapi32|wtsapi32|d3d9|d3d11|d2d1|dwrite|dxgi|authz|shcore|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$'
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
[ -n "$imports" ] || rw_fail "no import table read"
foreign=$(grep -v -E "$system_dll" <<<"$imports" || true)
[ -z "$foreign" ] || rw_fail "imports DLLs that are not Windows' own: $(tr '\n' ' ' <<<"$foreign")"

# The icon: one group holding every size.
icon=$RW_TMP/icon.ico
wrestool -x -t 14 "$exe" >"$icon" 2>/dev/null || rw_fail "no icon group in the executable"
sizes=$(icotool -l "$icon" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' | sort -n | tr '\n' ' ')
rw_expect_eq "$sizes" "16x16 24x24 32x32 48x48 64x64 128x128 256x256 " "icon sizes"

# The manifest: the caller's rights, common controls 6, per-monitor DPI v2, Windows 10 and 11,
# UTF-8 as the code page.
manifest=$(wrestool -x --raw -t 24 "$exe" 2>/dev/null) || rw_fail "no manifest in the executable"
for want in 'level="asInvoker"' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  '>PerMonitorV2<' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' '>UTF-8<'; do
  grep -q -F "$want" <<<"$(tr -s ' \n' ' ' <<<"$manifest")" || rw_fail "the manifest lacks $want"
done

# The version data: the project's version and product name, in UTF-16 as Windows keeps them.
version_data=$(wrestool -x --raw -t 16 "$exe" 2>/dev/null | iconv -c -f UTF-16LE -t UTF-8 | tr -s '\000' ' ') ||
  rw_fail "no version data in the executable"
version=$(sed -n 's/^project(VexlorFBDemo VERSION \([0-9.]*\).*/\1/p' "$VEXLOR_SOURCE_DIR/CMakeLists.txt")
grep -a -q "ProductVersion $version" <<<"$version_data" || rw_fail "version data without ProductVersion $version"
grep -a -q "ProductName 朗岳分班示范" <<<"$version_data" || rw_fail "version data without the product name"

echo "executable: GUI, imports $(tr '\n' ' ' <<<"$imports"), icon $sizes, manifest and version $version"
