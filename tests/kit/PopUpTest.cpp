/*
 * Drives alerts, callouts and plain pop-ups against a shown 400 x 300 root, checking their
 * geometry, stacking, reaction to outside presses and removal. The fixture supplies two buttons:
 * one fills the root and stands for whatever lies beneath a pop-up, the other is the origin that
 * callouts point at. Layout is deferred, so tests run validateNow() before reading geometry, and
 * processEvents() first where the root or the origin has moved or resized. Closed pop-ups are
 * deleted through posted events, which some tests flush by hand before going on.
 */
#include <QSignalSpy>
#include <memory>

#include "kit/Alert.h"
#include "kit/ColorSkin.h"
#include "kit/PopUpManager.h"
#include "kit/TextCallout.h"
#include "support/ui/UiTest.h"

namespace abacor::kit {
namespace {

class PopUpTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    root.setStyleProviders(&styles);
    // A known white background makes the colour under a translucent overlay computable in the
    // pixel check.
    root.setAutoFillBackground(true);
    QPalette p = root.palette();
    p.setColor(QPalette::Window, Qt::white);
    root.setPalette(p);
    // Both buttons belong to the root. This one is created first, so origin stacks above it, and a
    // press at (5, 5) still hits this one because origin only covers x 150 to 209 and y 100 to
    // 129.
    under = new Button("under", &root);
    under->setGeometry(0, 0, 400, 300);
    origin = new Button("origin", &root);
    origin->setGeometry(150, 100, 60, 30);
    test::showSized(root, 400, 300);
  }
  Control root;
  Button* under = nullptr;
  Button* origin = nullptr;
  // Declared after root because it is built from its address. Members are destroyed in reverse
  // order, so the manager goes while the root still exists.
  PopUpManager popUps{&root};
};

TEST_F(PopUpTest, AModalAlertIsCentredOverAnOverlayAndClosesWithItsButton) {
  // Alpha 204 / 255 = 0.8, the opacity used in the pixel arithmetic below.
  styles.setModalOverlayColor(QColor(0, 0, 0, 204));
  QSignalSpy underTapped(under, &Button::triggered);
  Alert* alert = Alert::show(popUps, "Release notes", "Version 0.3.9: faster start.", {"Later", "OK"});
  QSignalSpy closed(alert, &Alert::closed);
  validateNow();
  EXPECT_EQ(alert->parentWidget(), &root);  // a child, not a window
  EXPECT_FALSE(alert->isWindow());
  EXPECT_EQ(popUps.popUpCount(), 1);
  QRect g = alert->geometry();
  // QRect::center() works in whole pixels, so the result can be one off from 400 / 2, depending on
  // the alert's width.
  EXPECT_NEAR(g.center().x(), 200, 1);
  EXPECT_NEAR(g.center().y(), 150, 1);
  QWidget* overlay = popUps.overlayOf(alert);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->geometry(), root.rect());
  // White dimmed by black at 0.8: 255 * 0.2 = 51
  QColor dimmed = test::pixel(root, {5, 5});
  EXPECT_NEAR(dimmed.red(), 51, 2);

  // Sent to the window rather than to a widget, so Qt does its own hit testing and the overlay can
  // get in the way. A click sent straight to the button would bypass it.
  QTest::mouseClick(root.windowHandle(), Qt::LeftButton, Qt::NoModifier, {5, 5});  // the overlay takes it
  EXPECT_EQ(underTapped.count(), 0);

  ASSERT_EQ(alert->buttonGroup()->buttons().size(), 2u);
  test::tap(alert->buttonGroup()->buttons()[1]);
  ASSERT_EQ(closed.count(), 1);
  // The signal carries the index of the tapped button: 1 is "OK" in the list given to show().
  EXPECT_EQ(closed[0][0].toInt(), 1);
  EXPECT_EQ(popUps.popUpCount(), 0);
  // Pending deleteLater() calls are not run by processEvents(), so they are sent explicitly before
  // the next click.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::mouseClick(root.windowHandle(), Qt::LeftButton, Qt::NoModifier, {5, 5});
  EXPECT_EQ(underTapped.count(), 1);
}

