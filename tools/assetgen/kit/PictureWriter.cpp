// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "PictureWriter.h"

#include <QBuffer>
#include <QImageWriter>

#include "Canvas.h"

namespace {
// Renders each recipe separately for every scale and encodes the result into the target folder.
// Write takes the image from Canvas, optionally passes it through a JPEG round trip, and hands it
// to WriteImage, which picks the encoder by file suffix.
constexpr int kJpegQuality = 92;
constexpr int kPngQuality = 0;  // Qt maps quality 0 to the strongest zlib level
}  // namespace

QString PictureWriter::HiDpiName(const QString& AFile) {
  const int dot = AFile.lastIndexOf(QLatin1Char('.'));
  return AFile.left(dot) + QStringLiteral("@2x") + AFile.mid(dot);
}

QImage PictureWriter::Flat(const QImage& AImage, bool AAlpha) {
  QImage image = AImage.convertToFormat(AAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // Changes only the metadata; a 2x image keeps its doubled pixel count.
  image.setDevicePixelRatio(1);
  return image;
}

QImage PictureWriter::ThroughJpeg(const QImage& AImage) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(kJpegQuality);
  writer.setOptimizedWrite(true);
  writer.setProgressiveScanWrite(false);
  // JPEG stores no alpha, so the picture comes back opaque even when its recipe asks for
  // transparency.
  writer.write(Flat(AImage, false));
  return QImage::fromData(buffer.data(), "jpeg");
}

bool PictureWriter::Write(const PictureRecipe& ASpec, QString* AError) const {
  for (int scale : {1, 2}) {
    if (scale == 2 && !ASpec.HiDpi) break;
    QImage image = Canvas::Render(ASpec.Size, scale, ASpec.Alpha, ASpec.Draw);
    if (ASpec.JpegGrain) image = ThroughJpeg(image);
    if (!WriteImage(image, scale == 1 ? ASpec.File : HiDpiName(ASpec.File), ASpec.Alpha, AError)) return false;
  }
  return true;
}

bool PictureWriter::WriteImage(const QImage& AImage, const QString& AFile, bool AAlpha, QString* AError) const {
  const QString path = folder_.filePath(AFile);
  const QString suffix = AFile.section(QLatin1Char('.'), -1).toLower();
  const QImage image = Flat(AImage, AAlpha);
  QImageWriter writer(path);
  if (suffix == QLatin1String("ico")) {
    // The format is set explicitly, so any suffix other than ico, in either case, produces PNG
    // data.
    writer.setFormat("ico");
  } else {
    writer.setFormat("png");
    writer.setQuality(kPngQuality);
  }
  if (!writer.write(image)) {
    *AError = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
    return false;
  }
  return true;
}
