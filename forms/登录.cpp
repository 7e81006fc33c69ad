// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#include "登录.h"

#include "Application.h"
#include "Image.h"
#include "Label.h"
#include "RzBitBtn.h"
#include "RzEdit.h"
#include "RzLabel.h"
#include "RzPanel.h"
#include "Shape.h"
#include "sLabelFX.h"
#include "主窗口.h"
#include "引导提示.h"
#include "模态运行.h"

// Builds the login window from three docked panels: a banner, the locked account fields and a bar
// with the two buttons and the cue. Dialog hides the main window, runs the form modally and
// reports whether the result was mrOk. The buttons do nothing but set that result, and the field
// contents are never read here. The form is owned by Application and not by another form, so it is
// centred on the desktop.
TFM登录* FM登录 = nullptr;

namespace {

// Both buttons sit on the light-blue bottom bar with a dark-blue frame.
void StyleBarButton(TRzBitBtn* AButton) {
  // The font is left to the caller, since the two buttons use different faces.
  AButton->SetFrameColor(11434037);  // #3578AE
  AButton->SetColor(15786704);  // #D0E2F0
  AButton->SetHotTrack(true);
}

}  // namespace

TFM登录::TFM登录(TComponent* AOwner) : TForm(AOwner, "FM登录") {
  SetCaption("登录");
  SetClientSize(354, 212);
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetPosition(poDesktopCenter);
  SetColor(clBtnFace);
  SetFont(TFont{"Tahoma", 11});

  RzPanel1 = new TRzPanel(this, "RzPanel1");
  RzPanel1->SetBounds(0, 0, 354, 57);
  RzPanel1->SetAlign(alTop);
  RzPanel1->SetBorderOuter(fsNone);
  RzPanel1->SetTabOrder(0);

  // Created before the two labels so that they lie over the banner; their transparent background
  // lets it show through.
  Image1 = new TImage(RzPanel1, "Image1");
  Image1->SetAlign(alClient);
  Image1->SetStretch(true);
  Image1->SetPicture({"login_banner.png", "浅蓝色横幅，白色波浪装饰"});

  lbHomePage = new TRzLabel(RzPanel1, "lbHomePage");
  lbHomePage->SetBounds(15, 28, 223, 23);
  lbHomePage->SetCaption("朗岳分班示范-系统登录");
  lbHomePage->SetFont(TFont{"黑体", 21, 16577775});  // #EFF4FC
  lbHomePage->SetTransparent(true);
  lbHomePage->SetTextStyle(tsShadow);
  lbHomePage->SetShadowColor(10046720);  // #004D99

  RzLabel2 = new TRzLabel(RzPanel1, "RzLabel2");
  RzLabel2->SetBounds(219, 1, 126, 12);
  RzLabel2->SetAnchors(akTop | akRight);
  RzLabel2->SetCaption("VexlorSIS学校系列软件");
  RzLabel2->SetFont(TFont{"宋体", 12, 16243366});  // #A6DAF7
  RzLabel2->SetTransparent(true);

  RzPanel2 = new TRzPanel(this, "RzPanel2");
  RzPanel2->SetBounds(0, 57, 354, 121);
  // Takes what the top and bottom panels leave: 212 - 57 - 34 = 121, the height given above. A new
  // height for either of them changes this panel, not the window.
  RzPanel2->SetAlign(alClient);
  RzPanel2->SetBorderOuter(fsFlatRounded);
  RzPanel2->SetBorderSides(sdTop);
  RzPanel2->SetBorderColor(clWhite);
  // The shadow has the same colour as the panel's fill, so it does not stand out against it.
  // Change the two together.
  RzPanel2->SetBorderShadow(16512234);  // #EAF4FB
  RzPanel2->SetColor(16512234);
  RzPanel2->SetTabOrder(1);

  Label1 = new TLabel(RzPanel2, "Label1");
  Label1->SetBounds(34, 23, 24, 12);
  Label1->SetCaption("帐号");
  Label1->SetFont(TFont{"宋体", 12});

  Label2 = new TLabel(RzPanel2, "Label2");
  Label2->SetBounds(34, 54, 24, 12);
  Label2->SetCaption("密码");
  Label2->SetFont(TFont{"宋体", 12});

  // Only a look-alike of the product's settings link: greyed, no handler.
  lbNetSetting = new TRzLabel(RzPanel2, "lbNetSetting");
  lbNetSetting->SetBounds(172, 83, 112, 13);
  lbNetSetting->SetCaption("默认帐号密码设置");
  lbNetSetting->SetEnabled(false);
  lbNetSetting->SetFont(TFont{"宋体", 13, clBlue, fsBold});
  lbNetSetting->SetTransparent(true);
  lbNetSetting->SetTextStyle(tsRaised);
  lbNetSetting->SetShadowColor(clLime);

  // A neutral placeholder: the demo checks no password.
  edPassword = new TRzMaskEdit(RzPanel2, "edPassword");
  edPassword->SetBounds(63, 50, 243, 21);
  edPassword->SetEnabled(false);
  edPassword->SetFrameVisible(true);
  edPassword->SetFrameColor(15786704);  // #D0E2F0
  // With this mask the placeholder shows as eight asterisks.
  edPassword->SetPasswordChar(U'*');
  edPassword->SetText("00000000");
  edPassword->SetTabOrder(0);

  RzPanel4 = new TRzPanel(RzPanel2, "RzPanel4");
  RzPanel4->SetBounds(0, 2, 354, 14);
  RzPanel4->SetAlign(alTop);
  RzPanel4->SetBorderOuter(fsNone);
  RzPanel4->SetColor(15786704);  // #D0E2F0
  // The gradient ends in the fill colour of RzPanel2, so a new panel colour has to be repeated
  // here.
  RzPanel4->SetGradient(15849908, 16512234);  // #B4D9F1 to #EAF4FB
  RzPanel4->SetTabOrder(1);

  edUserCode = new TRzEdit(RzPanel2, "edUserCode");
  edUserCode->SetBounds(63, 19, 243, 21);
  edUserCode->SetText("(示意帐号)");
  edUserCode->SetEnabled(false);
  edUserCode->SetFrameVisible(true);
  edUserCode->SetFrameColor(15786704);  // #D0E2F0
  edUserCode->SetTabOrder(2);

  RzPanel3 = new TRzPanel(this, "RzPanel3");
  RzPanel3->SetBounds(0, 178, 354, 34);
  RzPanel3->SetAlign(alBottom);
  RzPanel3->SetBorderOuter(fsNone);
  RzPanel3->SetColor(15786704);  // #D0E2F0
  RzPanel3->SetGradient(16314334, 14993300);  // #DEEFF8 to #94C7E4
  RzPanel3->SetTabOrder(2);

  // Reaches above and below the bar; the panel clips its halo.
  sLabelFX1 = new TsLabelFX(RzPanel3, "sLabelFX1");
  // The box is 71 pixels high on a bar of 34, yet its middle, -18 + 35.5 = 17.5, is exactly that
  // of BtnOK, 6 + 11.5. It also overlaps both buttons: it starts at 108, before BtnOK ends at 127,
  // and ends at 248, after BtnCancel starts at 231. The buttons are created later so that they lie
  // on top.
  sLabelFX1->SetBounds(108, -18, 140, 71);
  StyleCueLabel(sLabelFX1, 24);
  sLabelFX1->SetCaption("<-点这儿");

  Shape1 = new TShape(RzPanel3, "Shape1");
  // Stands out 2 pixels at the left and right of BtnOK and 3 above and below: 65 + 4 = 69 and 23 +
  // 6 = 29.
  Shape1->SetBounds(60, 3, 69, 29);
  StyleCueFrame(Shape1, clWhite);

  BtnCancel = new TRzBitBtn(RzPanel3, "BtnCancel");
  BtnCancel->SetBounds(231, 6, 64, 23);
  BtnCancel->SetCaption("取消");
  StyleBarButton(BtnCancel);
  BtnCancel->SetFont(TFont{"Tahoma", 11});
  // Tab orders count within one parent, so this 0 does not clash with the 0 of edPassword in
  // RzPanel2.
  BtnCancel->SetTabOrder(0);
  BtnCancel->OnClick = [this](TObject* Sender) { BtnCancelClick(Sender); };

  BtnOK = new TRzBitBtn(RzPanel3, "BtnOK");
  BtnOK->SetBounds(62, 6, 65, 23);
  BtnOK->SetCaption("登录");
  StyleBarButton(BtnOK);
  BtnOK->SetFont(TFont{"宋体", 12});
  BtnOK->SetTabOrder(1);
  BtnOK->SetHint("下一步：登录示范系统，帐号和密码已填好。");
  BtnOK->OnClick = [this](TObject* Sender) { BtnOKClick(Sender); };

  // The labels are built before the controls they point to, so the links can be made only here,
  // once all the pointers are set.
  Label1->SetFocusControl(edUserCode);
  Label2->SetFocusControl(edPassword);
  sLabelFX1->SetFocusControl(BtnOK);
}

void TFM登录::BtnOKClick(TObject*) { SetModalResult(mrOk); }

void TFM登录::BtnCancelClick(TObject*) { SetModalResult(mrCancel); }

// The main window may not exist yet, hence the null test. Nothing here shows it again, whatever
// the result; that is left to the caller.
bool 登录::Dialog() {
  // Also on replays, the main window goes before the login appears.
  if (FM主窗口) FM主窗口->Hide();
  return ShowModalOnce(FM登录, Application) == mrOk;
}
