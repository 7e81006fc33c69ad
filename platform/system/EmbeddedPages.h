// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// The embedded files lie in the program's own image, and the pages a read brings in would stay
// in the process to its end. Internal to platform/.
class QResource;

// After a read of the file: its pages are given back. They stay in the system's cache, and a
// later read brings them in again from there.
void GiveBackPages(const QResource& AResource);
