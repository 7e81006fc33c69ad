// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Two screens side by side (the offscreen platform configured by two_screens.json, the first one
// the primary): a window opens on the screen of the window it belongs to.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

#include "Application.h"
#include "ProbeForm.h"

namespace {
// Centred in AArea to the pixel, as far as an odd difference allows.
bool CentredIn(const QRect& AWindow, const QRect& AArea) {
  const QPoint offset = AWindow.center() - AArea.center();
  return AArea.contains(AWindow) && std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
}
}  // namespace

TEST(Screens, AWindowOpensCentredOnTheScreenOfTheWindowItBelongsTo) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2) << "the platform was not given two screens";
  QScreen* primary = QGuiApplication::primaryScreen();
  QScreen* other = screens[0] == primary ? screens[1] : screens[0];

  TProbe owner(Application, {"Owner"});
  owner.Show();
  EXPECT_EQ(owner.Widget()->screen(), primary) << "a window of its own opens on the primary screen";
  EXPECT_TRUE(CentredIn(owner.Widget()->geometry(), primary->availableGeometry()));
  owner.Widget()->move(other->geometry().topLeft() + QPoint(40, 40));
  ASSERT_EQ(owner.Widget()->screen(), other);

  for (const TPosition position : {poDesktopCenter, poOwnerFormCenter}) {
    SCOPED_TRACE(testing::Message() << "position " << position);
    TProbe owned(&owner, {"Owned"});
    owned.SetPosition(position);
    owned.Show();
    EXPECT_EQ(owned.Widget()->screen(), other);
    const QRect area = position == poDesktopCenter ? other->availableGeometry() : owner.Widget()->geometry();
    EXPECT_TRUE(CentredIn(owned.Widget()->geometry(), area)) << "placed at " << owned.Widget()->x() << ","
                                                             << owned.Widget()->y();
  }
}
