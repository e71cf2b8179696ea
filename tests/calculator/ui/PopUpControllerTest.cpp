/*
 * Checks the pop-ups of an opened calculator view: the callout that points at a faulty token, the
 * release notes, and the slider that sets the digits of a result format. Errors come from
 * evaluating a typed formula, or from calling the callout's controller directly; the slider comes
 * from a long press on a format key. Each test then follows the pop-up to its end, which may be an
 * edit, a button, a press outside or a change of format. The fixture adds helpers that turn widget
 * rectangles into window coordinates, so that places can be compared across widgets, and one that
 * holds a key long enough.
 */
#include <QSignalSpy>

#include "calculator/ui/CalculatorViewTest.h"
#include "calculator/ui/popups/ChangeLogAlertController.h"
#include "calculator/ui/popups/DigitsPopUp.h"
#include "calculator/ui/popups/FormulaErrorCalloutController.h"
#include "kit/Alert.h"
#include "kit/ButtonGroup.h"
#include "kit/PopUpManager.h"
#include "kit/Slider.h"
#include "kit/TextCallout.h"
#include "math/expression/MathExpression.h"
#include "utils/Errors.h"

namespace abacor::test {
namespace {

// Opening the view is left to each test, because some first pick a window size or set
// showReleaseNotes.
class PopUpControllerTest : public CalculatorViewTest {
 protected:
  // Null while no callout is open. It is asked for anew each time, since another error replaces
  // the callout with a new object.
  kit::TextCallout* callout() { return popUps->formulaErrorCalloutController().callout(); }
  // The callout's rectangle in the window.
  QRect calloutRect() { return QRect(callout()->mapTo(window.get(), QPoint(0, 0)), callout()->size()); }
  // The area is in the widget's own coordinates; an empty one stands for the whole widget.
  QRect inWindow(QWidget* w, QRect area = QRect()) {
    if (area.isEmpty()) area = w->rect();
    return QRect(w->mapTo(window.get(), area.topLeft()), area.size());
  }
  // Counts the visible callouts below the window, not just the one the controller knows, so a
  // replaced callout that stayed on screen would be noticed. Hidden ones do not count.
  int openCallouts() {
    int n = 0;
    for (kit::TextCallout* c : window->findChildren<kit::TextCallout*>()) n += c->isVisible() ? 1 : 0;
    return n;
  }
  // The callout opens below the view, its arrow at the view's centre.
  void expectBelow(QWidget* origin, QRect area = QRect()) {
    // A failed assertion here returns from this helper, not from the test that called it.
    ASSERT_NE(callout(), nullptr);
    EXPECT_EQ(callout()->currentPosition(), kit::CALLOUT_BOTTOM);
    const QRect view = inWindow(origin, area);
    const QRectF body = callout()->bodyRect().translated(calloutRect().topLeft());
    const QRectF arrow = callout()->arrowRect().translated(calloutRect().topLeft());
    // One pixel of overlap is allowed: the body may start on the last pixel row of the view.
    EXPECT_GE(body.top(), view.top() + view.height() - 1);
    // An empty arrow rectangle means there is no arrow to place. Otherwise its centre may be off
    // by 1.5 pixels, because QRect::center() gives whole pixels and the arrow has fractional ones.
    if (!arrow.isEmpty()) {
      EXPECT_NEAR(arrow.center().x(), view.center().x(), 1.5);
    }
    // The body need not be centred on the view, for instance near a window edge, but it must span
    // the view's centre.
    EXPECT_LE(body.left(), view.center().x());
    EXPECT_GE(body.right(), view.center().x());
  }
  // Holds the key down until its long press has run.
  void longPress(std::string_view id) {
    kit::Button* key = keypad->keyOf(id);
    bool pressed = false;
    // The slot writes to a local variable, hence the disconnect below: a later long press on the
    // same key must not touch it.
    auto connection = QObject::connect(key, &kit::Button::longPressed, [&pressed] { pressed = true; });
    QTest::mousePress(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    // Waits in real time, up to three seconds, with events running so that the key's timer can
    // fire. Releasing before that would make it a plain tap.
    QTRY_VERIFY_WITH_TIMEOUT(pressed, 3000);
    QTest::mouseRelease(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
    QObject::disconnect(connection);
    settle();
  }
};

TEST_F(PopUpControllerTest, TheAppControllerIsSetOnce) {
  open();
  try {
    popUps->setAppController(session->appController());
    // Reached when the second call did not throw, which must fail the test. After the error the
    // first controller must still be in place.
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Illegal operation for an already initialized property appController.");
  }
  EXPECT_EQ(popUps->appController(), &session->appController());
}

// An error points the shortened message at the cell of its index, below it, and scrolls that
// cell into view; a second error replaces the callout; editing closes it.
TEST_F(PopUpControllerTest, TheErrorCalloutSitsBelowTheFaultyTokenUntilTheErrorIsLeft) {
  open();
  type("2+3)");
  key(Qt::Key_Return);
  ASSERT_EQ(vm().displayState(), &DisplayState::ERROR);
  ASSERT_NE(callout(), nullptr);
  EXPECT_TRUE(callout()->hasStyleName(FormulaErrorCalloutController::CALLOUT_STYLE_NAME));
  EXPECT_EQ(callout()->text(), "Mismatched parenthesis");
  const int index = vm().result()->errorIndex();
  // The tokens 2, +, 3 and ) have the indexes 0 to 3, so the unmatched bracket is 3. This is
  // asserted before the index is used, because the bounds are dereferenced without a check.
  ASSERT_EQ(index, 3);
  const QRect cell = *row().getTokenBounds(index);
  EXPECT_EQ(callout()->origin(), &row());
  EXPECT_EQ(callout()->originArea(), cell);
  expectBelow(&row(), cell);

  // Touches elsewhere keep it open.
  kit::test::tap(display->resultDisplay());
  settle();
  EXPECT_NE(callout(), nullptr);

  kit::TextCallout* first = callout();
  key(Qt::Key_Return);  // the same error again
  ASSERT_NE(callout(), nullptr);
  // The new callout is another object, and the count of one shows that the old one did not stay
  // open behind it.
  EXPECT_NE(callout(), first);
  EXPECT_EQ(openCallouts(), 1);

  type("4");
  EXPECT_EQ(vm().displayState(), &DisplayState::INPUT);
  EXPECT_EQ(callout(), nullptr);
  EXPECT_EQ(openCallouts(), 0);
}

TEST_F(PopUpControllerTest, AnErrorBeyondTheCellsPointsAtTheWholeRow) {
  open();
  // Called directly, with the row as origin and no cell area, so the callout has to point at the
  // row as a whole. The long message must come out in its short form.
  popUps->formulaErrorCalloutController().show("Missing target for assignment operator \"→\".", &row(),
                                               *popUps->popUpManager());
  settle();
  ASSERT_NE(callout(), nullptr);
  EXPECT_EQ(callout()->text(), "Missing assignment target");
  EXPECT_EQ(callout()->origin(), &row());
  expectBelow(&row());
}

TEST_F(PopUpControllerTest, TheErrorOfALongFormulaScrollsItsTokenIntoView) {
  // A window 300 wide cannot show the 62 typed characters (1 + 6 × 10 + 1), so the caret at the
  // end scrolls the editor away from the first token.
  open(300, 600);
  type(")");
  for (int i = 0; i < 6; ++i) type("123456789+");
  type("1");
  // Without this precondition the position 0 after the error would prove nothing, as the editor
  // might not have scrolled at all.
  ASSERT_GT(editor().horizontalScrollPosition(), 0);
  key(Qt::Key_Return);  // the ")" at the first token has no partner
  ASSERT_EQ(vm().displayState(), &DisplayState::ERROR);
  EXPECT_EQ(vm().result()->errorIndex(), 0);
  EXPECT_EQ(editor().horizontalScrollPosition(), 0);
  ASSERT_NE(callout(), nullptr);
  EXPECT_EQ(callout()->origin(), &row());
  EXPECT_EQ(callout()->originArea(), *row().getTokenBounds(0));
}

TEST_F(PopUpControllerTest, TheReleaseNotesAlertSavesTheStateWhenClosed) {
  // Has to be set before open(), which is when the notes appear.
  showReleaseNotes = true;
  open();
  kit::Alert* alert = popUps->changeLogAlertController().alert();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->hasStyleName(ChangeLogAlertController::ALERT_STYLE_NAME));
  EXPECT_EQ(alert->title(), "Release notes");
  EXPECT_FALSE(alert->message().isEmpty());
  EXPECT_TRUE(alert->isVisible());
  // Nothing is saved while the notes are open. The state must turn up in storage after the OK
  // button is tapped.
  EXPECT_FALSE(storage->stored("state"));

  const auto buttons = alert->buttonGroup()->findChildren<kit::Button*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons[0]->label(), "OK");
  kit::test::tap(buttons[0]);
  settle();
  EXPECT_EQ(popUps->changeLogAlertController().alert(), nullptr);
  ASSERT_TRUE(storage->stored("state"));
}

TEST_F(PopUpControllerTest, ALongPressOnSciOpensTheSliderThatSetsTheDigitsAtOnce) {
  open();
  type("2/3");
  key(Qt::Key_Return);
  longPress("rdfSci");
  // The long press also selects the format it belongs to, so the slider works on the format that
  // is shown.
  EXPECT_EQ(vm().resultDisplayFormat(), &ResultDisplayFormat::SCIENTIFIC);
  DigitsPopUp* popUp = keypad->digitsPopUp();
  ASSERT_NE(popUp, nullptr);
  kit::Slider* slider = popUp->slider();
  EXPECT_EQ(slider->minimum(), 1);
  EXPECT_EQ(slider->maximum(), 12);
  // Seven significant digits of 2/3 in scientific form are 6.666667, one before the point and six
  // after. With twelve there are eleven after it.
  EXPECT_EQ(slider->value(), 7);
  EXPECT_EQ(popUp->label()->text(), "7");
  EXPECT_LE(inWindow(popUp).right(), inWindow(keypad->keyOf("rdfSci")).left());
  EXPECT_EQ(display->resultDisplay()->digitsLabel()->text(), "6.666667");

  // The slider is vertical with its maximum at the top, so a click one pixel below the upper edge
  // jumps to 12. The result must change with no further confirmation.
  QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, 1));  // the top: 12
  settle();
  EXPECT_EQ(slider->value(), 12);
  EXPECT_EQ(popUp->label()->text(), "12");
  EXPECT_EQ(display->resultDisplay()->digitsLabel()->text(), "6.66666666667");
  EXPECT_EQ(display->statusBar()->leftLabel()->text().right(6), "Sci:12");

