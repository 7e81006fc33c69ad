#pragma once
// Mouse buttons and keys delivered from the event loop instead of inside the window system's own
// callback. A system whose callback cannot run a nested event loop (the browser's, which cannot be
// suspended while the loop below is suspended already) installs it: a handler that opens a modal
// window would otherwise freeze the program. Internal.

// Installs the delivery on the application; once is enough.
void DeliverInputFromEventLoop();
