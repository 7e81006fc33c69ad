# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Building for the browser (WebAssembly) with Debian's emscripten. Used for the toolkit
# (scripts/toolkit.sh web) and, chained from the toolkit's own toolchain file, the program
# (scripts/web.sh).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
