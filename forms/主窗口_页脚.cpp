// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The main window's footer: the vendor's name, slogan and copyright on a solid #3168B3 bar.
#include "RzLabel.h"
#include "RzPanel.h"
#include "主窗口.h"

// Builds the footer panel and its three labels as the last of the window's three bands, after
// CreateHead and CreateBody.
void TFM主窗口::CreateFoot() {
  plMainFoot = new TRzPanel(this, "plMainFoot");
  // Starts where the body ends, 77 + 529 = 606, and its 29 px reach the client height of 635.
  plMainFoot->SetBounds(0, 606, 974, 29);
  plMainFoot->SetAlign(alBottom);
  plMainFoot->SetBorderOuter(fsNone);
  plMainFoot->SetBorderSides(sdTop);
  plMainFoot->SetBorderColor(clBlack);
  plMainFoot->SetBorderShadow(clBlack);
  plMainFoot->SetColor(15720920);  // #D8E1EF
  plMainFoot->SetFlatColor(clGray);
  plMainFoot->SetFont(TFont{"Tahoma", 11, 14581065});  // #497DDE
  // Equal end colours make the gradient a flat fill. The number holds blue in its high byte:
  // 0xB36831 is #3168B3.
  plMainFoot->SetGradient(11757617, 11757617, gdVerticalEnd);  // solid #3168B3
  plMainFoot->SetTabOrder(1);

  RzLabel12 = new TRzLabel(plMainFoot, "RzLabel12");
  RzLabel12->SetBounds(799, 4, 163, 28);
  // Keeps the name in the lower right corner: it ends at 799 + 163 = 962, 12 px short of the 974
  // px width.
  RzLabel12->SetAnchors(akRight | akBottom);
  RzLabel12->SetCaption("Vexlor Tech");
  RzLabel12->SetFont(TFont{"Bodoni MT Black", 24, 14581065, fsBold | fsItalic});  // #497DDE
  RzLabel12->SetTransparent(true);
  RzLabel12->SetTextStyle(tsRecessed);
  RzLabel12->SetShadowColor(clBlack);
  RzLabel12->SetShadowDepth(3);

  lbTenet = new TRzLabel(plMainFoot, "lbTenet");
  lbTenet->SetBounds(13, 7, 157, 13);
  lbTenet->SetAnchors(akLeft | akBottom);
  lbTenet->SetCaption("均衡分班  公平起点");
  lbTenet->SetFont(TFont{"黑体", 12, 16113361});  // #D1DEF5
  lbTenet->SetTransparent(true);
  lbTenet->SetTextStyle(tsShadow);
  lbTenet->SetShadowColor(clBlack);
  lbTenet->SetShadowDepth(1);

  lbCopyRight = new TRzLabel(plMainFoot, "lbCopyRight");
  lbCopyRight->SetBounds(13, 18, 247, 12);
  lbCopyRight->SetAnchors(akLeft | akBottom);
  lbCopyRight->SetCaption("版权所有 © 2014 Vexlor Tech（虚构示范单位）");
  lbCopyRight->SetFont(TFont{"宋体", 11, 16113361});  // #D1DEF5
  lbCopyRight->SetTransparent(true);
  lbCopyRight->SetTextStyle(tsShadow);
  lbCopyRight->SetShadowColor(clBlack);
  lbCopyRight->SetShadowDepth(1);
}