  kit::test::tap(display->resultDisplay());  // a touch outside closes it
  settle();
  EXPECT_EQ(keypad->digitsPopUp(), nullptr);
  key(Qt::Key_F9);  // the modes cleared: back to the defaults, Sci with 7 digits
  key(Qt::Key_F7);
  EXPECT_EQ(display->resultDisplay()->digitsLabel()->text(), "6.666667");
}

TEST_F(PopUpControllerTest, TheDigitsPopUpIsAPopUpOfTheManagerAndClosesOnAPressOutsideIt) {
  open();
  longPress("rdfSci");
  DigitsPopUp* popUp = keypad->digitsPopUp();
  ASSERT_NE(popUp, nullptr);
  kit::PopUpManager* manager = popUps->popUpManager();
  EXPECT_TRUE(manager->isPopUp(popUp));
  EXPECT_FALSE(manager->hasModalPopUp());
  // Records each press the manager reports as outside a pop-up. The tap on the pop-up's own label
  // must leave it empty.
  QSignalSpy told(manager, &kit::PopUpManager::touchedOutside);
  kit::test::tap(popUp->label());  // inside: stays
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(keypad->digitsPopUp(), popUp);
  kit::test::tap(display->resultDisplay());
  settle();
  // At least one entry has to exist before told[0] is read; its first argument names the pop-up
  // that was pressed outside of.
  ASSERT_GE(told.count(), 1);
  EXPECT_EQ(told[0][0].value<QWidget*>(), popUp);
  EXPECT_EQ(keypad->digitsPopUp(), nullptr);
  EXPECT_EQ(manager->popUpCount(), 0);
}

