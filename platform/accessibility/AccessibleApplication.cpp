#include "AccessibleApplication.h"

#include "Application.h"

QString AccessibleApplication::text(QAccessible::Text AText) const {
  if (AText == QAccessible::Name && !Application->Title().empty()) return QString::fromStdString(Application->Title());
  return QAccessibleApplication::text(AText);
}
