// The formula typed as text on a started root view: the line over the formula row, what Enter
// and Escape do, and the keys and chords it keeps from the calculator behind it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>
#include <string>

#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/display/ClipboardText.h"
#include "calculator/support/SessionTokens.h"
#include "calculator/ui/FormulaClipboard.h"
#include "calculator/ui/Main.h"
#include "calculator/ui/controls/Display.h"
#include "calculator/ui/controls/FormulaEditor.h"
#include "calculator/ui/controls/ResultDisplay.h"
#include "calculator/ui/popups/ChangeLogAlertController.h"
#include "calculator/ui/popups/FormulaLine.h"
#include "calculator/ui/popups/PopUpController.h"
#include "io/FileStorageService.h"
#include "io/support/TempDir.h"
#include "kit/Alert.h"
#include "kit/Label.h"
#include "kit/PopUpManager.h"
#include "kit/ValidationQueue.h"
#include "support/LogCapture.h"
#include "utils/timer/ManualScheduler.h"

namespace abacor {
namespace {

const QKeySequence TYPE_FORMULA(Qt::CTRL | Qt::SHIFT | Qt::Key_L);

class FormulaLineTest : public ::testing::Test {
 protected:
  LogCapture log;
  TempDir dir;
  ManualScheduler scheduler;
  Main main{scheduler, std::make_shared<FileStorageService>(dir.path())};
  int tokensChanges = 0;

  void SetUp() override {
    main.resize(480, 760);
    main.start();
    ASSERT_TRUE(main.session().isStarted());
    // A first start shows the release notes, which own the keyboard until they close.
    if (kit::Alert* notes = main.popUpController().changeLogAlertController().alert()) notes->close(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    kit::validateNow();
    main.session().model().addEventListener("tokensChange", [this](const Event&) { ++tokensChanges; });
  }

  // The chord, as the keyboard sends it to whatever has the focus.
  FormulaLine* open() {
    QTest::keySequence(QApplication::focusWidget(), TYPE_FORMULA);
    kit::validateNow();
    return main.formulaLine();
  }
  static void typeInto(QWidget* w, const char* text) { QTest::keyClicks(w, QString::fromUtf8(text)); }
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::string formula() { return shownFormula(main.session().model()); }
  // The display's rows below the formula row lie wholly under the line's panel: a row ending
  // below the panel would show the tops of its digits under it.
  void expectThePanelCoversTheResultRow(const FormulaLine& line) {
    ResultDisplay* result = main.display()->resultDisplay();
    const QRect shown(result->mapTo(&main, QPoint(0, 0)), result->size());
    EXPECT_TRUE(line.geometry().contains(shown)) << main.width() << "x" << main.height();
  }
};

TEST_F(FormulaLineTest, EnterInsertsTheTypedTextAtTheCaretAsOneEdit) {
  QTest::keyClicks(&main, QStringLiteral("1+"));
  ASSERT_EQ(formula(), "1 +");
  tokensChanges = 0;
  FormulaLine* line = open();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->field()->hasFocus());
  // Over the formula row, at its width.
  FormulaEditor* row = main.display()->formulaEditor();
  EXPECT_EQ(line->geometry().topLeft(), row->mapTo(&main, QPoint(0, 0)));
  EXPECT_EQ(line->width(), row->width());
  EXPECT_GE(line->height(), row->height());

