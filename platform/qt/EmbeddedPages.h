#pragma once
// The embedded files lie in the program's own image, and the pages a read brings in would stay
// in the process to its end. Internal to platform/.
class QResource;

// Before a read: only the pages the read touches are brought in, not their neighbours (the
// system reads ahead around each page, which would bring in other files' bytes as well).
void ReadSparsely(const QResource& AResource);
// After it: the file's pages are given back. They stay in the system's cache, and a later read
// brings them in again from there.
void GiveBackPages(const QResource& AResource);
