// The main window's body: one screenshot of the product per stage, and the start bar that
// covers the one painted into the stage-1 splash.
#include "Image.h"
#include "RzPanel.h"
#include "RzShapeButton.h"
#include "主窗口.h"

namespace {

// Each screenshot fills the body inside fixed margins, drawn unscaled from its top-left corner.
void PlaceStageImage(TImage* AImage, const TPicture& APicture) {
  AImage->SetBounds(22, 3, 930, 496);
  AImage->SetAlign(alClient);
  AImage->SetAlignWithMargins(true);
  AImage->SetMargins(TMargins{22, 3, 22, 30});
  AImage->SetPicture(APicture);
}

}  // namespace

void TFM主窗口::CreateBody() {
  RzPanel1 = new TRzPanel(this, "RzPanel1");
  RzPanel1->SetBounds(0, 77, 974, 529);
  RzPanel1->SetAlign(alClient);
  RzPanel1->SetBorderOuter(fsNone);
  RzPanel1->SetBorderColor(15125134);  // #8ECAE6
  RzPanel1->SetColor(14987151);  // #8FAFE4
  RzPanel1->SetGradient(13410400, 16314857);  // #60A0CC at the top to #E9F1F8 at the bottom
  RzPanel1->SetTabOrder(2);

  Image2 = new TImage(RzPanel1, "Image2");
  PlaceStageImage(Image2, {"main_stage2_data.png", "导入后的学生名单数据视图"});
  Image2->SetVisible(false);

  Image3 = new TImage(RzPanel1, "Image3");
  PlaceStageImage(Image3, {"main_stage3_stats.png", "分班后各班统计视图"});
  Image3->SetVisible(false);

  Image1 = new TImage(RzPanel1, "Image1");
  PlaceStageImage(Image1, {"main_stage1_splash.png", "分班产品宣传页：第一步，导入Excel名单"});

  btn分班之旅 = new TRzShapeButton(RzPanel1, "btn分班之旅");
  btn分班之旅->SetBounds(645, 378, 241, 58);
  btn分班之旅->SetBitmaps({"main_startbar_up.png", "黄色开始条：开始分班之旅"},
                          {"main_startbar_down.png", "黄色开始条（按下）"});
  btn分班之旅->OnClick = [this](TObject* Sender) { BtnNewClick(Sender); };
}