  // Letters are text here, not the keypad's shortcuts ("s" would be the sine).
  typeInto(QApplication::focusWidget(), "sqrt(2)^2");
  EXPECT_EQ(line->field()->text(), "sqrt(2)^2");
  EXPECT_EQ(formula(), "1 +");
  press(Qt::Key_Return);
  EXPECT_EQ(main.formulaLine(), nullptr);
  EXPECT_EQ(formula(), "1 + j:sqrt ( 2 ) ^ 2");
  EXPECT_EQ(tokensChanges, 1);
  EXPECT_TRUE(main.hasFocus());
  main.session().keypadController().equals();
  EXPECT_EQ(ClipboardText::resultText(main.session().viewModel()), "3");
}

TEST_F(FormulaLineTest, AnUnreadableTextShowsTheReadersErrorUnderTheFieldAndChangesNothing) {
  QTest::keyClicks(&main, QStringLiteral("7"));
  tokensChanges = 0;
  FormulaLine* line = open();
  ASSERT_NE(line, nullptr);
  const int closedHeight = line->height();
  typeInto(line->field(), "2+sine(30)");
  press(Qt::Key_Enter);
  kit::validateNow();
  ASSERT_EQ(main.formulaLine(), line);
  EXPECT_EQ(line->error(), "Unknown name \"sine\" at column 3.");
  EXPECT_TRUE(line->errorLabel()->isVisible());
  EXPECT_GT(line->height(), closedHeight);
  EXPECT_GE(line->errorLabel()->geometry().top(), line->field()->geometry().bottom());
  expectThePanelCoversTheResultRow(*line);
  EXPECT_EQ(line->field()->text(), "2+sine(30)");
  EXPECT_EQ(line->field()->cursorPosition(), 2);
  EXPECT_EQ(tokensChanges, 0);
  EXPECT_EQ(formula(), "7");
  // The line follows the formula row of a window that grows, and its text grows with the keys'.
  const int fontSize = line->field()->font().pixelSize();
  main.resize(720, 1140);
  kit::validateNow();
  QCoreApplication::sendPostedEvents();
  kit::validateNow();
  FormulaEditor* row = main.display()->formulaEditor();
  EXPECT_EQ(line->geometry().topLeft(), row->mapTo(&main, QPoint(0, 0)));
  EXPECT_EQ(line->width(), row->width());
  EXPECT_GT(line->field()->font().pixelSize(), fontSize);
  expectThePanelCoversTheResultRow(*line);
  // Mending the text takes the error away; Escape closes the line and inserts nothing.
  press(Qt::Key_Backspace);
  EXPECT_EQ(line->error(), "");
  press(Qt::Key_Escape);
  EXPECT_EQ(main.formulaLine(), nullptr);
  EXPECT_EQ(formula(), "7");
  EXPECT_EQ(tokensChanges, 0);
  EXPECT_TRUE(main.hasFocus());
}

// The cursor goes before the unreadable part, the column counted in characters ("√" and "×"
// are three and two bytes of the text handed to the reader); an error without a column (too
// long a text) leaves the cursor where it was.
TEST_F(FormulaLineTest, AfterAnErrorTheCursorStandsAtTheColumnItNames) {
  FormulaLine* line = open();
  ASSERT_NE(line, nullptr);
  std::string tooLong;
  for (int i = 0; i <= 5000; ++i) tooLong += "1+";
  struct Case {
    std::string text;
    int cursor;
  };
  for (const Case& c :
       {Case{"√(2)×sine(3)", 5}, Case{"2$", 1}, Case{"sqrt 2 + log(100)", 9}, Case{tooLong, 0}}) {
    line->field()->setText(QString::fromStdString(c.text));
    line->field()->setCursorPosition(0);
    line->submit();
    ASSERT_NE(line->error(), "") << c.text;
    EXPECT_EQ(line->field()->cursorPosition(), c.cursor) << c.text;
  }
  EXPECT_EQ(formula(), "");
}

// While the line is open the keypad and the window's chords get nothing: F7 (Sci), Escape's
// clear, Ctrl+Shift+X (copy the formula), Tab; its own chord does not open a second line.
TEST_F(FormulaLineTest, TheLineKeepsEveryKeyFromTheCalculatorBehindIt) {
  QTest::keyClicks(&main, QStringLiteral("5"));
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  const ResultDisplayFormat* format = main.session().viewModel().resultDisplayFormat();
  FormulaLine* line = open();
  ASSERT_NE(line, nullptr);
  for (Qt::Key key : {Qt::Key_F7, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_F12}) press(key);
  press(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keySequence(QApplication::focusWidget(), TYPE_FORMULA);
  EXPECT_EQ(main.formulaLine(), line);
  EXPECT_TRUE(line->field()->hasFocus());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
  EXPECT_EQ(main.session().viewModel().resultDisplayFormat(), format);
  EXPECT_EQ(formula(), "5");
  // Ctrl+V is the field's own paste.
  QGuiApplication::clipboard()->setText(QStringLiteral("pi"));
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(line->field()->text(), "pi");
  EXPECT_EQ(formula(), "5");
  press(Qt::Key_Return);
  EXPECT_EQ(formula(), "5 c:pi");
}

TEST_F(FormulaLineTest, TheMenuItemShowsTheChordAndOpensTheLineAPressOutsideClosesIt) {
  std::unique_ptr<QMenu> menu(main.clipboard()->createMenu(nullptr));
  QAction* item = nullptr;
  for (QAction* action : menu->actions())
    if (action->text().startsWith(QStringLiteral("Type formula…"))) item = action;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Type formula…\tCtrl+Shift+L"));
  EXPECT_EQ(main.display()->formulaEditor()->toolTip(), QStringLiteral("Type formula… (Ctrl+Shift+L)"));
  item->trigger();
  kit::validateNow();
  FormulaLine* line = main.formulaLine();
  ASSERT_NE(line, nullptr);
  typeInto(line->field(), "9");
  // A press on the field is the field's; one on the keypad closes the line, inserting nothing.
  QTest::mouseClick(line->field(), Qt::LeftButton);
  EXPECT_EQ(main.formulaLine(), line);
  QWidget* overlay = main.popUpController().popUpManager()->overlayOf(line);
  ASSERT_NE(overlay, nullptr);
  QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier,
                    QPoint(overlay->width() / 2, overlay->height() - 5));
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(main.formulaLine(), nullptr);
  EXPECT_EQ(formula(), "");
}

// Neither the chord nor the menu opens a line while keyboard input is off or another modal
// pop-up (the release notes) has the keyboard.
TEST_F(FormulaLineTest, TheLineOpensOnlyWhileTheCalculatorTakesKeys) {
  main.session().viewModel().setKeyboardInputEnabled(false);
  main.openFormulaLine();
  EXPECT_EQ(main.formulaLine(), nullptr);
  main.session().viewModel().setKeyboardInputEnabled(true);
  kit::Alert::show(*main.popUpController().popUpManager(), "Notes", "text", {"OK"});
  main.openFormulaLine();
  EXPECT_EQ(main.formulaLine(), nullptr);
}

}  // namespace
}  // namespace abacor
