# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
# Writes the page (IN to OUT) with the byte count of the program's script and module (MODULE.js,
# MODULE.wasm), for its progress bar.
file(SIZE ${MODULE}.js script_bytes)
file(SIZE ${MODULE}.wasm module_bytes)
math(EXPR MODULE_BYTES "${script_bytes} + ${module_bytes}")
configure_file(${IN} ${OUT} @ONLY)
