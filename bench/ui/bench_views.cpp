// The views on the key path: the keys of the typed formulas of BM_app_type_eval sent as Qt key
// events to a shown window holding the display above the keypad, each followed by the
// validation and the repaint it causes (only what changed is drawn), against one repaint of
// the whole window. Reports heap allocations per key: all of them (the calculator's included),
// the part our code made (ourAllocs: the rest is Qt's own), those of the views' validation
// pass (the formula editor reuses its cells and texts) and those of Qt's repaint of the
// marked regions.
//
// Long formulas: BM_paste_tokens/N pastes a formula of N tokens into the empty editor and
// shows it (the frame included); linear work means /10000 costs about 10× /1000.
// BM_view_key_long types a digit and takes it back at the end of a 5,000-token formula, to be
// read beside BM_view_key: a key should cost about the same however long the formula is.
// BM_history_scroll scrolls the history panel by a page per frame over a full history; goal: at
// most half of BM_view_full_repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calculator/controllers/DisplayController.h"
#include "calculator/data/Model.h"
#include "calculator/keypad/KeyCode.h"
#include "calculator/session/CalculatorSession.h"
#include "calculator/session/KeyLine.h"
#include "calculator/ui/controls/Caret.h"
#include "calculator/ui/controls/Display.h"
#include "calculator/ui/controls/FormulaEditor.h"
#include "calculator/ui/controls/FormulaRenderer.h"
#include "calculator/ui/controls/HistoryPanel.h"
#include "calculator/ui/controls/Keypad.h"
#include "calculator/ui/popups/PopUpController.h"
#include "io/MemoryStorageService.h"
#include "kit/Button.h"
#include "kit/FontLibrary.h"
#include "kit/Label.h"
#include "kit/LinearLayout.h"
#include "kit/StyleProviders.h"
#include "kit/ValidationQueue.h"
#include "support/AllocCounter.h"
#include "support/TypedFormulas.h"

namespace abacor {
namespace {

// Fonts on the labels, cells and keys, the caret's text: enough look for real text drawing.
// The formats are made once and copied, as a theme's cached formats are.
void installLook(kit::StyleProviders& styles) {
  static const kit::TextFormat text(kit::FontLibrary::FAMILY, 16, QColor(0x586e75));
  static const kit::TextFormat cell(kit::FontLibrary::FAMILY, 22, QColor(0x268bd2));
  static const kit::TextFormat caretText(kit::FontLibrary::FAMILY, 22, QColor(0xdc322f));
  static const QString insertCaret = QStringLiteral("▏");
  styles.forClass<kit::Label>().setDefaultStyleFunction(
      [](kit::Control& c) { static_cast<kit::Label&>(c).setTextFormat(text); });
  styles.forClass<FormulaRenderer>().setDefaultStyleFunction(
      [](kit::Control& c) { static_cast<FormulaRenderer&>(c).setCellTextFormat(QString(), cell); });
  styles.forClass<Caret>().setFunctionForStyleName(Caret::STYLE_NAME_INSERT, [](kit::Control& c) {
    auto& label = static_cast<kit::Label&>(c);
    label.setTextFormat(caretText);
    label.setText(insertCaret);
  });
  styles.forClass<kit::Button>().setDefaultStyleFunction([](kit::Control& c) {
    auto& b = static_cast<kit::Button&>(c);
    b.setFontStyles(text);
    b.setPadding(kit::Padding::all(4));
  });
}

// A key-down as the window system would send it, from a shortcut code (US layout).
QKeyEvent keyEventOf(int code) {
  const int key = code & 0xFF;
  Qt::KeyboardModifiers modifiers;
  if (code & KeyCode::CTRL_KEY) modifiers |= Qt::ControlModifier;
  if (code & KeyCode::ALT_KEY) modifiers |= Qt::AltModifier;
  if (code & KeyCode::SHIFT_KEY) modifiers |= Qt::ShiftModifier;
  int qtKey = key;  // digits and letters are the same codes
  switch (key) {
    case KeyCode::ENTER:
      qtKey = Qt::Key_Return;
      break;
    case KeyCode::BACKSPACE:
      qtKey = Qt::Key_Backspace;
      break;
    case KeyCode::EQUALS:
      qtKey = Qt::Key_Equal;
      break;
    case KeyCode::COMMA:
      qtKey = Qt::Key_Comma;
      break;
    case KeyCode::MINUS:
      qtKey = Qt::Key_Minus;
      break;
    case KeyCode::PERIOD:
      qtKey = Qt::Key_Period;
      break;
    case KeyCode::SLASH:
      qtKey = Qt::Key_Slash;
      break;
    default:
      break;
  }
  return QKeyEvent(QEvent::KeyPress, qtKey, modifiers);
}

class ViewBench {
 public:
  ViewBench()
      : session_(std::make_shared<MemoryStorageService>()),
        popUps_(session_.model(), session_.viewModel(), &session_.settingsModel()),
        displayController_(session_.model(), session_.viewModel()) {
    installLook(styles_);
    window_.setStyleProviders(&styles_);
    auto column = std::make_shared<kit::VerticalLayout>();
    column->setHorizontalAlign(kit::HorizontalAlign::Justify);
    column->setPadding(kit::Padding::all(8));
    column->setGap(8);
    window_.setLayout(column);
    popUps_.setRoot(&window_);
    started_ = session_.start();
    if (!started_) return;
    popUps_.setAppController(session_.appController());
    display_ = new Display(session_.model(), session_.viewModel(), &session_.settingsModel(),
                           displayController_, popUps_);
    window_.addChild(display_);
    keypad_ = new Keypad(session_.keypad());
    window_.addChild(keypad_);
    window_.resize(480, 720);
    window_.show();
    kit::validateNow();
    QCoreApplication::processEvents();
    for (const char* typed : bench::TYPED_FORMULAS) {
      for (int code : KeyLine::parse(typed).codes) keys_.push_back(code);
      keys_.push_back(KeyCode::ENTER);
    }
  }

