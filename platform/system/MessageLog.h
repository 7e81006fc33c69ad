// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Internal: the toolkit's messages on their way to stderr.

// From now on a message that repeats the one just before it (same kind, category and text) is
// left out; everything else goes on to the handler in place at the call (the toolkit's own, but
// for tests). Two threads that meet the same failure at once (the Wayland connection breaking,
// say) then report it once. The toolkit's notes that report no fault are left out too.
void FilterMessages();
