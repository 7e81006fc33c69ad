// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Repaint of a main-window-sized form: a gradient header, a full-size picture and three glow
// labels. Cached is the steady state; uncached drops every rendered look before each repaint.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "Application.h"
#include "DemoStart.h"
#include "Image.h"
#include "PaintCache.h"
#include "RzPanel.h"
#include "sLabelFX.h"
#include "主窗口.h"

namespace {

struct RepaintForm : TForm {
  RepaintForm() : TForm(Application, "RepaintForm") {
    SetClientSize(974, 635);
    auto* head = new TRzPanel(this, "plHead");
    head->SetAlign(alTop);
    head->SetBounds(0, 0, 974, 77);
    head->SetGradient(10710832, 13410400);
    auto* body = new TRzPanel(this, "RzPanel1");
    body->SetAlign(alClient);
    body->SetGradient(13410400, 16314857);
    auto* splash = new TImage(body, "Image1");
    splash->SetBounds(22, 3, 930, 496);
    splash->SetPicture({"main_stage1_splash.png", "splash"});
    const int lefts[] = {251, 387, 649};
    for (int left : lefts) {
      auto* glow = new TsLabelFX(head, "指示");
      glow->SetBounds(left, 2, 174, 82);
      glow->SetCaption("<-点这儿");
      glow->SetFont(TFont{"微软雅黑", 32, clWindowText, fsBold});
      glow->SetShadowColor(clBlue);
      glow->SetShadowBlurCount(20);
    }
  }
};

// Every control of the window painted, as when the window is exposed, into an image like the
// window's backing store. (An update() of the form alone would skip its opaque panels.)
void Repaint(QWidget* AWindow, QImage& ATarget) { AWindow->render(&ATarget); }

QImage BackingImage(QWidget* AWindow) {
  const qreal ratio = AWindow->devicePixelRatioF();
  QImage image(AWindow->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

template <class T>
T* Shown(T* AForm) {
  AForm->Show();
  // The window paints only once the window system has exposed it.
  while (!AForm->Widget()->windowHandle() || !AForm->Widget()->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return AForm;
}

RepaintForm* Form() {
  static RepaintForm* form = Shown(new RepaintForm);
  return form;
}

// The demo's own main window in its first stage.
TFM主窗口* MainWindow() {
  static TFM主窗口* form = Shown(FM主窗口);
  return form;
}

void BM_RepaintCached(benchmark::State& AState) {
  QWidget* window = Form()->Widget();
  QImage target = BackingImage(window);
  Repaint(window, target);
  for (auto _ : AState) Repaint(window, target);
}
BENCHMARK(BM_RepaintCached)->Unit(benchmark::kMicrosecond);

void BM_RepaintUncached(benchmark::State& AState) {
  QWidget* window = Form()->Widget();
  QImage target = BackingImage(window);
  for (auto _ : AState) {
    PaintCache::DropAll();
    Repaint(window, target);
  }
}
BENCHMARK(BM_RepaintUncached)->Unit(benchmark::kMicrosecond);

void BM_RepaintMainWindow(benchmark::State& AState) {
  QWidget* window = MainWindow()->Widget();
  QImage target = BackingImage(window);
  Repaint(window, target);
  for (auto _ : AState) Repaint(window, target);
}
BENCHMARK(BM_RepaintMainWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application->Initialize();
  PrepareDemo();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
