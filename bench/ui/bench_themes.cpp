// Theme load and colour-scheme switch of a keypad-like tree of 60 buttons.
//
//   BM_theme_load       construct and load the calculator theme (atlas decoding, metadata, base
//                       style, scheme, style registrations) and style a tree of 60 buttons
//   BM_restyle_scheme   one scheme switch of that tree: validation, applyStylesToTree, the
//                       validation pass and a repaint; "pixmaps" counts the skin pixmaps one
//                       switch creates with an empty pixmap cache (goal: at most one per
//                       distinct texture, colour and size)
//   BM_session_save     one save of a session with 200 history items (capture, JSON, LZMA,
//                       the slot record) into a storage in memory; goal: at most BM_theme_load
//   BM_session_save_file  the same into a slot file in a temporary folder (written atomically
//                       and forced to the disk), for the figure with the disk
//   BM_restyle_resize   one resize of that tree between the design window (480×760) and
//                       1280×1024 with the theme's scale following it: the new scale, the
//                       theme's validation, applyStylesToTree and the validation pass with the
//                       layout (goal: within 2× of BM_restyle_scheme)
//   BM_restyle_resize_repaint  the same and the repaint at the new size, beside
//   BM_resize_repaint   the resize and repaint at a fixed scale: the difference is what the
//                       re-style adds to a frame that paints a window of that size anyway
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <string>

#include "calculator/controllers/SessionController.h"
#include "calculator/session/CalculatorSession.h"
#include "calculator/ui/themes/AbacorCorvaneTheme.h"
#include "io/FileStorageService.h"
#include "io/MemoryStorageService.h"
#include "kit/Button.h"
#include "kit/FontLibrary.h"
#include "kit/LayoutGroup.h"
#include "kit/LinearLayout.h"
#include "kit/SkinPixmapCache.h"
#include "kit/StyleProviders.h"
#include "kit/ValidationQueue.h"
#include "themes/ApplyStylesToTree.h"
#include "utils/timer/ManualScheduler.h"
#include "utils/timer/TimerUtil.h"

