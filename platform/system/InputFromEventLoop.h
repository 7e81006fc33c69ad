// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Mouse buttons and keys delivered from the event loop instead of inside the window system's own
// callback, where the system chooses so (SystemChoices: InputDelivery::FromEventLoop). Internal.

// Installs the delivery on the application; once is enough. It follows the choice in force at
// each event.
void InstallInputDelivery();
