// Where the desktop app's start-up goes, in the steps the app takes after the QApplication
// exists (offscreen; scripts/bench-startup measures the whole process on an X screen):
//
//   BM_startup_fonts      embedding the three DejaVu Sans Mono faces from the binary
//   BM_startup_core       the calculator without views: settings, state, the engine, the
//                         keypad state (CalculatorSession over slots in memory)
//   BM_startup_root_view  the root view as the app makes it: models, controllers, the theme
//                         (atlas, metadata, style, scheme), the display and the 56 keys, laid
//                         out and drawn once at the default window size
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPixmap>
#include <memory>
#include <vector>

#include "calculator/session/CalculatorSession.h"
#include "calculator/ui/Main.h"
#include "io/MemoryStorageService.h"
#include "kit/FontLibrary.h"
#include "kit/ValidationQueue.h"
#include "utils/timer/ManualScheduler.h"

namespace abacor {
namespace {

void BM_startup_fonts(benchmark::State& state) {
  std::vector<QByteArray> faces;
  for (const kit::FontFace& face : kit::FontLibrary::FACES) {
    QFile file(face.resource);
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("a face is missing");
    faces.push_back(file.readAll());
  }
  for (auto _ : state) {
    std::vector<int> ids;
    for (const QByteArray& data : faces) ids.push_back(QFontDatabase::addApplicationFontFromData(data));
    benchmark::DoNotOptimize(QFontDatabase::families());
    state.PauseTiming();
    for (int id : ids) QFontDatabase::removeApplicationFont(id);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_startup_fonts)->Unit(benchmark::kMillisecond);

void BM_startup_core(benchmark::State& state) {
  for (auto _ : state) {
    CalculatorSession session(std::make_shared<MemoryStorageService>());
    benchmark::DoNotOptimize(session.start());
  }
}
BENCHMARK(BM_startup_core)->Unit(benchmark::kMillisecond);

void BM_startup_root_view(benchmark::State& state) {
  ManualScheduler scheduler;
  for (auto _ : state) {
    Main main(scheduler, std::make_shared<MemoryStorageService>());
    main.resize(480, 760);
    main.start();
    kit::validateNow();
    benchmark::DoNotOptimize(main.grab());
  }
}
BENCHMARK(BM_startup_root_view)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace abacor

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  abacor::kit::FontLibrary::registerFonts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
