# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads, for std::thread and
# the toolkit's own threads). Used for the toolkit (scripts/toolkit.sh windows) and the program
# (scripts/windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
# Programs (moc, rcc, ...) come from the build machine; libraries and headers from Windows only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The toolkit built for Windows (scripts/windows.sh passes its cache folder) is searched as well.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEXLOR_WINDOWS_TOOLKIT)
if(VEXLOR_WINDOWS_TOOLKIT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${VEXLOR_WINDOWS_TOOLKIT})
  list(APPEND CMAKE_PREFIX_PATH ${VEXLOR_WINDOWS_TOOLKIT})
endif()