TEST_F(PopUpTest, AnAlertWrapsItsMessageWithinItsMaximumWidthAndFollowsTheRoot) {
  // 80 times "word " is 400 characters, far more than 200 x 150 can show, which forces both the
  // wrapping and the scrolling.
  Alert* alert = Alert::show(popUps, "Title", QString("word ").repeated(80), {"OK"});
  alert->setMaxWidth(200);
  alert->setMaxHeight(150);
  validateNow();
  QCoreApplication::processEvents();
  EXPECT_EQ(alert->width(), 200);
  EXPECT_EQ(alert->height(), 150);  // the message scrolls inside
  EXPECT_GT(alert->messageContainer()->maxVerticalScrollPosition(), 0);
  // Only the root is touched. The alert has to move to the new centre, 600 / 2 = 300, and the
  // overlay has to take the new width exactly.
  root.resize(600, 500);
  QCoreApplication::processEvents();
  validateNow();
  EXPECT_NEAR(alert->geometry().center().x(), 300, 1);
  EXPECT_NEAR(popUps.overlayOf(alert)->width(), 600, 0);
}

TEST_F(PopUpTest, ACalloutAllowedOnlyBelowItsOriginOpensBelowItEvenWithoutRoom) {
  origin->setGeometry(150, 265, 60, 30);  // 5 px of room below, plenty above
  validateNow();
  auto arrow = std::make_shared<ColorSkin>(Qt::red, QSizeF(12, 6));
  auto* callout = new TextCallout;
  callout->setText("Syntax error");
  // A callout below its origin has its arrow on its own top edge, so the top skin is the one used
  // first. The skin object is shared by both sides.
  callout->setArrowSkin(CALLOUT_TOP, arrow);
  callout->setArrowSkin(CALLOUT_BOTTOM, arrow);
  callout->setPadding(Padding::all(4));
  callout->setOrigin(origin);
  callout->setSupportedPositions(CALLOUT_BOTTOM);
  callout->showIn(popUps);
  validateNow();
  EXPECT_EQ(callout->currentPosition(), CALLOUT_BOTTOM);
  // QRect::bottom() is the last row inside the rectangle, here 265 + 30 - 1 = 294.
  EXPECT_GE(callout->geometry().top(), origin->geometry().bottom());
  // The arrow sits on the body's top edge and points at the origin's centre.
  EXPECT_LT(callout->arrowRect().bottom(), callout->bodyRect().top() + 1);
  // arrowRect() is in the callout's coordinates, so it is mapped to the root before being compared
  // with the origin.
  EXPECT_NEAR(callout->mapTo(&root, callout->arrowRect().center()).x(), origin->geometry().center().x(), 1);

  // Where every side is allowed, the one with room wins: above.
  auto* any = TextCallout::show(popUps, "x", origin);
  validateNow();
  // The origin leaves 265 px above it, 5 below, 150 to the left and 190 to the right.
  EXPECT_EQ(any->currentPosition(), CALLOUT_TOP);
  EXPECT_LE(any->geometry().bottom(), origin->geometry().top());
}

TEST_F(PopUpTest, ACalloutFollowsItsOriginAndKeepsTheStagePadding) {
  styles.setCalloutStagePadding(4);
  auto* callout = TextCallout::show(popUps, "Math error", origin, CALLOUT_BOTTOM);
  validateNow();
  // The + 1 turns the last row of the origin into the first free row: 129 becomes 130. Keeping the
  // measured gap avoids tying the test to a particular distance.
  int gapBelowOrigin = callout->geometry().top() - (origin->geometry().bottom() + 1);
  origin->move(20, 20);
  QCoreApplication::processEvents();
  validateNow();
  EXPECT_EQ(callout->geometry().top() - (origin->geometry().bottom() + 1), gapBelowOrigin);
  EXPECT_GE(callout->geometry().left(), 4);
  // At either edge of the window the padding stays beside the body too.
  for (int x : {0, root.width() - origin->width()}) {
    // x is 0, then 400 - 60 = 340. Centred on the origin, a callout wider than about 52 px would
    // cross the 4 px padding at either end, so it has to shift sideways.
    origin->move(x, 20);
    QCoreApplication::processEvents();
    validateNow();
    EXPECT_GE(callout->geometry().left(), 4) << x;
    EXPECT_LE(callout->geometry().right() + 1, root.width() - 4) << x;
  }

  // The origin's top is at y = 20, which leaves 16 px above it once the padding is taken off. The
  // padding wins over staying clear of the origin.
  auto* top = TextCallout::show(popUps, "Math error", origin, CALLOUT_TOP);  // no room above
  validateNow();
  EXPECT_GE(top->geometry().top(), 4);
}

