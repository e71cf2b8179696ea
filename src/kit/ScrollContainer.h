#pragma once

#include <QElapsedTimer>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <optional>

#include "kit/Control.h"
#include "kit/Padding.h"
#include "kit/SimpleScrollBar.h"

namespace abacor::kit {

enum class ScrollPolicy { Auto, On, Off };
// Float: while scrolling (and shortly after); FixedFloat: whenever the content scrolls; Fixed:
// always, the thumb filling the track when nothing scrolls.
enum class ScrollBarDisplayMode { Float, FixedFloat, Fixed, None };

// A view onto a content widget larger than itself, scrolled by dragging, by kinetic throws, by
// the mouse wheel and from code, with floating simple scroll bars over the content.
//
// Positions: horizontalScrollPosition runs from 0 to maxHorizontalScrollPosition() = content
// width + left and right padding - container width (at least 0); likewise vertical. The content
// is placed at (padding.left - x, padding.top - y) in its preferred size (at least the inner
// size across a direction that does not scroll).
//
// Drag: a touch that moves more than dragThreshold px (default DRAG_THRESHOLD) in a direction
// that scrolls becomes a drag (dragStarted()); the content follows the finger within the
// bounds. A touch that begins on a control of the content (a cell, a button) goes to it, and the
// container takes it over once it passes the threshold (Control::interceptTouch). Its end emits
// dragEnded(); then, when the finger moved fast enough (over MIN_THROW_VELOCITY px/ms over the
// last 100 ms), a throw runs, else scrollCompleted() follows at once.
//
// Snapping: snapPosition() (a subclass's hook; default: none) moves a throw's target, and a
// position where a drag, a wheel step or an animation ends, to where the content may rest
// (whole columns of a text line, say).
//
// Throw: the speed v decays by decelerationRate per millisecond (default 0.998; 0.99 stops
// sooner), so the throw goes v / -ln(rate) px and lasts until the speed is under
// MIN_THROW_VELOCITY: at 0.99 a throw at 2 px/ms runs 199 px in 530 ms. A throw that would pass
// an end stops at it, arriving when the free throw would have. The running animation's target
// is readable (throwTarget) and can be moved (setThrowTarget: same remaining time, from where
// the content is now), e.g. to snap to whole columns. scrollCompleted() is emitted when an
// animation ends; a new touch stops it (without the notification).
//
// Wheel: each 120 units of angle scroll wheelScrollStep px (then snapped; parts of a notch from
// a fine-resolution wheel or touchpad add up until the snapped position moves); with
// setVerticalWheelScrollsHorizontally(true) the vertical wheel scrolls horizontally (down =
// toward the end).
//
// A touch that ends without becoming a drag emits tapped() with the point in content coordinates.
class ScrollContainer : public Control {
  Q_OBJECT

 public:
  static constexpr double DRAG_THRESHOLD = 6;
  static constexpr double MIN_THROW_VELOCITY = 0.02;
  static constexpr double MAX_THROW_VELOCITY = 10;
  static constexpr int FRAME_MS = 16;
  static inline const QString HORIZONTAL_SCROLL_BAR_STYLE_NAME = QStringLiteral("kit-scroll-bar-horizontal");
  static inline const QString VERTICAL_SCROLL_BAR_STYLE_NAME = QStringLiteral("kit-scroll-bar-vertical");

  explicit ScrollContainer(QWidget* parent = nullptr);

  // The scrolled widget; owned by the container (the previous one is deleted).
  void setViewPort(QWidget* content);
  QWidget* viewPort() const { return content_; }

  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& padding);
  ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
  void setHorizontalScrollPolicy(ScrollPolicy p);
  ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
  void setVerticalScrollPolicy(ScrollPolicy p);

