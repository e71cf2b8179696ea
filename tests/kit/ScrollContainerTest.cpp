#include <QSignalSpy>
#include <QWheelEvent>
#include <cmath>

#include "kit/ScrollContainer.h"
#include "kit/Slider.h"
#include "support/ui/UiTest.h"

namespace abacor::kit {
namespace {

class ScrollContainerTest : public test::UiTest {
 protected:
  // A 100 x 40 view onto 600 x 40 of content.
  void SetUp() override {
    UiTest::SetUp();
    content = new Control;
    content->setMinWidth(600);
    content->setMinHeight(40);
    scroller.setViewPort(content);
    scroller.setVerticalScrollPolicy(ScrollPolicy::Off);
    test::showSized(scroller, 100, 40);
  }

  // A drag of the mouse from x0 to x1 in steps stepMs apart, held still holdMs before the release.
  void drag(int x0, int x1, int steps, int stepMs, int holdMs = 0) {
    QTest::mousePress(&scroller, Qt::LeftButton, Qt::NoModifier, {x0, 20});
    for (int i = 1; i <= steps; ++i) {
      QTest::qWait(stepMs);
      sendMove({x0 + (x1 - x0) * i / steps, 20});
    }
    if (holdMs > 0) QTest::qWait(holdMs);
    QTest::mouseRelease(&scroller, Qt::LeftButton, Qt::NoModifier, {x1, 20});
  }
  void sendMove(QPoint p) {
    QMouseEvent move(QEvent::MouseMove, QPointF(p), scroller.mapToGlobal(QPointF(p)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&scroller, &move);
  }

  ScrollContainer scroller;
  Control* content = nullptr;
};

TEST_F(ScrollContainerTest, ADragScrollsWithinTheBoundsAndAnnouncesItsEnd) {
  EXPECT_EQ(scroller.maxHorizontalScrollPosition(), 500);
  QSignalSpy started(&scroller, &ScrollContainer::dragStarted);
  QSignalSpy ended(&scroller, &ScrollContainer::dragEnded);
  QSignalSpy completed(&scroller, &ScrollContainer::scrollCompleted);
  drag(90, 30, 6, 20, 150);  // held still before the release: no throw
  validateNow();
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(completed.count(), 1);
  // The first move past the threshold starts the drag; the rest moves the content.
  EXPECT_NEAR(scroller.horizontalScrollPosition(), 50, 1);
  EXPECT_EQ(content->x(), -static_cast<int>(std::round(scroller.horizontalScrollPosition())));

  drag(10, 90, 4, 20, 150);  // back past the start: stops at 0
  EXPECT_EQ(scroller.horizontalScrollPosition(), 0);
}

TEST_F(ScrollContainerTest, ATapIsNotADrag) {
  QSignalSpy tapped(&scroller, &ScrollContainer::tapped);
  QSignalSpy started(&scroller, &ScrollContainer::dragStarted);
  drag(50, 53, 1, 10);
  EXPECT_EQ(started.count(), 0);
  ASSERT_EQ(tapped.count(), 1);
  EXPECT_EQ(tapped[0][0].toPointF(), QPointF(53, 20));
  EXPECT_EQ(scroller.horizontalScrollPosition(), 0);
}

TEST_F(ScrollContainerTest, AFastDragThrowsAndTheThrowDecelerates) {
  scroller.setDecelerationRate(0.99);
  QSignalSpy completed(&scroller, &ScrollContainer::scrollCompleted);
  drag(95, 35, 4, 10);  // about 1.5 px/ms leftwards
  ASSERT_TRUE(scroller.isScrolling());
  ASSERT_TRUE(scroller.throwTarget());
  double released = scroller.horizontalScrollPosition();
  double target = *scroller.throwTarget();
  // Onward in the drag's direction, v / -ln(0.99) = about 100 px per px/ms of release speed
  // (the speed depends on how fast this machine delivered the moves, at most 60 px / 30 ms).
  EXPECT_GT(target - released, 0);
  EXPECT_LT(target - released, 2.1 * 100);
  EXPECT_EQ(completed.count(), 0);
  QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 3000);
  EXPECT_FALSE(scroller.isScrolling());
  EXPECT_EQ(scroller.horizontalScrollPosition(), target);
}

TEST_F(ScrollContainerTest, TheThrowCanBeRetargetedAndStopsAtTheEnd) {
  scroller.setDecelerationRate(0.998);
  QSignalSpy completed(&scroller, &ScrollContainer::scrollCompleted);
  drag(95, 15, 4, 10);
  ASSERT_TRUE(scroller.isScrolling());
  scroller.setThrowTarget(120);  // a whole column, say
  EXPECT_EQ(scroller.throwTarget(), 120);
  QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 5000);
  EXPECT_EQ(scroller.horizontalScrollPosition(), 120);