TEST_F(PopUpTest, ACalloutClosesOnOutsideTouchesOnlyWhenAskedTo) {
  auto* closing = TextCallout::show(popUps, "closes", origin);
  QSignalSpy closed(closing, &Callout::closed);
  validateNow();
  test::tap(closing);  // inside: stays
  EXPECT_EQ(closed.count(), 0);
  // Press and release are sent separately to show that the press alone closes it.
  QTest::mousePress(under, Qt::LeftButton, Qt::NoModifier, {5, 5});
  EXPECT_EQ(closed.count(), 1);
  QTest::mouseRelease(under, Qt::LeftButton, Qt::NoModifier, {5, 5});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(popUps.popUpCount(), 0);

  auto* staying = TextCallout::show(popUps, "stays", origin, CALLOUT_BOTTOM);
  staying->setCloseOnTouchBeganOutside(false);
  staying->setCloseOnTouchEndedOutside(false);
  QSignalSpy stayed(staying, &Callout::closed);
  test::tap(under, {5, 5});
  EXPECT_EQ(stayed.count(), 0);
  EXPECT_TRUE(popUps.isPopUp(staying));

  // With only this flag on, the press must leave the callout open and the release must close it.
  staying->setCloseOnTouchEndedOutside(true);
  QTest::mousePress(under, Qt::LeftButton, Qt::NoModifier, {5, 5});
  EXPECT_EQ(stayed.count(), 0);
  QTest::mouseRelease(under, Qt::LeftButton, Qt::NoModifier, {5, 5});
  EXPECT_EQ(stayed.count(), 1);
}

// The manager sees the press through its filter on the root's widgets; the widget below still
// gets the whole touch.
TEST_F(PopUpTest, APressOutsideACalloutReachesTheWidgetBelowAndTheManagerClosesTheCallout) {
  auto* callout = TextCallout::show(popUps, "closes", origin, CALLOUT_BOTTOM);
  QSignalSpy told(&popUps, &PopUpManager::touchedOutside);
  QSignalSpy closed(callout, &Callout::closed);
  QSignalSpy underTapped(under, &Button::triggered);
  validateNow();
  test::tap(under, {5, 5});
  // The number of reports is left open; what counts is that the first one names the callout.
  ASSERT_GE(told.count(), 1);
  EXPECT_EQ(told[0][0].value<QWidget*>(), callout);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_EQ(underTapped.count(), 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(popUps.popUpCount(), 0);
  told.clear();
  test::tap(under, {5, 5});  // nothing watches any more
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(PopUpManager::of(&root), &popUps);
}

TEST_F(PopUpTest, PopUpsStackInOrderAndTheTopModalOneIsTopLevel) {
  auto* first = new Control;
  auto* second = new Control;
  auto* third = new Control;
  // The second argument makes a pop-up modal, giving it an overlay of its own. Anything beneath
  // the highest overlay is not top level, so first fails the check while second and the non-modal
  // third pass.
  popUps.addPopUp(first, true);
  popUps.addPopUp(second, true);
  popUps.addPopUp(third, false);
  EXPECT_FALSE(popUps.isTopLevelPopUp(first));
  EXPECT_TRUE(popUps.isTopLevelPopUp(second));
  EXPECT_TRUE(popUps.isTopLevelPopUp(third));
  // Qt paints sibling widgets in child order, later ones on top, so the indexes show the stacking.
  // This is a reference and follows later changes.
  const QObjectList& kids = root.children();
  EXPECT_LT(kids.indexOf(first), kids.indexOf(popUps.overlayOf(second)));
  EXPECT_LT(kids.indexOf(popUps.overlayOf(second)), kids.indexOf(second));
  // A callout opened before a modal pop-up stays under its overlay when it redraws.
  auto* callout = TextCallout::show(popUps, "under", origin, CALLOUT_BOTTOM);
  auto* modal = new Control;
  popUps.addPopUp(modal, true);
  callout->setText("still under");
  validateNow();
  EXPECT_LT(root.children().indexOf(callout), root.children().indexOf(popUps.overlayOf(modal)));
  popUps.removePopUp(modal, true);
  popUps.removePopUp(callout, true);
  delete second;  // leaves with its overlay
  // first and third remain. With second's overlay gone, first is the highest modal pop-up again.
  EXPECT_EQ(popUps.popUpCount(), 2);
  EXPECT_TRUE(popUps.isTopLevelPopUp(first));
  popUps.removePopUp(first, true);
  // Removed without the second argument, the pop-up survives with no parent, so the test has to
  // delete it.
  popUps.removePopUp(third);
  EXPECT_EQ(third->parentWidget(), nullptr);
  delete third;
}

}  // namespace
}  // namespace abacor::kit
