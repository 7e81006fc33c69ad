#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Installs what the demo needs, builds the program alone and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-packages.sh" run
# A new build folder gets the program alone; one that scripts/test.sh set up keeps its tests.
testing=()
[ -f "$root/build/CMakeCache.txt" ] || testing=(-DBUILD_TESTING=OFF)
BUILD_TARGET=VexlorFBDemo "$root/scripts/setup.sh" "$root/build" "${testing[@]}"
exec "$root/build/app/VexlorFBDemo"
