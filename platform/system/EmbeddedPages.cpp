// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "EmbeddedPages.h"

#include <QResource>
#include <cstdint>

#include "System.h"

void GiveBackPages(const QResource& AResource) {
  if (!AResource.isValid() || AResource.size() <= 0) return;
  static const std::uintptr_t page = PageSize();
  const auto start = reinterpret_cast<std::uintptr_t>(AResource.data());
  const std::uintptr_t end = start + std::uintptr_t(AResource.size());
  // Whole pages of this file only: a page shared with a neighbouring file stays. The bytes are
  // read-only and never written, so dropping the pages loses nothing.
  const std::uintptr_t first = (start + page - 1) / page * page, last = end / page * page;
  if (first < last) DropPages(reinterpret_cast<void*>(first), last - first);
}
