// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// assetgen <output folder>: paints every picture the windows embed, at 1x and 2x.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "DemoData.h"
#include "FontBook.h"
#include "PictureWriter.h"
#include "Pictures.h"

namespace {

// Collects the picture recipes, then renders and writes them one by one into the folder named on
// the command line. The first failure ends the run with exit code 1, and files written before it
// stay in place.
PictureList AllPictures(const DemoData& AData) {
  PictureList list;
  AddLoginBanner(list);
  AddAppIcons(list);
  AddStartBars(list);
  AddSplash(list, AData);
  AddDataViews(list, AData);
  AddNewTaskWindows(list, AData);
  AddWorkbookPreview(list, AData);
  AddListIcons(list);
  AddGlyphs(list);
  return list;
}

int Fail(const QString& AMessage) {
  std::fprintf(stderr, "assetgen: %s\n", qPrintable(AMessage));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Painting needs no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt chooses its platform plugin here, so the variable must already be set. The font database
  // also needs this object.
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 2) return Fail(QStringLiteral("usage: assetgen <output folder>"));

  QString error;
  if (!FontBook::Load(&error)) return Fail(QStringLiteral("refusing to run: ") + error);
  QDir folder(arguments.at(1));
  if (!folder.mkpath(QStringLiteral("."))) return Fail(QStringLiteral("cannot create ") + folder.path());

  // Declared before the list, so it outlives the recipes and their draw callbacks.
  const DemoData data;
  const PictureList pictures = AllPictures(data);
  const QString only = qEnvironmentVariable("ASSETGEN_ONLY");  // a file-name fragment, for quick looks
  for (const PictureRecipe& picture : pictures) {
    // The match is case-sensitive and uses the recipe's base name, so skipping a picture skips
    // both its sizes.
    if (!only.isEmpty() && !picture.File.contains(only)) continue;
    if (!PictureWriter(folder).Write(picture, &error)) return Fail(error);
  }
  return 0;
}