namespace {

using abacor::AbacorCorvaneTheme;
using abacor::AbacorCorvaneThemeBase;
namespace kit = abacor::kit;

constexpr int ROWS = 6;
constexpr int COLUMNS = 10;

// Six rows of ten keys in the three kinds of the keypad, laid out like the keypad's grids, in
// the theme's look.
std::unique_ptr<kit::LayoutGroup> makeTree(AbacorCorvaneTheme& theme) {
  auto root = std::make_unique<kit::LayoutGroup>();
  root->setStyleProviders(&theme.styleProviders());
  root->addStyleName(AbacorCorvaneThemeBase::KEYPAD_MAIN_GRID);
  const char* kinds[] = {AbacorCorvaneThemeBase::KEYPAD_FUN_BUTTON,
                         AbacorCorvaneThemeBase::KEYPAD_MAIN_BUTTON,
                         AbacorCorvaneThemeBase::KEYPAD_DEL_BUTTON};
  for (int r = 0; r < ROWS; ++r) {
    auto* row = new kit::LayoutGroup;
    row->addStyleName(AbacorCorvaneThemeBase::KEYPAD_MAIN_ROW);
    for (int c = 0; c < COLUMNS; ++c) {
      auto* key = new kit::Button(QString::number(c));
      key->addStyleName(kinds[r % 3]);
      row->addChild(key);
    }
    root->addChild(row);
  }
  root->resize(COLUMNS * 60, ROWS * 60);
  return root;
}

// The tree at a size on the screen, validated and painted once, under the loaded theme.
std::unique_ptr<kit::LayoutGroup> shownTree(AbacorCorvaneTheme& theme, QSize size) {
  theme.load();
  auto tree = makeTree(theme);
  tree->resize(size);
  tree->show();
  while (tree->windowHandle() == nullptr || !tree->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  kit::validateNow();
  tree->repaint();
  return tree;
}

// Empties the tinted-pixmap cache outside the timing; returns the count of pixmaps made so far.
std::size_t emptyPixmapCache(benchmark::State& state, kit::SkinPixmapCache& cache) {
  state.PauseTiming();
  cache.clear();
  const std::size_t made = cache.pixmapsCreated();
  state.ResumeTiming();
  return made;
}

void BM_theme_load(benchmark::State& state) {
  abacor::ManualScheduler scheduler;
  abacor::TimerUtil timers(scheduler);
  for (auto _ : state) {
    AbacorCorvaneTheme theme(timers, abacor::themes::ScreenInfo{}, "rounded", "solarized-dark");
    theme.load();
    auto tree = makeTree(theme);
    kit::validateNow();
    benchmark::DoNotOptimize(tree.get());
    theme.dispose();
  }
}
BENCHMARK(BM_theme_load)->Unit(benchmark::kMillisecond);

void BM_restyle_scheme(benchmark::State& state) {
  abacor::ManualScheduler scheduler;
  abacor::TimerUtil timers(scheduler);
  AbacorCorvaneTheme theme(timers, abacor::themes::ScreenInfo{}, "rounded", "solarized-dark");
  auto tree = shownTree(theme, QSize(COLUMNS * 60, ROWS * 60));
  bool light = false;
  std::size_t pixmaps = 0;
  for (auto _ : state) {
    const std::size_t before = emptyPixmapCache(state, theme.skinPixmaps());
    light = !light;
    theme.setColorSchemeName(light ? "solarized-light" : "solarized-dark");
    theme.validate();
    abacor::themes::applyStylesToTree(*tree);
    kit::validateNow();
    tree->repaint();
    pixmaps += theme.skinPixmaps().pixmapsCreated() - before;
  }
  state.counters["pixmaps"] = benchmark::Counter(static_cast<double>(pixmaps) / state.iterations());
  theme.dispose();
}
BENCHMARK(BM_restyle_scheme)->Unit(benchmark::kMillisecond);

// A session whose history holds 200 typical calculations, as a long day leaves it.
void saveSession(benchmark::State& state, std::shared_ptr<abacor::IStorageService> storage) {
  abacor::CalculatorSession session(std::move(storage));
  session.keepSession();
  session.start();
  const char* lines[] = {"sin(30)+cos(60)", "2pi×3.75", "1/3", "max(3,7)−2^10",
                         "(1+i)^2",         "5!/3!",    "1/0", "√2×√2"};
  for (int i = 0; i < 200; ++i) session.typeText(lines[i % 8]);
  abacor::SessionController& keeper = *session.sessionController();
  for (auto _ : state) benchmark::DoNotOptimize(keeper.save());
}

void BM_session_save(benchmark::State& state) {
  saveSession(state, std::make_shared<abacor::MemoryStorageService>());
}
BENCHMARK(BM_session_save)->Unit(benchmark::kMillisecond);

void BM_session_save_file(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "abacor-bench-session-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  saveSession(state, std::make_shared<abacor::FileStorageService>(dir));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_session_save_file)->Unit(benchmark::kMillisecond);
// Resizes the tree between the design window and 1280×1024, one way per iteration, with an
// empty pixmap cache: with the theme's scale following the size or fixed, with or without the
// repaint that follows.
void resizeTree(benchmark::State& state, bool followScale, bool repaint) {
  using abacor::themes::ScreenInfo;
  abacor::ManualScheduler scheduler;
  abacor::TimerUtil timers(scheduler);
  AbacorCorvaneTheme theme(timers, ScreenInfo::forWindow(480, 760), "rounded", "solarized-dark");
  auto tree = shownTree(theme, QSize(480, 760));
  bool big = false;
  std::size_t pixmaps = 0;
  for (auto _ : state) {
    const std::size_t before = emptyPixmapCache(state, theme.skinPixmaps());
    big = !big;
    const QSize size = big ? QSize(1280, 1024) : QSize(480, 760);
    tree->resize(size);
    if (followScale) {
      theme.setScreen(ScreenInfo::forWindow(size.width(), size.height()));
      abacor::themes::applyStylesToTree(*tree);
    }
    kit::validateNow();
    if (repaint) tree->repaint();
    pixmaps += theme.skinPixmaps().pixmapsCreated() - before;
  }
  state.counters["pixmaps"] = benchmark::Counter(static_cast<double>(pixmaps) / state.iterations());
  theme.dispose();
}

void BM_restyle_resize(benchmark::State& state) {
  resizeTree(state, true, false);
}
BENCHMARK(BM_restyle_resize)->Unit(benchmark::kMillisecond);

void BM_restyle_resize_repaint(benchmark::State& state) {
  resizeTree(state, true, true);
}
BENCHMARK(BM_restyle_resize_repaint)->Unit(benchmark::kMillisecond);

void BM_resize_repaint(benchmark::State& state) {
  resizeTree(state, false, true);
}
BENCHMARK(BM_resize_repaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  kit::FontLibrary::registerFonts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
