// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The program runs in a frame of its page. The toolkit of this release maps the pointer right
// only at its own scale factor of 1 (its compositor mixes the page's pixels with the windows'
// logical ones), so the windows are scaled by scaling the frame instead: the frame is the page's
// size over the scale and drawn at the scale, and the toolkit, inside, sees a larger screen at a
// factor of 1, with the pointer, the touches and the frames of its windows all in its own pixels.
// The toolkit's painter draws no finer than one pixel of a window's buffer per logical pixel, so
// the frame's ratio of device pixels is at least 1: below that, the browser shrinks the picture.
// Where even the smallest scale leaves a window larger than the page, the page pans, by the wheel,
// a scroll bar or a finger where no window is.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

#include "PageScale.h"
#include "System.h"

using emscripten::val;

namespace {
std::function<PageFit(int, int)> fitFor;
PageFit shown{1, 0, 0};
bool pagePans = false;
bool panning = false;  // a finger that landed on no window is panning the page

// The page pans where the program needs more room than it has; otherwise it keeps still.
void LetPagePan(val APage, bool APan) {
  APage["document"]["documentElement"]["style"].set("overflow", std::string(APan ? "auto" : ""));
  APage["document"]["body"]["style"].set("overflow", std::string(APan ? "visible" : ""));
}

void Rescale(val) {
  val window = val::global("window");
  val frame = window["frameElement"];
  if (!fitFor || frame.isNull() || frame.isUndefined()) return;
  val page = window["parent"];
  const int width = page["innerWidth"].as<int>(), height = page["innerHeight"].as<int>();
  const PageFit fit = fitFor(width, height);
  // Read afresh by the toolkit whenever it sizes its canvas, as it does on the frame's resize:
  // the frame's own value (a replaceable attribute) from now on, following the page's (its zoom).
  window.set("devicePixelRatio", std::max(1.0, page["devicePixelRatio"].as<double>() * fit.scale));
  if (fit.scale == shown.scale && fit.width == shown.width && fit.height == shown.height) return;
  shown = fit;
  const bool pans = fit.width > width || fit.height > height;
  val style = frame["style"];
  // At a scale of 1 with room enough the frame is left as the page made it.
  const bool asMade = fit.scale == 1 && !pans;
  const auto over = [&](int APage, int ARoom) {
    if (asMade) return std::string();
    return ARoom > APage ? std::to_string(ARoom / fit.scale) + "px" : "calc(100% / " + std::to_string(fit.scale) + ")";
  };
  style.set("width", over(width, fit.width));
  style.set("height", over(height, fit.height));
  style.set("transformOrigin", std::string(asMade ? "" : "0 0"));
  style.set("transform", asMade ? std::string() : "scale(" + std::to_string(fit.scale) + ")");
  LetPagePan(page, pans);
  pagePans = pans;
}

// The toolkit's pixels are the frame's own (its factor is 1), from the frame's top left.
bool OnAWindow(val ATouch) {
  const QPoint at(ATouch["clientX"].as<int>(), ATouch["clientY"].as<int>());
  for (const QWindow* window : QGuiApplication::topLevelWindows())
    if (window->isVisible() && window->frameGeometry().contains(at)) return true;
  return false;
}

// Where the page pans, a finger that lands where no window is pans it: the toolkit takes every
// touch on its canvas, and so stops the browser's own pan, wherever it lands. Its windows keep
// their touches.
void Touch(val AEvent) {
  const std::string type = AEvent["type"].as<std::string>();
  if (type == "touchstart" && pagePans && !panning) {
    val touches = AEvent["changedTouches"];
    panning = true;
    for (int i = 0; i < touches["length"].as<int>(); ++i) panning = panning && !OnAWindow(touches[i]);
  }
  if (!panning) return;
  AEvent.call<void>("stopImmediatePropagation");
  if (type != "touchstart" && type != "touchmove" && AEvent["touches"]["length"].as<int>() == 0) panning = false;
}
}  // namespace

EMSCRIPTEN_BINDINGS(vexlor_page_scale) {
  emscripten::function("vexlorRescalePage", &Rescale);
  emscripten::function("vexlorPageTouch", &Touch);
}

void ScalePage(std::function<PageFit(int, int)> AFitFor) {
  fitFor = std::move(AFitFor);
  Rescale(val::undefined());
  val::global("window")["parent"].call<void>("addEventListener", std::string("resize"), val::module_property("vexlorRescalePage"));
  // Before the toolkit's listeners on its canvas.
  for (const char* type : {"touchstart", "touchmove", "touchend", "touchcancel"})
    val::global("window").call<void>("addEventListener", std::string(type), val::module_property("vexlorPageTouch"), true);
}

// The page outlives the program's frame: a listener left on it would keep the ended run alive.
void StopScalingPage() {
  if (!fitFor) return;
  fitFor = nullptr;
  val page = val::global("window")["parent"];
  page.call<void>("removeEventListener", std::string("resize"), val::module_property("vexlorRescalePage"));
  LetPagePan(page, false);
}
