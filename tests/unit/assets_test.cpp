// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The embedded pictures: every file the windows name is there, decodes, has its size at 1x and
// exactly twice that at 2x, keeps or drops transparency as its use needs, screens decode a band
// of rows at a time to the same pixels, and the splash holds the start bar pixel for pixel where
// the window lays the real button over it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>

#include "PngRows.h"

namespace {

struct Picture {
  const char* File;
  int Width, Height;
  bool Alpha;  // icons and glyphs keep transparency; screenshots are 24-bit
  bool HiDpi;  // has a name@2x variant
};

void PrintTo(const Picture& APicture, std::ostream* AOut) { *AOut << APicture.File; }

constexpr Picture kPictures[] = {
    {"login_banner.png", 338, 69, false, true},
    {"app_icon_16.png", 16, 16, true, false},
    {"app_icon_24.png", 24, 24, true, false},
    {"app_icon_32.png", 32, 32, true, false},
    {"app_icon_48.png", 48, 48, true, false},
    {"app_icon_64.png", 64, 64, true, false},
    {"app_icon_128.png", 128, 128, true, false},
    {"app_icon_256.png", 256, 256, true, false},
    {"main_stage1_splash.png", 923, 494, false, true},
    {"main_startbar_up.png", 237, 54, true, true},
    {"main_startbar_down.png", 237, 54, true, true},
    {"main_stage2_data.png", 926, 495, false, true},
    {"main_stage3_stats.png", 926, 495, false, true},
    {"newtask_before_import.png", 686, 425, false, true},
    {"newtask_after_import.png", 686, 426, false, true},
    {"preview_workbook.png", 1051, 726, false, true},
    {"list_0_toggle.png", 128, 128, true, false},
    {"list_1_schedule.png", 128, 128, true, false},
    {"list_2_colorwheel.png", 128, 128, true, false},
    {"list_3_folder.ico", 64, 64, true, false},
    {"list_4_spreadsheet.ico", 128, 128, true, false},
    {"list_5_group.ico", 128, 128, true, false},
    {"list_6_plus.ico", 256, 256, true, false},
    {"list_7_badge.ico", 128, 128, true, false},
    {"glyph_gear.png", 16, 16, true, true},
    {"glyph_phone.png", 16, 16, true, true},
    {"glyph_messenger.png", 24, 24, true, true},
    {"glyph_tick.png", 32, 16, true, true},
    {"glyph_cross.png", 24, 24, true, true},
    {"glyph_cancel.png", 32, 16, true, true},
};

QString Path(const QString& AFile) { return QStringLiteral(":/pictures/") + AFile; }

QString HiDpiName(const QString& AFile) {
  const int dot = AFile.lastIndexOf(QLatin1Char('.'));
  return AFile.left(dot) + QStringLiteral("@2x") + AFile.mid(dot);
}

QImage Load(const QString& AFile) {
  QImageReader reader(Path(AFile));
  return reader.read().convertToFormat(QImage::Format_ARGB32);
}

int TransparentPixels(const QImage& AImage) {
  int count = 0;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x) count += qAlpha(AImage.pixel(x, y)) == 0 ? 1 : 0;
  return count;
}

class PictureFile : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureFile, DecodesWithItsSizeAndTransparency) {
  const Picture& picture = GetParam();
  const QString file = QString::fromLatin1(picture.File);
  QImageReader reader(Path(file));
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(picture.Width, picture.Height));
  EXPECT_EQ(image.hasAlphaChannel(), picture.Alpha);
  // A picture with transparency really uses it (corners, background); an icon is not all clear.
  if (picture.Alpha) {
    const int clear = TransparentPixels(image.convertToFormat(QImage::Format_ARGB32));
    EXPECT_GT(clear, 0);
    EXPECT_LT(clear, image.width() * image.height() * 9 / 10);
  }
}

TEST_P(PictureFile, HiDpiVariantIsExactlyDouble) {
  const Picture& picture = GetParam();
  const QString name = HiDpiName(QString::fromLatin1(picture.File));
  if (!picture.HiDpi) {
    EXPECT_FALSE(QFile::exists(Path(name))) << "unexpected " << name.toStdString();
    return;
  }
  const QImage image = QImageReader(Path(name)).read();
  ASSERT_FALSE(image.isNull()) << name.toStdString();
  EXPECT_EQ(image.size(), QSize(2 * picture.Width, 2 * picture.Height));
  EXPECT_EQ(image.hasAlphaChannel(), picture.Alpha);
}

