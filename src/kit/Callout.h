#pragma once

#include <QPointer>
#include <memory>

#include "kit/Control.h"
#include "kit/ISkin.h"
#include "kit/Padding.h"

namespace abacor::kit {

class PopUpManager;

// Sides of its origin a callout may open on.
enum CalloutPosition : unsigned {
  CALLOUT_TOP = 1u << 0,
  CALLOUT_BOTTOM = 1u << 1,
  CALLOUT_LEFT = 1u << 2,
  CALLOUT_RIGHT = 1u << 3,
  CALLOUT_ANY = 15u,
};

// A box with content that points at an origin widget with an arrow, inside the root of a
// pop-up manager.
//
// Placement: the first allowed side, in the order below, top, right, left, where the whole
// callout fits between the origin and the root's edge (keeping StyleProviders::
// calloutStagePadding() from the top and bottom); when none fits, the allowed side with the
// most room. The body is centred on the origin along that side and shifted to stay inside the
// root; the arrow (the skin of the side facing the origin: an callout below its origin uses the
// top arrow) points at the origin's centre, arrowGap away from the body (negative: overlapping).
// The callout follows moves and resizes of the origin and the root.
//
// Closing: by default a touch that begins outside the callout (its pop-up manager tells it) closes it
// (closeOnTouchBeganOutside); closeOnTouchEndedOutside closes on the end of such a touch. With
// both off it stays until close(). closed() is emitted once; the callout then deletes itself.
class Callout : public Control {
  Q_OBJECT

 public:
  explicit Callout(QWidget* parent = nullptr);
  ~Callout() override;

  // Adds the callout to the pop-ups (modal: over an overlay of the callout overlay colour).
  static Callout* show(PopUpManager& popUps, QWidget* content, QWidget* origin,
                       unsigned positions = CALLOUT_ANY, bool modal = false);
  void showIn(PopUpManager& popUps, bool modal = false);

  // The content is owned by the callout (the previous one is deleted).
  void setContent(QWidget* content);
  QWidget* content() const { return content_; }
  // The callout points at the area of the origin (its coordinates; empty: the whole widget),
  // e.g. one item that the origin paints among many.
  void setOrigin(QWidget* origin, const QRect& area = QRect());
  QWidget* origin() const { return origin_; }
  const QRect& originArea() const { return originArea_; }
  unsigned supportedPositions() const { return positions_; }
  void setSupportedPositions(unsigned positions);
  // The side of the origin the callout is on now (CALLOUT_BOTTOM: below it).
  CalloutPosition currentPosition() const { return current_; }

  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& padding);
  void setBackgroundSkin(std::shared_ptr<const ISkin> skin);
  // The arrow skin shown on that side of the body.
  void setArrowSkin(CalloutPosition side, std::shared_ptr<const ISkin> skin);
  void setArrowGap(double gap);
  double arrowGap() const { return arrowGap_; }

  bool closeOnTouchBeganOutside() const { return closeOnBegan_; }
  void setCloseOnTouchBeganOutside(bool close) { closeOnBegan_ = close; }
  bool closeOnTouchEndedOutside() const { return closeOnEnded_; }
  void setCloseOnTouchEndedOutside(bool close) { closeOnEnded_ = close; }

  void close();
  // The body and arrow rectangles in the callout's coordinates (tests and themes).
  QRectF bodyRect() const { return body_; }
  QRectF arrowRect() const { return arrow_; }

 signals:
  void closed();

 protected:
  void draw() override;
  void paintEvent(QPaintEvent* event) override;
  bool touch(const Touch& touch) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Room for the content's own size (a text callout wraps to it).
  virtual void prepareContent(double maxContentWidth);

 private:
  const ISkin* arrowSkin(CalloutPosition side) const;
  QSizeF arrowSize(CalloutPosition side) const;
  void watch(QWidget* w);

  QPointer<QWidget> content_;
  QPointer<QWidget> origin_;
  QRect originArea_;
  QPointer<PopUpManager> popUps_;
  unsigned positions_ = CALLOUT_ANY;
  CalloutPosition current_ = CALLOUT_BOTTOM;
  Padding padding_;
  std::shared_ptr<const ISkin> background_;
  std::shared_ptr<const ISkin> arrows_[4];
  double arrowGap_ = 0;
  bool closeOnBegan_ = true;
  bool closeOnEnded_ = false;
  bool closing_ = false;
  QRectF body_;
  QRectF arrow_;
};

}  // namespace abacor::kit