  bool started() const { return started_; }
  std::size_t keyCount() const { return keys_.size(); }
  QWidget& window() { return window_; }

  // One key: its event, the delayed work of the calculator, then the frame it causes: the
  // validation pass of the views and the repaint of what they marked.
  void press(std::size_t i) {
    QKeyEvent event = keyEventOf(keys_[i]);
    QApplication::sendEvent(keypad_, &event);
    session_.settle();
    const std::uint64_t before = bench::allocationCount();
    kit::validateNow();
    const std::uint64_t validated = bench::allocationCount();
    // What the event loop does next: every posted event, the update request of the window (the
    // repaint of the marked regions) among them.
    QCoreApplication::sendPostedEvents();
    validateAllocations_ += validated - before;
    paintAllocations_ += bench::allocationCount() - validated;
    if (i + 1 == keys_.size()) session_.appController().clearHistory();
  }
  // One frame: the delayed work, the validation pass and the repaint it marked.
  void frame() {
    session_.settle();
    kit::validateNow();
    QCoreApplication::sendPostedEvents();
  }
  void pasteFrame(const std::string& text) {
    session_.pasteText(text);
    frame();
  }
  void clearFrame() {
    session_.keypadController().clearAC();
    frame();
  }
  void keyFrame(int code) {
    QKeyEvent event = keyEventOf(code);
    QApplication::sendEvent(keypad_, &event);
    frame();
  }
  std::uint64_t validateAllocations() const { return validateAllocations_; }
  std::uint64_t paintAllocations() const { return paintAllocations_; }

