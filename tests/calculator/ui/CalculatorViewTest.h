#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <ostream>

#include "calculator/controllers/DisplayController.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/session/CalculatorSession.h"
#include "calculator/ui/controls/Caret.h"
#include "calculator/ui/controls/Display.h"
#include "calculator/ui/controls/FormulaEditor.h"
#include "calculator/ui/controls/FormulaRenderer.h"
#include "calculator/ui/controls/Keypad.h"
#include "calculator/ui/controls/ResultDisplay.h"
#include "calculator/ui/controls/StatusBar.h"
#include "calculator/ui/popups/PopUpController.h"
#include "io/MemoryStorageService.h"
#include "kit/Button.h"
#include "kit/FontLibrary.h"
#include "kit/Label.h"
#include "kit/LinearLayout.h"
#include "kit/StyleProviders.h"
#include "kit/ValidationQueue.h"
#include "support/ui/UiTest.h"

// QStrings in failure messages as their text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace abacor::test {

// The look the views need to be usable in tests without the calculator theme: the app's font
// on labels, cells and keys, and the caret's two texts.
inline void installTestLook(kit::StyleProviders& styles) {
  auto& labels = styles.forClass<kit::Label>();
  labels.setDefaultStyleFunction([](kit::Control& c) {
    static_cast<kit::Label&>(c).setTextFormat(
        kit::TextFormat(kit::FontLibrary::FAMILY, 16, QColor(0x586e75)));
  });
  auto& cells = styles.forClass<FormulaRenderer>();
  cells.setDefaultStyleFunction([](kit::Control& c) {
    static_cast<FormulaRenderer&>(c).setCellTextFormat(
        QString(), kit::TextFormat(kit::FontLibrary::FAMILY, 20, QColor(0x268bd2)));
  });
  auto& caret = styles.forClass<Caret>();
  caret.setDefaultStyleFunction([](kit::Control& c) {
    static_cast<kit::Label&>(c).setTextFormat(
        kit::TextFormat(kit::FontLibrary::FAMILY, 20, QColor(0xdc322f)));
  });
  caret.setFunctionForStyleName(Caret::STYLE_NAME_INSERT, [](kit::Control& c) {
    static_cast<kit::Label&>(c).setText(QStringLiteral("▏"));
  });
  caret.setFunctionForStyleName(Caret::STYLE_NAME_REPLACE, [](kit::Control& c) {
    static_cast<kit::Label&>(c).setText(QStringLiteral("_"));
  });
  // The result display's fonts: extra large digits, a large exponent, "x10" in the regular size.
  auto sized = [](int px) {
    return [px](kit::Control& c) {
      auto& label = static_cast<kit::Label&>(c);
      label.setTextFormat(
          kit::TextFormat(kit::FontLibrary::FAMILY, px, QColor(0x586e75)).withAlign(Qt::AlignRight));
    };
  };
  labels.setFunctionForStyleName(ResultDisplay::CHILD_STYLE_NAME_RESULT_DISPLAY_DIGITS_LABEL, sized(36));
  labels.setFunctionForStyleName(ResultDisplay::CHILD_STYLE_NAME_RESULT_DISPLAY_EXPONENT_LABEL, sized(22));
  labels.setFunctionForStyleName(ResultDisplay::CHILD_STYLE_NAME_RESULT_DISPLAY_X10_LABEL, sized(16));
  auto& buttons = styles.forClass<kit::Button>();
  buttons.setDefaultStyleFunction([](kit::Control& c) {
    auto& b = static_cast<kit::Button&>(c);
    b.setFontStyles(kit::TextFormat(kit::FontLibrary::FAMILY, 14, QColor(0x073642)));
    b.setSelectedFontStyles(kit::TextFormat(kit::FontLibrary::FAMILY, 14, QColor(0xcb4b16), true));
    b.setPadding(kit::Padding::all(4));
  });
}

// Hands the release notes of the start-up to the pop-up controller once it exists, when a test
// wants them (a fresh state in memory would otherwise show them before every test).
struct ReleaseNotesPopUps : IPopUpController {
  IPopUpController* target = nullptr;
  void showChangeLog(const std::vector<ChangeLogEntry>& entries) override {
    if (target != nullptr) target->showChangeLog(entries);
  }
};

// A window holding the display above the keypad over a started calculator (settings and
// state in memory), typed into with Qt key events and taps.
class CalculatorViewTest : public kit::test::UiTest {
 protected:
  std::shared_ptr<MemoryStorageService> storage = std::make_shared<MemoryStorageService>();
  ReleaseNotesPopUps releaseNotes;
  bool showReleaseNotes = false;
  std::unique_ptr<CalculatorSession> session;
  std::unique_ptr<DisplayController> displayController;
  std::unique_ptr<PopUpController> popUps;
  std::unique_ptr<kit::LayoutGroup> window;
  Display* display = nullptr;
  Keypad* keypad = nullptr;

  void SetUp() override {
    kit::test::UiTest::SetUp();
    installTestLook(styles);
  }
  void TearDown() override {
    window.reset();
    popUps.reset();
    displayController.reset();
    session.reset();
    kit::test::UiTest::TearDown();
  }

  // Starts the calculator and shows the window.
  void open(int width = 480, int height = 720) {
    session = std::make_unique<CalculatorSession>(storage, false, &releaseNotes);
    popUps =
        std::make_unique<PopUpController>(session->model(), session->viewModel(), &session->settingsModel());
    popUps->setAppController(session->appController());
    if (showReleaseNotes) releaseNotes.target = popUps.get();
    displayController = std::make_unique<DisplayController>(session->model(), session->viewModel());
    window = std::make_unique<kit::LayoutGroup>();
    window->setStyleProviders(&styles);
    auto column = std::make_shared<kit::VerticalLayout>();
    column->setHorizontalAlign(kit::HorizontalAlign::Justify);
    column->setGap(8);
    column->setPadding(kit::Padding::all(8));
    window->setLayout(column);
    popUps->setRoot(window.get());
    display = new Display(session->model(), session->viewModel(), &session->settingsModel(),
                          *displayController, *popUps);
    window->addChild(display);
    ASSERT_TRUE(session->start());
    keypad = new Keypad(session->keypad());
    keypad->setPopUpManager(popUps->popUpManager());
    window->addChild(keypad);
    kit::test::showSized(*window, width, height);
  }

  // Lets the views catch up as the next frame would: the delayed work of the calculator, then
  // the validation pass.
  void settle() {
    session->settle();
    kit::validateNow();
  }
  void type(const char* keys) {
    QTest::keyClicks(keypad, QString::fromUtf8(keys));
    settle();
  }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keypad, key, modifiers);
    settle();
  }
  void tapKey(std::string_view actionId) {
    kit::test::tap(keypad->keyOf(actionId));
    settle();
  }

  FormulaEditor& editor() { return *display->formulaEditor(); }
  FormulaRenderer& row() { return *editor().renderer(); }
  ViewModel& vm() { return session->viewModel(); }
  // The texts of the visible cells joined, the trailing blank cell included.
  QString shownFormula() {
    QString out;
    for (std::size_t i = 0; i <= row().tokenCount(); ++i)
      out += row().cellAt(static_cast<int>(i))->look->text;
    return out;
  }
  // A point of the row at a column of a cell, half way down.
  QPoint cellPoint(int index, double column = 0.5) {
    const QRect cell = *row().getTokenBounds(index);
    return {cell.x() + static_cast<int>(column * row().characterWidth()), cell.height() / 2};
  }
};

}  // namespace abacor::test
