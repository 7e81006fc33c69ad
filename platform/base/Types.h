// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
// Value types and constants shared by every form; no toolkit types here.
#include <cstdint>
#include <functional>
#include <string>

class TObject {
public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Stored colour value: blue, green, red bytes from high to low (0x00BBGGRR),
// or a named system colour (0xFF0000nn) that resolves through the active style.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor clNone = 0x1FFFFFFF;

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

constexpr int MB_OK = 0;
constexpr int MB_YESNO = 4;
constexpr int MB_ICONINFORMATION = 64;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;  // a box ended without an answer (Application->Terminate)
constexpr int IDYES = 6;
constexpr int IDNO = 7;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = int;

enum TBorderStyle { bsNone, bsSingle, bsDialog };

enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = int;

enum TPosition { poDesigned, poDesktopCenter, poOwnerFormCenter };

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
using TFontStyles = int;

// Font height is the character height in pixels.
struct TFont {
  std::string Name = "Tahoma";
  int Height = 11;
  TColor Color = clWindowText;
  TFontStyles Style = 0;
  bool operator==(const TFont&) const = default;
};

struct TMargins {
  int Left = 3, Top = 3, Right = 3, Bottom = 3;
  bool operator==(const TMargins&) const = default;
};

// A picture embedded in the executable, by resource name under :/pictures/
// (a name@2x variant is used on high-density screens), with what it shows for screen readers.
struct TPicture {
  std::string Resource;
  std::string Description;
  bool Empty() const { return Resource.empty(); }
};