  double horizontalScrollPosition() const { return position_.x(); }
  double verticalScrollPosition() const { return position_.y(); }
  // Jumps (stops any animation); clamped to the bounds.
  void setHorizontalScrollPosition(double x);
  void setVerticalScrollPosition(double y);
  double maxHorizontalScrollPosition() const;
  double maxVerticalScrollPosition() const;
  // Animates to the position (clamped) over durationMs with an ease-out; 0 jumps.
  void scrollToPosition(double x, double y, double durationMs = 500);
  void stopScrolling();
  bool isScrolling() const { return animating_; }
  bool isDragging() const { return dragging_; }
  std::optional<double> throwTarget() const;
  void setThrowTarget(double x);

  double decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(double rate);
  double dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(double px) { dragThreshold_ = std::max(0.0, px); }
  double wheelScrollStep() const { return wheelStep_; }
  void setWheelScrollStep(double px) { wheelStep_ = px; }
  void setVerticalWheelScrollsHorizontally(bool horizontal) { wheelHorizontal_ = horizontal; }

  ScrollBarDisplayMode scrollBarDisplayMode() const { return barMode_; }
  void setScrollBarDisplayMode(ScrollBarDisplayMode mode);
  SimpleScrollBar* horizontalScrollBar() const { return hBar_; }
  SimpleScrollBar* verticalScrollBar() const { return vBar_; }
  void setCustomHorizontalScrollBarStyleName(const QString& name);
  void setCustomVerticalScrollBarStyleName(const QString& name);

 signals:
  void scrolled();
  void dragStarted();
  void dragEnded();
  void scrollCompleted();
  void tapped(QPointF contentPosition);

 protected:
  void draw() override;
  bool touch(const Touch& touch) override;
  bool interceptTouch(const Touch& touch) override;
  void wheelEvent(QWheelEvent* event) override;
  // Where the content may rest near a position (already within the bounds); default: there.
  virtual QPointF snapPosition(QPointF position) const { return position; }
  // The size the container asks for, from its content's preferred size (default: that size
  // and the paddings).
  virtual QSizeF measure(QSizeF contentSize) const;

 private:
  struct Animation {
    QPointF from;
    QPointF to;
    double duration = 0;
    double rate = 0;  // > 0: the throw's exponential decay; 0: ease-out
    QElapsedTimer clock;
  };
  bool scrollsHorizontally() const;
  bool scrollsVertically() const;
  QPointF clamp(QPointF p) const;
  void setPosition(QPointF p);
  void startAnimation(QPointF to, double durationMs, double rate);
  void tick();
  void finishScroll();
  void throwWith(QPointF velocity);
  double throwAxis(double start, double v, double min, double max, double& duration) const;
  QPointF velocity() const;
  void updateBars();
  void swapStyleName(Control* c, QString& current, const QString& next);
  void beginTouch(const Touch& t);
  // Follows a moving touch; true when it is (or has just become) a drag.
  bool followTouch(const Touch& t);

  QPointer<QWidget> content_;
  Padding padding_;
  ScrollPolicy hPolicy_ = ScrollPolicy::Auto;
  ScrollPolicy vPolicy_ = ScrollPolicy::Auto;
  QPointF position_;
  QSizeF contentSize_;
  double decelerationRate_ = 0.998;
  double dragThreshold_ = DRAG_THRESHOLD;
  double wheelStep_ = 16;
  bool wheelHorizontal_ = false;
  // Wheel pixels not yet scrolled: the snapped position has not moved that far yet.
  QPointF wheelRemainder_;
  ScrollBarDisplayMode barMode_ = ScrollBarDisplayMode::Float;
  SimpleScrollBar* hBar_;
  SimpleScrollBar* vBar_;
  QString hBarStyle_;
  QString vBarStyle_;
  QTimer hideBars_;
  // touch
  int touchId_ = -1;
  bool dragging_ = false;
  QPointF touchStart_;
  QPointF positionAtTouch_;
  std::deque<std::pair<qint64, QPointF>> samples_;
  QElapsedTimer touchClock_;
  // animation
  bool animating_ = false;
  Animation animation_;
  QTimer frame_;
};

}  // namespace abacor::kit
