/*
 * Opens a box inside the root of a pop-up manager and places it beside an origin widget, with an
 * arrow towards it. showIn() registers the callout, starts watching the root and draws it at once.
 * Later moves and resizes of the origin or the root just raise the layout flag, and draw() works
 * out size, side, body and arrow again from nothing. paintEvent() relies on the two rectangles
 * that draw() left behind, and close() takes effect once.
 */
#include "kit/Callout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>

#include "kit/PopUpManager.h"
#include "kit/StyleProviders.h"

namespace abacor::kit {

namespace {

// The positions are bit flags, so they cannot index arrows_ directly: CALLOUT_LEFT has the value 4
// but uses slot 2.
int sideIndex(CalloutPosition side) {
  switch (side) {
    case CALLOUT_TOP:
      return 0;
    case CALLOUT_BOTTOM:
      return 1;
    case CALLOUT_LEFT:
      return 2;
    default:
      return 3;
  }
}

// The side of the body that faces the origin when the callout is on `position` of it.
CalloutPosition facing(CalloutPosition position) {
  switch (position) {
    case CALLOUT_BOTTOM:
      return CALLOUT_TOP;
    case CALLOUT_TOP:
      return CALLOUT_BOTTOM;
    case CALLOUT_RIGHT:
      return CALLOUT_LEFT;
    default:
      return CALLOUT_RIGHT;
  }
}

// hi is below lo when the thing to place is larger than its range, a case std::clamp does not
// allow. The low edge wins then: an arrow 20 wide on a body from 0 to 10 gives lo 0 and hi -10,
// and so 0.
double clampIn(double v, double lo, double hi) {
  return hi < lo ? lo : std::clamp(v, lo, hi);
}

}  // namespace

Callout::Callout(QWidget* parent) : Control(parent) {}

Callout::~Callout() {
  if (popUps_) popUps_->unwatchTouchesOutside(this);
}

Callout* Callout::show(PopUpManager& popUps, QWidget* content, QWidget* origin, unsigned positions,
                       bool modal) {
  auto* callout = new Callout;
  callout->setContent(content);
  callout->setOrigin(origin);
  callout->setSupportedPositions(positions);
  callout->showIn(popUps, modal);
  return callout;
}

void Callout::showIn(PopUpManager& popUps, bool modal) {
  popUps_ = &popUps;
  popUps.addPopUp(
      this, modal, false,
      modal ? std::optional<QColor>(StyleProviders::orDefaults(*popUps.root()).calloutOverlayColor())
            : std::nullopt);
  watch(popUps.root());
  popUps.watchTouchesOutside(this);
  connect(&popUps, &PopUpManager::touchedOutside, this, [this](QWidget* popUp, QEvent::Type type) {
    if (popUp != this) return;
    const bool began = type == QEvent::MouseButtonPress || type == QEvent::TouchBegin;
    // Whatever is not a press or a touch begin counts as the end of a touch here.
    if (began ? closeOnBegan_ : closeOnEnded_) close();
  });
  // validate() returns early when no flag is raised, so the layout flag is raised first. The
  // callout then has its place before control returns to the caller.
  invalidate(INVALIDATION_FLAG_LAYOUT);
  validate();
}

void Callout::watch(QWidget* w) {
  if (w != nullptr) w->installEventFilter(this);
}

void Callout::setContent(QWidget* content) {
  if (content == content_) return;
  // The equality test above keeps this from deleting the very widget that is being set.
  delete content_.data();
  content_ = content;
  if (content != nullptr) {
    content->setParent(this);
    content->show();
  }
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Callout::setOrigin(QWidget* origin, const QRect& area) {
  if (origin_) origin_->removeEventFilter(this);
  origin_ = origin;
  originArea_ = area;
  watch(origin);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Callout::setSupportedPositions(unsigned positions) {
  // Unknown bits are dropped, and an empty set means every side: 16 & 15 is 0, so 16 is stored as
  // 15.
  positions_ = positions & CALLOUT_ANY ? positions & CALLOUT_ANY : CALLOUT_ANY;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Callout::setPadding(const Padding& padding) {
  padding_ = padding;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void Callout::setBackgroundSkin(std::shared_ptr<const ISkin> skin) {
  background_ = std::move(skin);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Callout::setArrowSkin(CalloutPosition side, std::shared_ptr<const ISkin> skin) {
  arrows_[sideIndex(side)] = std::move(skin);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Callout::setArrowGap(double gap) {
  arrowGap_ = gap;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

const ISkin* Callout::arrowSkin(CalloutPosition side) const {
  return arrows_[sideIndex(side)].get();
}

QSizeF Callout::arrowSize(CalloutPosition side) const {
  const ISkin* s = arrowSkin(side);
  return s != nullptr ? s->size() : QSizeF();
}

// The base callout takes the content's own size; a subclass can limit its content to the given
// width here.
void Callout::prepareContent(double) {}

void Callout::close() {
  if (closing_) return;
  // Set before the removal below, so a nested call returns at the top and closed() is emitted
  // once.
  closing_ = true;
  if (popUps_) popUps_->unwatchTouchesOutside(this);
  if (popUps_ && popUps_->isPopUp(this)) {
    popUps_->removePopUp(this, true);
  } else {
    hide();
    deleteLater();
  }
  emit closed();
}

// Measures first and places second. Without a parent the size is still saved, but no side is
// chosen and nothing is moved.
void Callout::draw() {
  // The arrow moves along the body with the origin, within the same frame.
  update();
  QWidget* root = parentWidget();
  const double pad = root != nullptr ? StyleProviders::orDefaults(*root).calloutStagePadding() : 0;
  // The stage padding keeps the body that far from every edge of the window.
  const QRectF stage = root != nullptr ? QRectF(pad, pad, std::max(0.0, root->width() - 2 * pad),
                                                std::max(0.0, root->height() - 2 * pad))
                                       : QRectF(0, 0, 1e6, 1e6);
  // Must come before the content is measured, since a subclass may change the content's preferred
  // size here.
  prepareContent(stage.width() - padding_.left - padding_.right);
  const QSizeF cs = content_ ? preferredSizeOf(content_) : QSizeF();
  const QSizeF minBody = background_ ? background_->size() : QSizeF();
  // The skin's size is a lower limit and the stage an upper one that wins. Content 200 wide with
  // paddings of 10 needs 220; on a stage 180 wide the body gets 180.
  const double bw =
      std::min(std::max(cs.width() + padding_.left + padding_.right, minBody.width()), stage.width());
  const double bh =
      std::min(std::max(cs.height() + padding_.top + padding_.bottom, minBody.height()), stage.height());
  saveMeasurements(std::ceil(bw), std::ceil(bh));
  if (root == nullptr) return;

  const QRect area = originArea_.isEmpty() || !origin_
                         ? QRect(QPoint(0, 0), origin_ ? origin_->size() : QSize())
                         : originArea_;
  // mapTo() needs the root to be an ancestor of the origin. Without an origin the callout aims at
  // a point in the middle of the stage.
  const QRectF o = origin_ ? QRectF(QPointF(origin_->mapTo(root, area.topLeft())), QSizeF(area.size()))
                           : QRectF(stage.center(), QSizeF(0, 0));
  // The length taken up away from the origin. A body 100 high with an arrow of 12 and a gap of -2
  // needs 110.
  auto need = [&](CalloutPosition p) {
    QSizeF a = arrowSize(facing(p));
    return (p == CALLOUT_TOP || p == CALLOUT_BOTTOM) ? bh + a.height() + arrowGap_
                                                     : bw + a.width() + arrowGap_;
  };
  auto room = [&](CalloutPosition p) {
    switch (p) {
      case CALLOUT_BOTTOM:
        return stage.bottom() - o.bottom();
      case CALLOUT_TOP:
        return o.top() - stage.top();
      case CALLOUT_RIGHT:
        return stage.right() - o.right();
      default:
        return o.left() - stage.left();
    }
  };
  const CalloutPosition order[] = {CALLOUT_BOTTOM, CALLOUT_TOP, CALLOUT_RIGHT, CALLOUT_LEFT};
  CalloutPosition chosen = CALLOUT_BOTTOM;
  double best = -1e18;
  bool found = false;
  for (CalloutPosition p : order) {
    if ((positions_ & p) == 0) continue;
    double spare = room(p) - need(p);
    if (spare >= 0) {
      chosen = p;
      found = true;
      break;
    }
    // Reached only for sides that are too small. With -30 below and -10 above, above is kept; on a
    // tie the earlier side in the order stays.
    if (spare > best) {
      best = spare;
      chosen = p;
    }
  }
  (void)found;
  current_ = chosen;

  const QSizeF a = arrowSize(facing(chosen));
  QRectF body(0, 0, bw, bh);
  QRectF arrow(QPointF(), a);
  if (chosen == CALLOUT_BOTTOM || chosen == CALLOUT_TOP) {
    body.moveLeft(clampIn(o.center().x() - bw / 2, stage.left(), stage.right() - bw));
    body.moveTop(chosen == CALLOUT_BOTTOM ? o.bottom() + a.height() + arrowGap_
                                          : o.top() - a.height() - arrowGap_ - bh);
    // Clamped to the body, not the stage, so the arrow can stay on the origin when the body was
    // shifted. With the origin's centre at 30, a body 100 wide moves from -20 to a stage edge of
    // 8, while an arrow 16 wide still starts at 22.
    arrow.moveLeft(clampIn(o.center().x() - a.width() / 2, body.left(), body.right() - a.width()));
    arrow.moveTop(chosen == CALLOUT_BOTTOM ? body.top() - arrowGap_ - a.height() : body.bottom() + arrowGap_);
  } else {
    body.moveTop(clampIn(o.center().y() - bh / 2, stage.top(), stage.bottom() - bh));
    body.moveLeft(chosen == CALLOUT_RIGHT ? o.right() + a.width() + arrowGap_
                                          : o.left() - a.width() - arrowGap_ - bw);
    arrow.moveTop(clampIn(o.center().y() - a.height() / 2, body.top(), body.bottom() - a.height()));
    arrow.moveLeft(chosen == CALLOUT_RIGHT ? body.left() - arrowGap_ - a.width() : body.right() + arrowGap_);
  }
  // The widget covers body and arrow together, grown to whole pixels. The fraction stays in body_
  // and arrow_: a body starting at 8.5 in a frame starting at 8 is painted from 0.5.
  const QRect frame = (a.isEmpty() ? body : body.united(arrow)).toAlignedRect();
  body_ = body.translated(-QPointF(frame.topLeft()));
  arrow_ = arrow.translated(-QPointF(frame.topLeft()));
  // A resize can raise the size and layout flags again and lead to another draw; that draw finds
  // the same frame and the cycle ends.
  if (geometry() != frame) setGeometry(frame);
  if (content_) {
    // Not a layout width: a text content keeps wrapping at its own maximum width.
    content_->setGeometry(
        body_.adjusted(padding_.left, padding_.top, -padding_.right, -padding_.bottom).toRect());
  }
}

void Callout::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const ControlState state = isEnabled() ? ControlState::Up : ControlState::Disabled;
  if (background_) background_->paint(p, body_, state);
  if (const ISkin* arrow = arrowSkin(facing(current_))) arrow->paint(p, arrow_, state);
}

// Taking each touch keeps one on the callout's own surface from passing on to the widgets behind
// it.
bool Callout::touch(const Touch&) {
  return true;
}

bool Callout::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((watched == origin_ || (popUps_ && watched == popUps_->root())) &&
      (type == QEvent::Move || type == QEvent::Resize)) {
    // Only raises a flag, so several moves before the next validation cost one draw. The event
    // itself goes on to the watched widget as usual.
    invalidate(INVALIDATION_FLAG_LAYOUT);
  }
  return Control::eventFilter(watched, event);
}

}  // namespace abacor::kit