 private:
  kit::StyleProviders styles_;
  CalculatorSession session_;
  PopUpController popUps_;
  DisplayController displayController_;
  kit::LayoutGroup window_;
  Display* display_ = nullptr;
  Keypad* keypad_ = nullptr;
  bool started_ = false;
  std::vector<int> keys_;
  std::uint64_t validateAllocations_ = 0;
  std::uint64_t paintAllocations_ = 0;
};

void BM_view_key(benchmark::State& state) {
  ViewBench bench;
  if (!bench.started()) {
    state.SkipWithError("the calculator did not start");
    return;
  }
  // Warm: every formula once, so every cell and every text exists.
  for (std::size_t i = 0; i < bench.keyCount(); ++i) bench.press(i);
  std::size_t i = 0;
  const std::uint64_t validateBefore = bench.validateAllocations();
  const std::uint64_t paintBefore = bench.paintAllocations();
  const std::uint64_t before = bench::allocationCount();
  const std::uint64_t oursBefore = bench::ourAllocationCount();
  for (auto _ : state) {
    bench.press(i);
    if (++i == bench.keyCount()) i = 0;
  }
  const double keys = static_cast<double>(state.iterations());
  state.counters["allocs/key"] = static_cast<double>(bench::allocationCount() - before) / keys;
  state.counters["ourAllocs/key"] = static_cast<double>(bench::ourAllocationCount() - oursBefore) / keys;
  state.counters["validateAllocs/key"] =
      static_cast<double>(bench.validateAllocations() - validateBefore) / keys;
  state.counters["paintAllocs/key"] = static_cast<double>(bench.paintAllocations() - paintBefore) / keys;
}
BENCHMARK(BM_view_key);

void BM_view_full_repaint(benchmark::State& state) {
  ViewBench bench;
  if (!bench.started()) {
    state.SkipWithError("the calculator did not start");
    return;
  }
  for (std::size_t i = 0; i < 20; ++i) bench.press(i);  // a formula on the display
  for (auto _ : state) bench.window().repaint();
}
BENCHMARK(BM_view_full_repaint);

// One frame of the history panel scrolled by a page: the new position, the validation pass and
// the repaint of the panel, at the size of BM_view_full_repaint's window, cycling through the
// whole history (warm: every row was seen once). The model keeps at most
// Model::MAX_HISTORY_ITEMS items, so the history is filled to that cap ("items"); a frame
// draws only the rows on screen, so its cost does not grow with the number of items.
void BM_history_scroll(benchmark::State& state) {
  CalculatorSession session(std::make_shared<MemoryStorageService>());
  if (!session.start()) {
    state.SkipWithError("the calculator did not start");
    return;
  }
  for (std::size_t i = 0; i < Model::MAX_HISTORY_ITEMS; ++i)
    session.typeText(std::to_string(i) + "*3/7+sin(" + std::to_string(i % 90) + ")");
  HistoryPanel panel(session.model(), session.viewModel(), session.keypadController());
  // The rows' font and padding as the theme gives them at the design window size: the regular
  // size, 28 design pixels, and twice the token padding, 8, each scaled by 125 / 264.
  HistoryList::Looks looks;
  looks.font = kit::TextFormat(kit::FontLibrary::FAMILY, 13, QColor(0x586e75)).font;
  looks.padding = 8;
  panel.list()->setLooks(looks);
  panel.resize(480, 720);
  panel.show();
  kit::validateNow();
  QCoreApplication::processEvents();
  const double page = panel.height();
  double position = panel.maxVerticalScrollPosition();
  auto frame = [&] {
    position -= page;
    if (position < 0) position = panel.maxVerticalScrollPosition();
    panel.setVerticalScrollPosition(position);
    kit::validateNow();
    // The repaint of what moved, as the event loop's next update request does it.
    QCoreApplication::sendPostedEvents();
  };
  for (double seen = 0; seen <= panel.maxVerticalScrollPosition() + page; seen += page) frame();
  for (auto _ : state) frame();
  state.counters["items"] = session.model().numHistoryItems();
}
BENCHMARK(BM_history_scroll);

// "1+1+…+1": n tokens (n odd keeps it a complete formula; an even n ends on "+").
std::string formulaOfTokens(int n) {
  std::string text;
  text.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) text += i % 2 == 0 ? '1' : '+';
  return text;
}

void BM_paste_tokens(benchmark::State& state) {
  ViewBench bench;
  if (!bench.started()) {
    state.SkipWithError("the calculator did not start");
    return;
  }
  const std::string text = formulaOfTokens(static_cast<int>(state.range(0)));
  bench.pasteFrame(text);  // warm: every cell the paste needs exists
  for (auto _ : state) {
    state.PauseTiming();
    bench.clearFrame();
    state.ResumeTiming();
    bench.pasteFrame(text);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_paste_tokens)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_view_key_long(benchmark::State& state) {
  ViewBench bench;
  if (!bench.started()) {
    state.SkipWithError("the calculator did not start");
    return;
  }
  bench.pasteFrame(formulaOfTokens(5001));
  const int keys[] = {'7', KeyCode::BACKSPACE};
  for (int k = 0; k < 4; ++k) bench.keyFrame(keys[k % 2]);
  std::size_t i = 0;
  const std::uint64_t before = bench::allocationCount();
  const std::uint64_t oursBefore = bench::ourAllocationCount();
  for (auto _ : state) bench.keyFrame(keys[i++ % 2]);
  const double n = static_cast<double>(state.iterations());
  state.counters["allocs/key"] = static_cast<double>(bench::allocationCount() - before) / n;
  state.counters["ourAllocs/key"] = static_cast<double>(bench::ourAllocationCount() - oursBefore) / n;
}
BENCHMARK(BM_view_key_long);

}  // namespace
}  // namespace abacor

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_SCALE_FACTOR", "1", 1);
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  abacor::kit::FontLibrary::registerFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
