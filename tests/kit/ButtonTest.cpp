/*
 * Drives buttons, toggle buttons and radios with simulated mouse input and checks the signals,
 * states, sizes and pixels that result. Most tests place a control in a plain root widget, show it
 * at a fixed size, attach signal spies and then send input. Spies count from the moment they are
 * attached and keep their totals, so later expectations in a test include earlier taps unless the
 * spy is cleared.
 */
#include <QSignalSpy>
#include <memory>

#include "kit/Button.h"
#include "kit/ColorSkin.h"
#include "kit/Radio.h"
#include "kit/ToggleButton.h"
#include "kit/ToggleGroup.h"
#include "support/ui/UiTest.h"

namespace abacor::kit {
namespace {

using test::showSized;
using test::tap;

class ButtonTest : public test::UiTest {};

TEST_F(ButtonTest, ATapTriggersOnceAndAReleaseOutsideDoesNot) {
  QWidget root;
  auto* b = new Button("7", &root);
  b->setGeometry(10, 10, 40, 40);
  showSized(root, 100, 100);
  QSignalSpy triggered(b, &Button::triggered);
  tap(b);
  EXPECT_EQ(triggered.count(), 1);

  // Two quick taps through the window: Qt delivers the second press as a double click.
  const QPoint centre = b->geometry().center();
  // Both taps must count, taking the total from 1 to 3, so the press that arrives as a double
  // click has to act as an ordinary one.
  QTest::mouseDClick(root.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
  QTest::mouseRelease(root.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
  EXPECT_EQ(triggered.count(), 3);
  triggered.clear();
  tap(b);
  EXPECT_EQ(triggered.count(), 1);

  // Positions are local to the 40 x 40 button: {20, 20} is its centre and {80, 80} lies outside.
  // The count stays at the 1 left by the tap above.
  QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, {20, 20});
  EXPECT_TRUE(b->isDown());
  QTest::mouseMove(b, {80, 80});
  EXPECT_FALSE(b->isDown());
  QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, {80, 80});
  EXPECT_EQ(triggered.count(), 1);
  EXPECT_FALSE(b->isDown());
}

TEST_F(ButtonTest, ALongPressFiresOnceAfterItsDurationAndReplacesTheTap) {
  QWidget root;
  auto* b = new Button("DEL", &root);
  b->setGeometry(0, 0, 60, 40);
  b->setLongPressEnabled(true);
  // The duration is in seconds, so 0.3 is the 300 ms that the clock below is compared with.
  b->setLongPressDuration(0.3);
  showSized(root, 100, 100);
  QSignalSpy triggered(b, &Button::triggered);
  QSignalSpy longPressed(b, &Button::longPressed);

  QElapsedTimer clock;
  clock.start();
  QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, {30, 20});
  QTRY_COMPARE_WITH_TIMEOUT(longPressed.count(), 1, 2000);
  // The bound sits 5 ms under the 300 ms to leave room for timer rounding.
  EXPECT_GE(clock.elapsed(), 295);
  QTest::qWait(400);  // held on: no second long press
  EXPECT_EQ(longPressed.count(), 1);
  QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, {30, 20});
  // Once the long press has fired, the release must not count as a tap as well.
  EXPECT_EQ(triggered.count(), 0);

  // A short press is a tap again, without a long press.
  QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, {30, 20});
  // The last argument delays the release by 50 ms, well short of the 300 ms a long press takes.
  QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, {30, 20}, 50);
  // Waiting beyond 300 ms would expose a long-press timer that kept running after the release.
  QTest::qWait(400);
  EXPECT_EQ(triggered.count(), 1);
  EXPECT_EQ(longPressed.count(), 1);
}

TEST_F(ButtonTest, ALongPressNeedsTheTouchStillOnTheButton) {
  QWidget root;
  auto* b = new Button("x", &root);
  b->setGeometry(0, 0, 40, 40);
  b->setLongPressEnabled(true);
  b->setLongPressDuration(0.1);
  showSized(root, 200, 200);
  QSignalSpy longPressed(b, &Button::longPressed);
  QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, {20, 20});
  QTest::mouseMove(b, {150, 150});
  // The wait outlasts the 100 ms duration, with the pointer held outside the 40 x 40 button all
  // along.
  QTest::qWait(250);
  EXPECT_EQ(longPressed.count(), 0);
  QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, {150, 150});
}

TEST_F(ButtonTest, ADisabledButtonIgnoresTouchesAndUsesItsDisabledLook) {
  QWidget root;
  auto* b = new Button("1", &root);
  b->setGeometry(0, 0, 40, 40);
  auto skin = std::make_shared<ColorSkin>(QColor(0x073642));
  skin->setColorForState(ControlState::Disabled, QColor(0x586e75));
  b->setDefaultSkin(skin);
  b->setEnabled(false);
  showSized(root, 60, 60);
  QSignalSpy triggered(b, &Button::triggered);
  tap(b);
  EXPECT_EQ(triggered.count(), 0);
  EXPECT_EQ(b->currentState(), ControlState::Disabled);
  // The sample point is near the corner, away from the centre of the button, so that it shows the
  // skin's colour and not the label.
  EXPECT_EQ(test::pixel(*b, {3, 3}), QColor(0x586e75));
}

