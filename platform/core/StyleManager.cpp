// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "StyleManager.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "StyleIcons.h"
#include "StyleRegistry.h"

namespace {

// The framework's own error box; the program carries on with the default look afterwards.
void ShowUnknownStyleError(const QString& AName) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8("错误"),
                  QString::fromUtf8("找不到视觉样式“%1”。").arg(AName), QMessageBox::NoButton,
                  QApplication::activeModalWidget());
  box.setObjectName(QStringLiteral("StyleErrorBox"));
  box.setDefaultButton(box.addButton(QString::fromUtf8("确定"), QMessageBox::AcceptRole));
  box.exec();
}

}  // namespace

bool TStyleManager::TrySetStyle(const std::string& AName, bool AShowErrors) {
  const QString name = QString::fromStdString(AName);
  const StyleDefinition* style = StyleRegistry::Find(name);
  if (!style) {
    if (AShowErrors && qApp) ShowUnknownStyleError(name);
    return false;
  }
  if (style == StyleRegistry::Active()) return true;
  StyleRegistry::SetActive(style);
  if (qApp) {
    // The Qt style in use before any visual style, which keeps drawing all but the icons.
    static const QString baseStyle = QApplication::style()->name();
    QApplication::setStyle(new StyleIcons(baseStyle, style->Palette().color(QPalette::Highlight)));
    // The palette reaches Qt's own widgets; the sheet only names message boxes, menus and tool
    // tips, so the self-painted controls keep drawing from ToQColor alone.
    QApplication::setPalette(style->Palette());
    qApp->setStyleSheet(style->StyleSheet());
    for (QWidget* widget : QApplication::allWidgets()) widget->update();
  }
  return true;
}

std::string TStyleManager::ActiveStyleName() {
  const StyleDefinition* style = StyleRegistry::Active();
  // The original framework calls its unstyled look "Windows".
  return style ? style->Name().toStdString() : std::string("Windows");
}
