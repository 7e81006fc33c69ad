#include "EmbeddedPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QResource>
#include <cstdint>

namespace {

void Advise(const QResource& AResource, int AAdvice, bool AInnerPagesOnly) {
  if (!AResource.isValid() || AResource.size() <= 0) return;
  static const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(AResource.data());
  const std::uintptr_t end = start + std::uintptr_t(AResource.size());
  // Pages shared with a neighbouring file are only given back together with it.
  const std::uintptr_t first = AInnerPagesOnly ? (start + page - 1) / page * page : start / page * page;
  const std::uintptr_t last = AInnerPagesOnly ? end / page * page : (end + page - 1) / page * page;
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, AAdvice);
}

}  // namespace

void ReadSparsely(const QResource& AResource) { Advise(AResource, MADV_RANDOM, false); }

// The bytes are read-only and never written, so dropping the pages loses nothing.
void GiveBackPages(const QResource& AResource) { Advise(AResource, MADV_DONTNEED, true); }
