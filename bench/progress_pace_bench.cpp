// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Real durations of the three timed progress dialogs, each run in-process to its end, against
// their nominal pace: 50 ticks at 10 ms (import, export) and 150 ticks at the 10 ms floor
// (placement, asked for 2 ms). "vs_nominal" is measured time over nominal time.
// Offscreen unless QT_QPA_PLATFORM says otherwise. Run: progress_pace_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "Application.h"
#include "DemoStart.h"
#include "主窗口.h"
#include "分班进度窗.h"
#include "导入名单进度窗.h"
#include "导出结果进度窗.h"

namespace {

void RunDialog(benchmark::State& AState, void (*ADialog)(TComponent*), double ANominalMs) {
  double ratio = 0;
  for (auto _ : AState) {
    const auto start = std::chrono::steady_clock::now();
    ADialog(FM主窗口);
    ratio = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / ANominalMs;
  }
  AState.counters["nominal_ms"] = ANominalMs;
  AState.counters["vs_nominal"] = ratio;
}

void Configure(benchmark::internal::Benchmark* ABenchmark) {
  ABenchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK_CAPTURE(RunDialog, import_50x10ms, 导入名单进度窗::Dialog, 500.0)->Apply(Configure);
BENCHMARK_CAPTURE(RunDialog, placement_150x10ms, 分班进度窗::Dialog, 1500.0)->Apply(Configure);
BENCHMARK_CAPTURE(RunDialog, export_50x10ms, 导出结果进度窗::Dialog, 500.0)->Apply(Configure);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application->Initialize();
  PrepareDemo();  // as the program starts: the main window the dialogs are centred over, hidden
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
