// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The plugin through which the toolkit's Wayland client finds the program's window frame, under
// the key in WindowFramePlugin.json.
#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

#include "WindowFrame.h"

class WindowFramePlugin : public QtWaylandClient::QWaylandDecorationPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "WindowFramePlugin.json")

public:
  QtWaylandClient::QWaylandAbstractDecoration* create(const QString&, const QStringList&) override {
    return new WindowFrame;
  }
};

#include "WindowFramePlugin.moc"
