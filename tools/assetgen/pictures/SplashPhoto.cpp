// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "SplashPhoto.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "Canvas.h"
#include "Effects.h"
#include "FontBook.h"

namespace {

// Photo space is the frame's own size; the desk is seen from above and in front, so the far
// (top) edge appears narrower.
QTransform Camera(const QSizeF& ASize) {
  const qreal w = ASize.width(), h = ASize.height();
  QPolygonF desk;
  desk << QPointF(0, 0) << QPointF(w, 0) << QPointF(w, h) << QPointF(0, h);
  QPolygonF view;
  // The corners must come in the same order as in the desk polygon, since they are matched one by
  // one. For a frame of 456 by 328 the far edge becomes about 392 wide and the near edge about
  // 515, and it is this difference that gives the perspective.
  view << QPointF(w * 0.08, -h * 0.02) << QPointF(w * 0.94, -h * 0.04) << QPointF(w * 1.07, h * 1.02)
       << QPointF(-w * 0.06, h * 1.04);
  QTransform camera;
  QTransform::quadToQuad(desk, view, camera);
  return camera;
}

// One printed sheet: a title and a ruled table of students, drawn in paper units.
void ScoreSheet(QPainter& APainter, const QSizeF& APaper, const DemoData& AData, int AFirstRow, bool AClassSheet) {
  // The caller has already set the transform, so positions here are in paper units with the origin
  // at the sheet's top left corner.
  APainter.fillRect(QRectF(QPointF(0, 0), APaper), QColor(0xFB, 0xFA, 0xF6));
  const QColor ink(0x2A, 0x2A, 0x2E);
  APainter.setFont(FontBook::Hei(16));
  APainter.setPen(ink);
  APainter.drawText(QRectF(0, 18, APaper.width(), 24), Qt::AlignCenter,
                    AClassSheet ? QStringLiteral("2014级各班成绩统计表") : QStringLiteral("2014级新生入学成绩汇总表"));
  APainter.setFont(FontBook::Song(9));
  APainter.drawText(QRectF(0, 42, APaper.width(), 14), Qt::AlignCenter,
                    QStringLiteral("（语文、数学、英语满分各150分）"));

  const QStringList headers = {QStringLiteral("序号"), QStringLiteral("姓名"), QStringLiteral("性别"),
                               QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("英语"),
                               QStringLiteral("总分")};
  // The widths add up to 314. That number is written out again below for centring, the header band
  // and the rules, so changing a column means changing it there too.
  const qreal widths[] = {34, 58, 34, 46, 46, 46, 50};
  const qreal left = (APaper.width() - 314) / 2, top = 64, rowHeight = 17;
  // The header counts as a row. A sheet 470 high gives (470 - 64 - 30) / 17 = 22 rows, that is the
  // header and 21 students.
  const int rows = static_cast<int>((APaper.height() - top - 30) / rowHeight);
  const QFont cell = FontBook::Song(10);
  const QFont head = FontBook::Song(10, true);
  const auto& students = AData.Students().Students();
  for (int r = 0; r < rows; ++r) {
    qreal x = left;
    const qreal y = top + r * rowHeight;
    if (r == 0) APainter.fillRect(QRectF(left, y, 314, rowHeight), QColor(0xE8, 0xE6, 0xE0));
    for (int c = 0; c < 7; ++c) {
      QString text;
      if (r == 0) {
        text = headers[c];
      } else {
        // The index wraps round, so a short list starts again from the top: with 50 students and a
        // first row of 40, table row 11 shows student 0. The list must not be empty, as its size
        // is the divisor.
        const Student& s = students.at((AFirstRow + r - 1) % students.size());
        // The order has to match the headers above, because both are picked by the column number.
        const QString values[] = {QString::number(s.Row),
                                  s.Name,
                                  s.Gender(),
                                  QString::number(s.Chinese),
                                  QString::number(s.Math),
                                  QString::number(s.English),
                                  QString::number(s.Total())};
        text = values[c];
      }
      APainter.setFont(r == 0 ? head : cell);
      // Leaves 3 units free on either side. Marks and totals are set to the right so that their
      // digits line up; headings and the first three columns are centred.
      APainter.drawText(QRectF(x + 3, y, widths[c] - 6, rowHeight),
                        (c >= 3 && r > 0 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter, text);
      x += widths[c];
    }
  }
  APainter.setPen(QPen(ink, 0.7));
  // One more line than there are rows closes the table at the bottom. The columns below work
  // likewise, with eight lines for seven widths.
  for (int r = 0; r <= rows; ++r)
    APainter.drawLine(QPointF(left, top + r * rowHeight), QPointF(left + 314, top + r * rowHeight));
  qreal x = left;
  for (int c = 0; c <= 7; ++c) {
    APainter.drawLine(QPointF(x, top), QPointF(x, top + rows * rowHeight));
    if (c < 7) x += widths[c];
  }
  // A pencil tick beside a few totals, as a teacher would mark them.
  APainter.setPen(QPen(QColor(0xC0, 0x30, 0x28, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
  // The ticks stand 4 units outside the right border, centred on their rows. For row 3 the middle
  // is 64 + 51 + 8.5 = 123.5.
  for (int r : {3, 7, 12}) {
    const qreal y = top + r * rowHeight + rowHeight / 2;
    APainter.drawLine(QPointF(left + 318, y), QPointF(left + 321, y + 3));
    APainter.drawLine(QPointF(left + 321, y + 3), QPointF(left + 328, y - 4));
  }
}

// The desk with two sheets, in photo space, through the camera and an extra zoom (for the lens).
void Scene(QPainter& APainter, const QSizeF& ASize, const DemoData& AData, const QTransform& AZoom) {
  const QTransform camera = Camera(ASize);
  // setWorldTransform replaces what the painter had, so the transform found on entry is kept and
  // multiplied back in each time.
  const QTransform base = APainter.worldTransform();
  APainter.save();
  APainter.setWorldTransform(AZoom * base);
  // Desk: a cool grey surface, lighter where the window light falls.
  QLinearGradient desk(0, 0, ASize.width(), ASize.height());
  desk.setColorAt(0, QColor(0x8C, 0x96, 0xA2));
  desk.setColorAt(1, QColor(0x5E, 0x68, 0x74));
  // The surface is filled at three times the frame's size, so that it still covers the view when a
  // zoom shifts it. It does not go through the camera.
  APainter.fillRect(QRectF(-ASize.width(), -ASize.height(), 3 * ASize.width(), 3 * ASize.height()), desk);

  // Sheets are painted in list order, so the later one lies on top. FirstRow makes them show
  // different students, and a positive Angle turns clockwise.
  const struct {
    QPointF Origin;
    qreal Angle;
    int FirstRow;
    bool ClassSheet;
  } sheets[] = {{QPointF(150, -30), 8, 40, true}, {QPointF(-10, 4), -5, 0, false}};
  for (const auto& sheet : sheets) {
    const QSizeF paper(360, 470);
    QTransform place;
    // Points are rotated first, about the paper's top left corner, and then moved to Origin.
    place.translate(sheet.Origin.x(), sheet.Origin.y());
    place.rotate(sheet.Angle);
    APainter.save();
    // Qt applies the left factor first: from paper to desk, through the camera, then the zoom,
    // then the painter's own transform. Another order would tilt the lens view or place the sheets
    // wrongly.
    APainter.setWorldTransform(place * camera * AZoom * base);
    QPainterPath outline;
    outline.addRect(QRectF(QPointF(0, 0), paper));
    APainter.setPen(Qt::NoPen);
    // Contact shadow of the sheet on whatever lies below.
    APainter.fillPath(outline.translated(3, 5), QColor(0, 0, 0, 45));
    // The second, closer shadow overlaps the first, so the dark is deepest right at the paper's
    // edge.
    APainter.fillPath(outline.translated(1.5, 2.5), QColor(0, 0, 0, 40));
    ScoreSheet(APainter, paper, AData, sheet.FirstRow, sheet.ClassSheet);
    APainter.restore();
  }
  APainter.restore();
}

// A painter path fills by the odd-even rule by default, so the inner circle becomes a hole.
QPainterPath Ring(const QPointF& ACenter, qreal AInner, qreal AOuter) {
  QPainterPath ring;
  ring.addEllipse(ACenter, AOuter, AOuter);
  ring.addEllipse(ACenter, AInner, AInner);
  return ring;
}

// The handle in its own frame: x runs from the lens centre outwards along the handle.
QPainterPath HandleShape(qreal AFrom, qreal ATo, qreal AWidth, qreal ARound) {
  QPainterPath handle;
  // The shape is centred on y = 0, the axis that a rotated transform lays along the handle.
  handle.addRoundedRect(QRectF(AFrom, -AWidth / 2, ATo - AFrom, AWidth), ARound, ARound);
  return handle;
}

// Shades across the thickness of the handle, in the same frame as HandleShape. AWidth should equal
// the width of the shape it fills, so that the first and last stops fall on its edges.
QLinearGradient Across(qreal AWidth, std::initializer_list<std::pair<qreal, QColor>> AStops) {
  QLinearGradient gradient(0, -AWidth / 2, 0, AWidth / 2);
  for (const auto& [at, color] : AStops) gradient.setColorAt(at, color);
  return gradient;
}

constexpr qreal kLensRadius = 80;
constexpr qreal kRimWidth = 9;
// In degrees; a positive angle points to the lower right, as y runs downwards.
constexpr qreal kHandleAngle = 38;

// Builds the magnifying glass from the bottom up: shadow, enlarged view, reflections, handle, rim.
// The rim comes last because it hides both the edge of the clipped view and the inner end of the
// handle.
void Glass(QPainter& APainter, const QSizeF& ASize, const DemoData& AData) {
  const QPointF c(ASize.width() * 0.60, ASize.height() * 0.47);
  const qreal outer = kLensRadius + kRimWidth;

  // Shadow of rim and handle on the paper, further away because the glass is held above it.
  QTransform along;
  // Maps the handle's frame onto the photo: the shape is turned first, then moved to the lens
  // centre. The shadow and the handle share it and so stay parallel.
  along.translate(c.x(), c.y());
  along.rotate(kHandleAngle);
  QPainterPath shadow = Ring(c, kLensRadius + 1, outer);
  // Joining the two outlines gives one shape, so the shadow is not doubled where handle and rim
  // overlap.
  shadow = shadow.united(along.map(HandleShape(outer - 4, outer + 200, 26, 12)));
  Effects::Shadow(APainter, shadow, QPointF(22, 26), 9, QColor(0x10, 0x14, 0x1A, 120));

  // Magnified view through the lens, slightly cooler and darker towards the rim.
  APainter.save();
  QPainterPath lens;
  lens.addEllipse(c, kLensRadius, kLensRadius);
  APainter.setClipPath(lens);
  QTransform zoom;
  // Read from the last call up: the lens centre moves to the origin, the scene grows 1.8 times,
  // and the result goes back 10 left and 6 up of the centre. What shows in the middle is therefore
  // the point about (5.6, 3.3) off the centre. The scene is drawn anew at this size, not enlarged
  // from pixels, so its text stays sharp.
  zoom.translate(c.x() - 10, c.y() - 6);
  zoom.scale(1.8, 1.8);
  zoom.translate(-c.x(), -c.y());
  Scene(APainter, ASize, AData, zoom);
  QRadialGradient edge(c, kLensRadius);
  edge.setColorAt(0, QColor(0xE8, 0xF4, 0xFF, 0));
  edge.setColorAt(0.78, QColor(0x9C, 0xB8, 0xD0, 30));
  edge.setColorAt(1, QColor(0x2A, 0x40, 0x58, 120));
  APainter.fillPath(lens, edge);
  // Reflections: a bright crescent at the upper left and a small window highlight.
  QPainterPath crescent;
  crescent.addEllipse(c, kLensRadius * 0.94, kLensRadius * 0.94);
  QPainterPath cut;
  // The cut is slightly smaller and shifted to the lower right by about 0.156 of the radius. That
  // leaves a band roughly 14 wide at the upper left and nothing on the opposite side.
  cut.addEllipse(c + QPointF(kLensRadius * 0.10, kLensRadius * 0.12), kLensRadius * 0.92, kLensRadius * 0.92);
  QLinearGradient shine(c + QPointF(-kLensRadius, -kLensRadius), c);
  shine.setColorAt(0, QColor(255, 255, 255, 200));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  APainter.fillPath(crescent.subtracted(cut), shine);
  QPainterPath spot;
  spot.addEllipse(
      QRectF(c.x() - kLensRadius * 0.58, c.y() - kLensRadius * 0.62, kLensRadius * 0.42, kLensRadius * 0.22));
  // Turns the spot about its own centre: to the origin, rotate, and back.
  QTransform tilt;
  tilt.translate(spot.boundingRect().center().x(), spot.boundingRect().center().y());
  tilt.rotate(-38);
  tilt.translate(-spot.boundingRect().center().x(), -spot.boundingRect().center().y());
  QRadialGradient glint(spot.boundingRect().center(), kLensRadius * 0.22);
  glint.setColorAt(0, QColor(255, 255, 255, 190));
  glint.setColorAt(1, QColor(255, 255, 255, 0));
  APainter.fillPath(tilt.map(spot), glint);
  // Ends the lens clip; the handle and the rim lie outside it.
  APainter.restore();

  // Handle: a metal collar, then a dark lacquered grip with a highlight along it.
  APainter.save();
  // The second argument combines this with the current transform instead of replacing it.
  APainter.setTransform(along, true);
  APainter.setPen(QPen(QColor(0x3A, 0x3E, 0x44), 1));
  APainter.setBrush(Across(18, {{0, QColor(0x70, 0x76, 0x7E)},
                                {0.3, QColor(0xF4, 0xF6, 0xF8)},
                                {0.6, QColor(0x9A, 0xA0, 0xA8)},
                                {1, QColor(0x4A, 0x50, 0x58)}}));
  APainter.drawPath(HandleShape(outer - 4, outer + 30, 18, 3));
  APainter.setPen(QPen(QColor(0x12, 0x0C, 0x08), 1));
  APainter.setBrush(Across(28, {{0, QColor(0x1E, 0x14, 0x0E)},
                                {0.28, QColor(0x7A, 0x4C, 0x30)},
                                {0.4, QColor(0xB0, 0x7C, 0x58)},
                                {0.55, QColor(0x5C, 0x38, 0x22)},
                                {1, QColor(0x14, 0x0C, 0x08)}}));
  // The grip starts at 117, two units before the collar ends at 119, so no gap shows. It runs to
  // 299 from the lens centre, which with the splash frame of 456 by 328 is beyond the corner, so
  // its far end is cut off.
  APainter.drawPath(HandleShape(outer + 28, outer + 210, 28, 13));
  for (qreal x : {outer + 44.0, outer + 50.0}) {
    APainter.setPen(QPen(QColor(0x0E, 0x08, 0x04, 160), 1.2));
    APainter.drawLine(QPointF(x, -13), QPointF(x, 13));
  }
  APainter.restore();

  // Rim: brushed metal, darker inside edge.
  QConicalGradient metal(c, 45);
  metal.setColorAt(0.00, QColor(0xF6, 0xF7, 0xF8));
  metal.setColorAt(0.18, QColor(0x8C, 0x92, 0x9A));
  metal.setColorAt(0.35, QColor(0xE2, 0xE5, 0xE8));
  metal.setColorAt(0.55, QColor(0x6E, 0x74, 0x7C));
  metal.setColorAt(0.75, QColor(0xD0, 0xD4, 0xD8));
  metal.setColorAt(0.90, QColor(0x7E, 0x84, 0x8C));
  // The last stop repeats the first colour; otherwise a seam would show where the sweep closes.
  metal.setColorAt(1.00, QColor(0xF6, 0xF7, 0xF8));
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(metal);
  // Covers radius 80 to 89 and with it the start of the collar at 85.
  APainter.drawPath(Ring(c, kLensRadius, outer));
  APainter.setBrush(Qt::NoBrush);
  APainter.setPen(QPen(QColor(0x30, 0x34, 0x3A), 1.2));
  APainter.drawEllipse(c, outer, outer);
  APainter.setPen(QPen(QColor(0x40, 0x46, 0x4E), 1));
  APainter.drawEllipse(c, kLensRadius, kLensRadius);
  APainter.setPen(QPen(QColor(255, 255, 255, 150), 1));
  APainter.drawEllipse(c, outer - 2.5, outer - 2.5);
}

// Window light from the upper left and a gentle vignette.
void Light(QPainter& APainter, const QSizeF& ASize) {
  const QRectF all(QPointF(0, 0), ASize);
  QRadialGradient warm(QPointF(ASize.width() * 0.12, ASize.height() * 0.05), ASize.width() * 0.95);
  warm.setColorAt(0, QColor(0xFF, 0xF4, 0xDE, 70));
  warm.setColorAt(1, QColor(0xFF, 0xF4, 0xDE, 0));
  APainter.fillRect(all, warm);
  // For 456 by 328 the radius is about 348, so the picture stays clear up to 192 from the centre.
  // The corners, 281 away, reach about 0.81 of the radius and get a little over half of the full
  // darkness.
  QRadialGradient vignette(all.center(), std::hypot(ASize.width(), ASize.height()) * 0.62);
  vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(0x0A, 0x10, 0x18, 110));
  APainter.fillRect(all, vignette);
}

}  // namespace

// Composes the photo in images of its own and puts the finished result into the frame in one go.
// The glass and the light are added after the blur, so they stay sharp themselves. AFrame gives
// both size and place; inside the images the origin is the frame's corner.
void SplashPhoto::Paint(QPainter& APainter, const QRectF& AFrame, const DemoData& AData) {
  const QSizeF size = AFrame.size();
  const int scale = Canvas::ScaleOf(APainter);
  // A new painter starts with its own default hints, so each one that draws shapes or text needs
  // these set.
  const auto begin = [](QPainter& APhoto) {
    APhoto.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  };

  // Sharp scene, and a blurred copy that takes over towards the far edge (shallow focus).
  QImage sharp = Canvas::Layer(APainter, size.toSize());
  {
    // The block ends the painter before the image is copied and read; the blocks below do the
    // same.
    QPainter scene(&sharp);
    begin(scene);
    Scene(scene, size, AData, QTransform());
  }
  QImage far = sharp;
  // The blur grows with the output scale, 2 at single and 4 at double size, so that both files
  // look equally soft.
  Effects::Blur(far, 2 * scale);
  {
    QPainter mask(&far);
    // This mode multiplies the alpha already in the image by that of the gradient and ignores the
    // gradient's colour.
    mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient focus(0, 0, 0, size.height());
    // The blurred copy is fully opaque at the top and gone at 42 percent of the height. It returns
    // below 86 percent and reaches 150 of 255 at the bottom. In between the sharp scene shows
    // alone.
    focus.setColorAt(0, QColor(0, 0, 0, 255));
    focus.setColorAt(0.42, QColor(0, 0, 0, 0));
    focus.setColorAt(0.86, QColor(0, 0, 0, 0));
    focus.setColorAt(1, QColor(0, 0, 0, 150));
    mask.fillRect(QRectF(QPointF(0, 0), size), focus);
  }
  QImage photo = Canvas::Layer(APainter, size.toSize());
  {
    QPainter compose(&photo);
    begin(compose);
    compose.drawImage(QPointF(0, 0), sharp);
    compose.drawImage(QPointF(0, 0), far);
    Glass(compose, size, AData);
    Light(compose, size);
  }

  QPainterPath frame;
  frame.addRoundedRect(AFrame, 8, 8);
  // Painted before the photo, so what remains visible is the part outside the frame.
  Effects::Shadow(APainter, frame, QPointF(0, 4), 7, QColor(0x1C, 0x34, 0x52, 110));
  APainter.save();
  // The photo is a plain rectangle; the clip gives it its round corners.
  APainter.setClipPath(frame);
  APainter.drawImage(AFrame.topLeft(), photo);
  APainter.restore();
  APainter.save();
  APainter.setPen(QPen(QColor(255, 255, 255, 170), 1));
  APainter.setBrush(Qt::NoBrush);
  // Moving the outline in by half a pixel keeps the one-pixel line wholly inside the photo's edge.
  APainter.drawRoundedRect(AFrame.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  APainter.restore();
}
