// Cost of the calendar window's own work on Qt's offscreen platform: the Dock
// drawing in each style, a step to the next month, and a change of day.
// Built, not run by CTest: run build-dir/bench/program_bench by hand.
// Each case's step is a function of its own, so that a profiler can count
// the instructions of the steps alone, e.g.
//   valgrind --tool=callgrind --toggle-collect="*Step_*" bench/program_bench
//       --benchmark_filter=Change_Of_Day/1
// and callgrind_annotate --inclusive=yes gives the calls of Step_Change_Of_Day.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "application.h"
#include "date.h"
#include "module1.h"
#include "picture.h"
#include "startup.h"
#include "testing.h"
#include "window1.h"

namespace {

rt::LocalTime now{2026, 3, 3, 12, 0, 0};  // a Tuesday

rt::Ref<class Window1> Calendar() {
  static const bool started = [] {
    rt::SetClock([] { return now; });
    rt::SetPictureFolder(TARV_PICTURES);
    _EarlyStartup();
    return true;
  }();
  (void)started;
  return Window1();
}

[[gnu::noinline]] void Step_Draw_Dock(class Window1& w) { w.Draw_Dock(); }

void BM_Draw_Dock(benchmark::State& state) {
  auto w = Calendar();
  Module1::MyDock = state.range(0);
  for (auto _ : state) Step_Draw_Dock(*w);
}
BENCHMARK(BM_Draw_Dock)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The next-month button's release, with the repaint that it causes.
[[gnu::noinline]] void Step_Month_Step(class Window1& w) {
  w.Canvas4_MouseUp(*w.Canvas4(), 0, 0);
  QCoreApplication::processEvents();
}

void BM_Month_Step(benchmark::State& state) {
  auto w = Calendar();
  for (auto _ : state) Step_Month_Step(*w);
}
BENCHMARK(BM_Month_Step)->Unit(benchmark::kMillisecond);

// A tick of the day-change timer that finds a new day, with the Dock date
// off (0) and on in the month face (1).
[[gnu::noinline]] void Step_Change_Of_Day(class Window1& w) {
  now.day = now.day % 28 + 1;
  w.Check_Day();
  QCoreApplication::processEvents();
}

void BM_Change_Of_Day(benchmark::State& state) {
  auto w = Calendar();
  w->CheckBox1()->Value(state.range(0) != 0);
  Module1::MyDock = 0;
  for (auto _ : state) Step_Change_Of_Day(*w);
  w->CheckBox1()->Value(false);
}
BENCHMARK(BM_Change_Of_Day)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A fresh home: the window reads its preferences when it opens.
  std::string home = (std::filesystem::temp_directory_path() / "tarv-bench-XXXXXX").string();
  if (!mkdtemp(home.data())) return 2;
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  int status = 0;
  {
    rt::Runtime runtime(argc, argv, nullptr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  std::filesystem::remove_all(home);
  return status;
}
