// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Compiled with one layer's include path of platform/ (LAYER) and a header of a layer above it
// (HEADER): it must fail, because a layer sees only the folders below it.
#include HEADER
