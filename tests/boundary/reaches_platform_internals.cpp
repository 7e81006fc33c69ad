// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Compiled with what forms/ and app/ see: it must fail, because platform/ shows its public
// headers alone.
#include "Pictures.h"
