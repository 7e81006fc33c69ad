// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include "DemoData.h"
#include "PictureRecipe.h"

// Each picture family adds its files to the list.
void AddLoginBanner(PictureList& AList);
void AddAppIcons(PictureList& AList);
void AddStartBars(PictureList& AList);
void AddSplash(PictureList& AList, const DemoData& AData);
void AddDataViews(PictureList& AList, const DemoData& AData);
void AddNewTaskWindows(PictureList& AList, const DemoData& AData);
void AddWorkbookPreview(PictureList& AList, const DemoData& AData);
void AddListIcons(PictureList& AList);
void AddGlyphs(PictureList& AList);