  drag(95, 5, 3, 5);  // far faster than the room left: the throw stops at the end
  if (scroller.isScrolling()) {
    EXPECT_LE(*scroller.throwTarget(), 500);
  }
  QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 2, 5000);
  EXPECT_LE(scroller.horizontalScrollPosition(), 500);
}

TEST_F(ScrollContainerTest, ScrollToPositionAnimatesAndATouchStopsIt) {
  QSignalSpy completed(&scroller, &ScrollContainer::scrollCompleted);
  scroller.scrollToPosition(400, 0, 200);
  EXPECT_TRUE(scroller.isScrolling());
  QTRY_COMPARE(completed.count(), 1);
  EXPECT_EQ(scroller.horizontalScrollPosition(), 400);

  scroller.scrollToPosition(0, 0, 2000);
  QTest::qWait(50);
  QTest::mousePress(&scroller, Qt::LeftButton, Qt::NoModifier, {50, 20});
  EXPECT_FALSE(scroller.isScrolling());
  double stopped = scroller.horizontalScrollPosition();
  EXPECT_LT(stopped, 400);
  EXPECT_GT(stopped, 0);
  QTest::mouseRelease(&scroller, Qt::LeftButton, Qt::NoModifier, {50, 20});
  EXPECT_EQ(completed.count(), 1);  // a stopped animation does not complete
  scroller.setHorizontalScrollPosition(9999);
  EXPECT_EQ(scroller.horizontalScrollPosition(), 500);
}

TEST_F(ScrollContainerTest, TheVerticalWheelScrollsSidewaysByTheStep) {
  scroller.setVerticalWheelScrollsHorizontally(true);
  scroller.setWheelScrollStep(16);
  auto wheel = [&](int dy) {
    QWheelEvent e(QPointF(50, 20), scroller.mapToGlobal(QPointF(50, 20)), QPoint(), QPoint(0, dy),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&scroller, &e);
  };
  wheel(-120);  // one notch down: toward the end
  EXPECT_EQ(scroller.horizontalScrollPosition(), 16);
  wheel(-360);
  EXPECT_EQ(scroller.horizontalScrollPosition(), 64);
  wheel(1200);
  EXPECT_EQ(scroller.horizontalScrollPosition(), 0);
}

TEST_F(ScrollContainerTest, FloatingScrollBarShowsTheVisibleShare) {
  scroller.setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  scroller.horizontalScrollBar()->thumb()->setMinHeight(4);
  scroller.setHorizontalScrollPosition(250);
  validateNow();
  SimpleScrollBar* bar = scroller.horizontalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->geometry(), QRect(0, 36, 100, 4));  // over the content, not beside it
  // 100 of 600 px visible: a 17 px thumb, half way along the rest of the track
  EXPECT_NEAR(bar->thumb()->width(), 100.0 / 6, 1);
  EXPECT_NEAR(bar->thumb()->x(), (100 - 100.0 / 6) / 2, 1);
  scroller.setScrollBarDisplayMode(ScrollBarDisplayMode::Float);
  validateNow();
  EXPECT_FALSE(bar->isVisible());  // shown only while scrolling
}

class SliderTest : public test::UiTest {};

TEST_F(SliderTest, ATapOnTheTrackJumpsToTheSnappedValueAndDragsFollow) {
  Slider slider;
  slider.setRange(0, 20);
  slider.setStep(1);
  slider.thumb()->setMinWidth(20);
  slider.thumb()->setMinHeight(20);
  QSignalSpy changed(&slider, &Slider::valueChanged);
  test::showSized(slider, 30, 220);
  EXPECT_EQ(slider.value(), 0);
  EXPECT_EQ(slider.thumb()->y(), 200);  // the minimum at the bottom

  // 200 px of travel for 20 steps: the thumb centre at y = 10 + (20 - v) * 10
  test::tap(&slider, {15, 62});  // 14.8 -> 15
  EXPECT_EQ(slider.value(), 15);
  validateNow();
  EXPECT_EQ(slider.thumb()->y(), 50);
  EXPECT_EQ(slider.maximumTrack()->geometry().bottom() + 1, 60);
  EXPECT_EQ(slider.minimumTrack()->geometry().top(), 60);

  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier,
                    {15, 64});  // on the thumb, 4 px below its centre
  QMouseEvent move(QEvent::MouseMove, QPointF(15, 184), slider.mapToGlobal(QPointF(15, 184)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&slider, &move);
  QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, {15, 184});
  EXPECT_EQ(slider.value(), 3);  // the grab point keeps its offset: centre at 180
  EXPECT_EQ(changed.count(), 2);

  slider.setValue(99);
  EXPECT_EQ(slider.value(), 20);
  slider.setValue(7.4);
  EXPECT_EQ(slider.value(), 7);
}

}  // namespace
}  // namespace abacor::kit
