// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "StyleRegistry.h"

#include <QDir>
#include <QFile>
#include <vector>

namespace {

const StyleDefinition* activeStyle = nullptr;
unsigned generation = 0;

// Parsed on first use; a resource that does not parse is not a style.
const std::vector<StyleDefinition>& EmbeddedStyles() {
  static const std::vector<StyleDefinition> styles = [] {
    std::vector<StyleDefinition> parsed;
    const QDir folder(QStringLiteral(":/VCLSTYLE"));
    // The order by file name decides which style Find returns when two have the same name: the
    // first.
    for (const QString& entry : folder.entryList(QDir::Files, QDir::Name)) {
      QFile file(folder.filePath(entry));
      if (!file.open(QIODevice::ReadOnly)) continue;
      if (auto style = StyleDefinition::Parse(QString::fromUtf8(file.readAll()))) parsed.push_back(*style);
    }
    return parsed;
  }();
  return styles;
}

}  // namespace

const StyleDefinition* StyleRegistry::Find(const QString& AName) {
  for (const StyleDefinition& style : EmbeddedStyles()) {
    if (style.Name().compare(AName, Qt::CaseInsensitive) == 0) return &style;
  }
  return nullptr;
}

// The pointer is kept, not a copy, so the style must outlive its time as the active one. Those
// from Find do: their list is never changed once built. Setting the same style again leaves the
// generation alone.
void StyleRegistry::SetActive(const StyleDefinition* AStyle) {
  if (activeStyle == AStyle) return;
  activeStyle = AStyle;
  ++generation;
}

unsigned StyleRegistry::Generation() { return generation; }

const StyleDefinition* StyleRegistry::Active() { return activeStyle; }

QColor StyleRegistry::SystemColor(int AIndex) {
  if (AIndex < 0 || AIndex >= StyleDefinition::kSystemColorCount) return QColor(Qt::black);
  const auto& colors = activeStyle ? activeStyle->Colors() : StyleDefinition::DefaultColors();
  return colors[AIndex];
}