TEST_F(PopUpControllerTest, ALongPressOnNr2OpensNothing) {
  open();
  // Turns the normal key to Nr2. A long press there must open no slider and must not flip the
  // format back to Nr1 either.
  tapKey("rdfNorm1");
  ASSERT_EQ(keypad->keyOf("rdfNorm1")->label(), "Nr2");
  longPress("rdfNorm1");
  EXPECT_EQ(keypad->digitsPopUp(), nullptr);
  EXPECT_EQ(vm().resultDisplayFormat(), &ResultDisplayFormat::NORMAL_2);
  // The same gesture on Fix does open the pop-up, so the empty result above is down to Nr2 and not
  // to the gesture.
  longPress("rdfFix");
  EXPECT_NE(keypad->digitsPopUp(), nullptr);
}

TEST_F(PopUpControllerTest, TheSliderClosesWhenTheFormatChangesElsewhereAndNoCountLeavesItsRange) {
  open();
  longPress("rdfSci");
  DigitsPopUp* popUp = keypad->digitsPopUp();
  ASSERT_NE(popUp, nullptr);
  kit::Slider* slider = popUp->slider();
  // Twelve suits Sci but lies above the normal format's upper end of 11, so carrying it over would
  // break that range.
  QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, 1));  // 12
  settle();
  EXPECT_TRUE(display->statusBar()->leftLabel()->text().contains("Sci:12"));
  key(Qt::Key_F9);  // the modes cleared: normal format 1, whose range ends at 11
  settle();
  // The slider was opened for Sci. Left open after the change it would offer Sci's range for
  // another format, so it must close, and the normal format shows its own count, 3.
  EXPECT_EQ(keypad->digitsPopUp(), nullptr);
  EXPECT_TRUE(display->statusBar()->leftLabel()->text().contains("Nor:3"));
  longPress("rdfFix");
  ASSERT_NE(keypad->digitsPopUp(), nullptr);
  // F7 selects Sci while the slider for Fix is open, so a direct change from one format to another
  // closes it too.
  key(Qt::Key_F7);
  settle();
  EXPECT_EQ(keypad->digitsPopUp(), nullptr);
}

}  // namespace
}  // namespace abacor::test