// Screens are drawn a band of rows at a time from their bytes. The bands are the toolkit's own
// pixels, row for row, whether they start at the top or in the middle; a picture of another kind
// (transparent, or not a PNG) gives no band at all, so that the caller decodes it whole.
TEST_P(PictureFile, RowBandsAreTheToolkitsPixels) {
  const Picture& picture = GetParam();
  QStringList files{QString::fromLatin1(picture.File)};
  if (picture.HiDpi) files << HiDpiName(files.front());
  const bool banded = !picture.Alpha && files.front().endsWith(QLatin1String(".png"));
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    const QResource resource(Path(file));
    // Screens must be embedded as they are, or they would be decoded whole after all.
    if (banded) {
      ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    }
    const QByteArray bytes = resource.uncompressedData();
    const QImage whole = QImageReader(Path(file)).read().convertToFormat(QImage::Format_RGB32);
    const struct {
      int First, Last, BandRows;
    } ranges[] = {{0, whole.height() - 1, 32}, {whole.height() / 3, whole.height() / 3 + 40, 16}};
    for (const auto& range : ranges) {
      QImage assembled(whole.width(), range.Last - range.First + 1, QImage::Format_RGB32);
      int next = range.First;
      const bool decoded = DecodePngRows(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), range.First, range.Last, range.BandRows,
                                         [&](const QImage& ABand, int ATop) {
                                           EXPECT_EQ(ATop, next);
                                           EXPECT_LE(ABand.height(), range.BandRows);
                                           for (int y = 0; y < ABand.height(); ++y)
                                             std::memcpy(assembled.scanLine(ATop - range.First + y),
                                                         ABand.constScanLine(y), ABand.bytesPerLine());
                                           next += ABand.height();
                                         });
      EXPECT_EQ(decoded, banded);
      EXPECT_EQ(next, banded ? range.Last + 1 : range.First);
      if (banded) {
        EXPECT_EQ(assembled, whole.copy(0, range.First, whole.width(), assembled.height()));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFile, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<Picture>& AInfo) {
                           std::string name = AInfo.param.File;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// A screen cut short is drawn as far as its bytes go, and the failure is told.
TEST(PictureSet, RowBandsOfATruncatedScreenStopAtTheCut) {
  const QResource bytes(Path(QStringLiteral("preview_workbook.png")));
  int rows = 0;
  EXPECT_FALSE(DecodePngRows(bytes.data(), bytes.size() / 2, 0, 725, 32,
                             [&](const QImage& ABand, int) { rows += ABand.height(); }));
  EXPECT_GT(rows, 0);
  EXPECT_LT(rows, 726);
}

// Nothing is embedded that the table does not know, so a renamed picture cannot linger unused.
TEST(PictureSet, EmbedsExactlyTheKnownFiles) {
  QSet<QString> expected;
  for (const Picture& picture : kPictures) {
    expected.insert(QString::fromLatin1(picture.File));
    if (picture.HiDpi) expected.insert(HiDpiName(QString::fromLatin1(picture.File)));
  }
  const QStringList files = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
  const QSet<QString> embedded(files.begin(), files.end());
  EXPECT_EQ(embedded, expected);
}

// The window puts the real start button at the body's (645,378), the splash at (22,3): the
// splash must show the same bar at (623,375), or the button would sit beside its own picture.
TEST(PictureSet, SplashHoldsTheStartBarWhereTheButtonLies) {
  for (int scale : {1, 2}) {
    const QImage splash =
        Load(scale == 1 ? QStringLiteral("main_stage1_splash.png") : QStringLiteral("main_stage1_splash@2x.png"));
    const QImage bar =
        Load(scale == 1 ? QStringLiteral("main_startbar_up.png") : QStringLiteral("main_startbar_up@2x.png"));
    ASSERT_FALSE(splash.isNull());
    ASSERT_FALSE(bar.isNull());
    const QPoint origin(623 * scale, 375 * scale);
    int compared = 0, differing = 0;
    for (int y = 0; y < bar.height(); ++y)
      for (int x = 0; x < bar.width(); ++x) {
        const QRgb face = bar.pixel(x, y);
        if (qAlpha(face) != 255) continue;  // edges blend with the splash behind them
        ++compared;
        if ((splash.pixel(origin + QPoint(x, y)) & 0xFFFFFF) != (face & 0xFFFFFF)) ++differing;
      }
    EXPECT_GT(compared, bar.width() * bar.height() * 8 / 10) << "scale " << scale;
    EXPECT_EQ(differing, 0) << "scale " << scale;
  }
}

// Transparent pixels of the start bar are not clickable: its rounded corners must be clear and
// its face solid.
TEST(PictureSet, StartBarsHaveClearCornersAndASolidFace) {
  for (const char* file : {"main_startbar_up.png", "main_startbar_down.png"}) {
    const QImage bar = Load(QString::fromLatin1(file));
    ASSERT_FALSE(bar.isNull());
    const int w = bar.width(), h = bar.height();
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
      EXPECT_EQ(qAlpha(bar.pixel(corner)), 0) << file;
    for (const QPoint inside : {QPoint(w / 2, h / 2), QPoint(8, h / 2), QPoint(w - 8, h / 2), QPoint(w / 2, 2)})
      EXPECT_EQ(qAlpha(bar.pixel(inside)), 255) << file;
  }
}

// Two-state glyphs: the left half is the normal look, the right half the greyed one.
TEST(PictureSet, TwoStateGlyphsShowColourLeftAndGreyRight) {
  struct Case {
    const char* File;
    int Channel;  // 0 red, 1 green: the hue the normal half is drawn in
  };
  for (const Case& glyph : {Case{"glyph_tick.png", 1}, Case{"glyph_cancel.png", 0}}) {
    const QImage image = Load(QString::fromLatin1(glyph.File));
    ASSERT_FALSE(image.isNull());
    const int half = image.width() / 2;
    long coloured = 0, greyed = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = QColor::fromRgba(image.pixel(x, y));
        if (c.alpha() < 200) continue;
        const int hue = glyph.Channel == 0 ? c.red() : c.green();
        const int others = glyph.Channel == 0 ? std::max(c.green(), c.blue()) : std::max(c.red(), c.blue());
        const bool saturated = hue - others > 40;
        const bool grey = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) < 12;
        if (x < half && saturated) ++coloured;
        if (x >= half) {
          EXPECT_TRUE(grey) << glyph.File << " at " << x << "," << y;
          ++greyed;
        }
      }
    EXPECT_GT(coloured, 20) << glyph.File;
    EXPECT_GT(greyed, 20) << glyph.File;
  }
}

}  // namespace