TEST_F(ButtonTest, MinimumTouchAreaGrowsTheHitAreaAroundTheCentre) {
  QWidget root;
  auto* b = new Button(&root);
  b->setGeometry(40, 40, 20, 20);
  b->setMinTouchWidth(40);
  b->setMinTouchHeight(40);
  showSized(root, 100, 100);
  // The 20 x 20 button is centred on (50, 50), so a 40 x 40 touch area covers 30 to 70 on both
  // axes: 35 is inside it and 25 is not.
  EXPECT_EQ(hitTest(&root, {35, 35}), b);  // 5 px outside, within the 40 x 40 area
  EXPECT_EQ(hitTest(&root, {25, 50}), nullptr);
  // Touch bounds are in the button's own coordinates: growing from 20 to 40 adds 10 px per side,
  // so they start at -10.
  EXPECT_EQ(b->touchBounds(), QRectF(-10, -10, 40, 40));
}

TEST_F(ButtonTest, MeasuresItsLabelWithPaddingsAndAtLeastItsMinimumSize) {
  Button b("sin");
  TextFormat f("DejaVu Sans Mono", 20, Qt::black);
  b.setFontStyles(f);
  b.setPadding({5, 11, 5, 11});
  b.validate();
  QFontMetricsF fm(f.font);
  // The 22 is the left and right padding of 11 each, and the 10 below is the top and bottom
  // padding of 5 each.
  EXPECT_EQ(b.preferredSize().width(), std::ceil(22 + fm.horizontalAdvance("sin")));
  EXPECT_EQ(b.preferredSize().height(), std::ceil(10 + fm.height()));
  b.setMinWidth(100);
  b.setMinHeight(50);
  b.validate();
  EXPECT_EQ(b.preferredSize(), QSizeF(100, 50));
}

TEST_F(ButtonTest, ToggleButtonFlipsOnTapAndDrawsItsSelectedStates) {
  QWidget root;
  auto* t = new ToggleButton("hyp", &root);
  t->setGeometry(0, 0, 40, 40);
  auto skin = std::make_shared<ColorSkin>(QColor(0x073642));
  // After a tap the control may be in its hover or its up state, so both selected states get the
  // same colour.
  for (ControlState s : {ControlState::UpSelected, ControlState::HoverSelected}) {
    skin->setColorForState(s, QColor(0x2aa198));
  }
  t->setDefaultSkin(skin);
  showSized(root, 60, 60);
  QSignalSpy changed(t, &ToggleButton::changed);
  tap(t);
  EXPECT_TRUE(t->isSelected());
  EXPECT_TRUE(isSelectedState(t->currentState()));
  // The new state's skin has to be applied by a validation before the pixel is read.
  validateNow();
  EXPECT_EQ(test::pixel(*t, {3, 3}), QColor(0x2aa198));
  tap(t);
  EXPECT_FALSE(t->isSelected());
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(ButtonTest, AToggleGroupKeepsExactlyOneSelection) {
  QWidget root;
  ToggleGroup group;
  std::vector<Radio*> radios;
  for (int i = 0; i < 3; ++i) {
    auto* r = new Radio(QString::number(i), &root);
    r->setGeometry(i * 50, 0, 40, 40);
    r->setToggleGroup(&group);
    radios.push_back(r);
  }
  showSized(root, 200, 60);
  // The spy is attached after the radios join, so the automatic selection of the first one is not
  // counted.
  QSignalSpy changed(&group, &ToggleGroup::changed);
  EXPECT_EQ(group.selectedIndex(), 0);  // the first added is selected
  EXPECT_TRUE(radios[0]->isSelected());

  tap(radios[2]);
  EXPECT_EQ(group.selectedIndex(), 2);
  EXPECT_FALSE(radios[0]->isSelected());
  tap(radios[2]);  // tapping the selected one keeps it
  EXPECT_TRUE(radios[2]->isSelected());
  radios[2]->setSelected(false);  // so does deselecting it in code
  EXPECT_TRUE(radios[2]->isSelected());
  radios[1]->setSelected(true);
  EXPECT_EQ(group.selectedIndex(), 1);
  // Only the moves from 0 to 2 and from 2 to 1 count; the repeated tap and the refused deselection
  // emit nothing.
  EXPECT_EQ(changed.count(), 2);
  int selected = 0;
  for (Radio* r : radios) selected += r->isSelected() ? 1 : 0;
  EXPECT_EQ(selected, 1);

  delete radios[1];  // the selected one goes: the group selects another
  // The pointer radios[1] dangles from here on; the remaining radios are the former items 0 and 2.
  EXPECT_EQ(group.numItems(), 2);
  EXPECT_EQ(group.selectedIndex(), 0);
  EXPECT_TRUE(radios[0]->isSelected());
}

TEST_F(ButtonTest, AToggleGroupWithoutRequiredSelectionMayHaveNone) {
  ToggleGroup group;
  group.setSelectionRequired(false);
  // Declared after the group, the buttons are destroyed before it.
  ToggleButton a("a"), b("b");
  a.setToggleGroup(&group);
  b.setToggleGroup(&group);
  EXPECT_EQ(group.selectedIndex(), -1);
  b.setSelected(true);
  a.setSelected(true);
  EXPECT_FALSE(b.isSelected());
  // With selection optional, deselecting the last selected button holds, and the index returns to
  // -1, meaning none.
  a.setSelected(false);
  EXPECT_EQ(group.selectedIndex(), -1);
}

}  // namespace
}  // namespace abacor::kit
