/*
 * Gives widgets delayed drawing, styling, measuring and a single touch stream for mouse and touch
 * screen. invalidate() collects flags and queues the control; validate() applies styles that are
 * due and then calls draw(), which can report its size through saveMeasurements() and so flag the
 * parent for layout. Layouts read the preferred size and answer with setLayoutGeometry(). Input
 * events become touches in deliverTouch(), which offers them to the control first and then lets an
 * ancestor take them over.
 */
#include "kit/Control.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>

#include "kit/StyleProviders.h"
#include "kit/ValidationQueue.h"

namespace abacor::kit {

namespace {

// Shared by all controls. A count rather than a flag, because one paint event can run inside
// another and the inner one must not end the outer.
int paintDepth = 0;

// A NaN maximum means no limit. The minimum is applied last and wins: 50 with minimum 80 and
// maximum 60 gives 80.
double clampSize(double value, double min, double max) {
  if (!std::isnan(max)) value = std::min(value, max);
  return std::max(value, min);
}

// NaN stands for an unset size and is not equal to itself, so a plain comparison would report a
// change each time an unset value is set to unset again.
bool differs(double a, double b) {
  return !(a == b || (std::isnan(a) && std::isnan(b)));
}

}  // namespace

Control::Control(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_AcceptTouchEvents);
  invalidate();
}

Control::~Control() {
  // The queue must not be left with a pointer to a destroyed control.
  if (queued_) queue_->remove(this);
}

void Control::addStyleName(const QString& name) {
  if (styleNames_.contains(name)) return;
  styleNames_.append(name);
  restyle();
}

void Control::removeStyleName(const QString& name) {
  if (!styleNames_.removeOne(name)) return;
  restyle();
}

void Control::setStyleProvider(IStyleProvider* provider) {
  ownProvider_ = provider;
  restyle();
}

void Control::restyle() {
  // Before the first styling there is nothing to redo: styleFirstTime() will use the names and
  // providers set by then.
  if (!stylesApplied_) return;
  restyle_ = true;
  invalidate(INVALIDATION_FLAG_STYLES);
}

void Control::setStyleProviders(StyleProviders* providers) {
  styleProviders_ = providers;
  restyle();
}

// The control's own provider comes before the shared ones. metaObject() is virtual, so the search
// starts from the object's actual class.
IStyleProvider* Control::styleProvider() const {
  if (ownProvider_ != nullptr) return ownProvider_;
  const StyleProviders* providers = StyleProviders::of(*this);
  return providers != nullptr ? providers->find(*metaObject()) : nullptr;
}

void Control::applyStyles() {
  if (IStyleProvider* provider = styleProvider()) provider->applyStyles(*this);
}

void Control::invalidate(unsigned flags) {
  flags_ |= flags;
  // While drawing, the flag is only recorded; validate() queues the control again once draw() has
  // returned.
  if (!drawing_ && !queued_) ValidationQueue::of(*this).add(this);
}

// Inside draw() this answers for the flags that draw was started with, so flags raised meanwhile
// do not show until the next one.
bool Control::isInvalid(unsigned flags) const {
  return ((drawing_ ? drawingFlags_ : flags_) & flags) != 0;
}

void Control::validate() {
  if (drawing_ || flags_ == 0) return;
  if (queued_) queue_->remove(this);
  // Styling runs code from outside this class that may delete the control, so it is checked after
  // each such step before a member is touched.
  QPointer<Control> alive(this);
  if (!initialized_ || !stylesApplied_) {
    styleFirstTime(this);
    if (!alive) return;
  }
  if (restyle_) {
    restyle_ = false;
    applyStyles();
    if (!alive) return;
  }
  // Taken after styling, so what the styles changed is part of this draw. Clearing flags_ before
  // draw() lets changes made during it stand out as new work.
  drawingFlags_ = flags_;
  flags_ = 0;
  drawing_ = true;
  ++drawCount_;
  draw();
  drawing_ = false;
  drawingFlags_ = 0;
  // Changes made while drawing wait for the next round of the pass.
  if (flags_ != 0) ValidationQueue::of(*this).add(this);
}

void Control::styleFirstTime(QWidget* widget) {
  auto* control = qobject_cast<Control*>(widget);
  if (control != nullptr && !control->initialized_) {
    // Set before the call, so initialize() is not entered again if it leads back to validate().
    control->initialized_ = true;
    control->initialize();
  }
  // Children before their parent, as applyStylesToTree does, so a parent's look of its parts
  // (an alert's message font) wins over the parts' own class looks from the first frame on.
  const QObjectList kids = widget->children();
  // The list is a copy, so children added during the loop do not disturb it. Child windows are
  // left to style themselves.
  for (QObject* kid : kids) {
    auto* child = qobject_cast<QWidget*>(kid);
    if (child != nullptr && !child->isWindow()) styleFirstTime(child);
  }
  if (control != nullptr && !control->stylesApplied_) {
    control->stylesApplied_ = true;
    control->restyle_ = false;
    control->applyStyles();
  }
}

void Control::setExplicitWidth(double w) {
  if (!differs(w, explicitWidth_)) return;
  explicitWidth_ = w;
  sizeChanged();
}

void Control::setExplicitHeight(double h) {
  if (!differs(h, explicitHeight_)) return;
  explicitHeight_ = h;
  sizeChanged();
}

// Tells both kinds of parent: a Control through its layout flag, a Qt layout through
// updateGeometry().
void Control::sizeChanged() {
  invalidate(INVALIDATION_FLAG_SIZE);
  if (auto* parent = qobject_cast<Control*>(parentWidget())) parent->invalidate(INVALIDATION_FLAG_LAYOUT);
  updateGeometry();
}

void Control::setExplicitSize(double w, double h) {
  setExplicitWidth(w);
  setExplicitHeight(h);
}

void Control::setMinWidth(double w) {
  if (!differs(w, minWidth_)) return;
  minWidth_ = w;
  sizeChanged();
}

void Control::setMinHeight(double h) {
  if (!differs(h, minHeight_)) return;
  minHeight_ = h;
  sizeChanged();
}

void Control::setMaxWidth(double w) {
  if (!differs(w, maxWidth_)) return;
  maxWidth_ = w;
  sizeChanged();
}

void Control::setMaxHeight(double h) {
  if (!differs(h, maxHeight_)) return;
  maxHeight_ = h;
  sizeChanged();
}

// An explicit size replaces the measured one but is still held to the limits. The larger of the
// two minimums applies and beats the maximum: measured 120, maximum 130 and measured minimum 140
// give 140.
QSizeF Control::preferredSize() const {
  double w = std::isnan(explicitWidth_) ? measuredWidth_ : explicitWidth_;
  double h = std::isnan(explicitHeight_) ? measuredHeight_ : explicitHeight_;
  return {clampSize(w, std::max(minWidth_, measuredMinWidth_), maxWidth_),
          clampSize(h, std::max(minHeight_, measuredMinHeight_), maxHeight_)};
}

QSize Control::sizeHint() const {
  QSizeF s = preferredSize();
  return {static_cast<int>(std::ceil(s.width())), static_cast<int>(std::ceil(s.height()))};
}

QSize Control::minimumSizeHint() const {
  return {static_cast<int>(std::ceil(std::max(minWidth_, measuredMinWidth_))),
          static_cast<int>(std::ceil(std::max(minHeight_, measuredMinHeight_)))};
}

void Control::setLayoutData(const LayoutData& data) {
  layoutData_ = data;
  if (auto* parent = qobject_cast<Control*>(parentWidget())) parent->invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Control::setIncludeInLayout(bool include) {
  if (include == includeInLayout_) return;
  includeInLayout_ = include;
  if (auto* parent = qobject_cast<Control*>(parentWidget())) parent->invalidate(INVALIDATION_FLAG_LAYOUT);
}

QRectF Control::touchBounds() const {
  QRectF r(QPointF(0, 0), QSizeF(size()));
  double dw = std::max(0.0, minTouchWidth_ - r.width());
  double dh = std::max(0.0, minTouchHeight_ - r.height());
  // The missing size is split between both sides: a control 20 wide with a minimum touch width of
  // 44 reaches from -12 to 32.
  return r.adjusted(-dw / 2, -dh / 2, dw / 2, dh / 2);
}

void Control::setTouchable(bool touchable) {
  touchable_ = touchable;
  // Qt applies this attribute to the children as well, and hitTest() skips the whole subtree, so
  // they stop taking touches too.
  setAttribute(Qt::WA_TransparentForMouseEvents, !touchable);
}

bool Control::isPainting() {
  return paintDepth > 0;
}

void Control::setLayoutGeometry(QWidget* widget, const QRectF& rect) {
  // Edges are rounded, not sizes, so neighbours share an edge without a gap.
  int left = static_cast<int>(std::round(rect.left()));
  int top = static_cast<int>(std::round(rect.top()));
  // Two boxes 10.5 wide side by side get the edges 0, 11 and 21, and so widths of 11 and 10.
  QRect r(left, top, static_cast<int>(std::round(rect.right())) - left,
          static_cast<int>(std::round(rect.bottom())) - top);
  if (auto* c = qobject_cast<Control*>(widget)) {
    // The given size is remembered apart from the geometry, and only a new one raises the flag, so
    // repeating the same layout causes no further draw.
    if (differs(c->layoutWidth_, r.width()) || differs(c->layoutHeight_, r.height())) {
      c->layoutWidth_ = r.width();
      c->layoutHeight_ = r.height();
      c->invalidate(INVALIDATION_FLAG_SIZE);
    }
  }
  if (widget->geometry() != r) widget->setGeometry(r);
}

// Hands over a size without moving the widget. NaN leaves that direction as it was, and widgets
// that are not a Control are ignored.
void Control::setLayoutSize(QWidget* widget, double width, double height) {
  auto* c = qobject_cast<Control*>(widget);
  if (c == nullptr) return;
  bool changed = false;
  if (!std::isnan(width) && differs(c->layoutWidth_, width)) {
    c->layoutWidth_ = width;
    changed = true;
  }
  if (!std::isnan(height) && differs(c->layoutHeight_, height)) {
    c->layoutHeight_ = height;
    changed = true;
  }
  if (changed) c->invalidate(INVALIDATION_FLAG_SIZE);
}

QSizeF Control::preferredSizeOf(QWidget* widget) {
  if (auto* c = qobject_cast<Control*>(widget)) {
    // Brings the measurements up to date first; otherwise the parent would lay out with sizes from
    // before the latest change.
    c->validate();
    return c->preferredSize();
  }
  // A plain widget without a size hint reports -1 by -1, which becomes 0 by 0 here.
  return QSizeF(widget->sizeHint().expandedTo(QSize(0, 0)));
}

bool Control::touch(const Touch&) {
  return false;
}

bool Control::interceptTouch(const Touch&) {
  return false;
}

// Returns whether the touch was taken. Once an ancestor has captured a touch id, the rest of that
// touch goes straight to it and this control no longer sees it.
bool Control::deliverTouch(const Touch& t) {
  if (captor_ && t.id == captorTouchId_) {
    Touch mapped = t;
    mapped.position = captor_->mapFromGlobal(t.globalPosition);
    QPointer<Control> captor = captor_;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
      // Released before the last phase is delivered, because that call may destroy this control.
      captor_ = nullptr;
      captorTouchId_ = -1;
    }
    captor->touch(mapped);
    return true;
  }
  QPointer<Control> alive(this);
  if (!touch(t)) return false;
  // The touch may have closed or moved this control: the ancestors are those it has now.
  for (QWidget* w = alive ? parentWidget() : nullptr; alive && w != nullptr && !w->isWindow();
       w = w->parentWidget()) {
    auto* ancestor = qobject_cast<Control*>(w);
    if (ancestor == nullptr) continue;
    Touch mapped = t;
    mapped.position = ancestor->mapFromGlobal(t.globalPosition);
    // The search goes from the nearest ancestor outwards, and the first one that wants the touch
    // gets it.
    if (!ancestor->interceptTouch(mapped)) continue;
    Touch cancel = t;
    cancel.phase = TouchPhase::Cancelled;
    // A touch that is already over has no later phase that would release the capture, so none is
    // recorded.
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) {
      captor_ = ancestor;
      captorTouchId_ = t.id;
    }
    // The control is told of the cancel before the ancestor acts, so it can drop its pressed state
    // and not treat the touch as a tap.
    touch(cancel);
    ancestor->touch(mapped);
    break;
  }
  return true;
}

bool Control::saveMeasurements(double width, double height, double minW, double minH) {
  bool changed = differs(width, measuredWidth_) || differs(height, measuredHeight_) ||
                 differs(minW, measuredMinWidth_) || differs(minH, measuredMinHeight_);
  measuredWidth_ = width;
  measuredHeight_ = height;
  measuredMinWidth_ = minW;
  measuredMinHeight_ = minH;
  // Flagging the parent only on a real change lets a parent and child that measure each other come
  // to rest.
  if (changed) {
    if (auto* parent = qobject_cast<Control*>(parentWidget())) parent->invalidate(INVALIDATION_FLAG_LAYOUT);
    updateGeometry();
  }
  return changed;
}

bool Control::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint: {
      ++paintDepth;
      bool result = QWidget::event(event);
      --paintDepth;
      return result;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      if (mouseEvent(event)) return true;
      break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      if (touchScreenEvent(event)) return true;
      break;
    case QEvent::TouchCancel:
      return true;
    default:
      break;
  }
  return QWidget::event(event);
}

bool Control::mouseEvent(QEvent* event) {
  auto* e = static_cast<QMouseEvent*>(event);
  Touch t{0, TouchPhase::Began, e->position(), e->globalPosition()};
  // The second press of a quick double click arrives as a double click: a touch all the same.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    if (e->button() != Qt::LeftButton) return false;
    // Moves and releases count only after a press that began here.
    mouseDown_ = true;
  } else if (event->type() == QEvent::MouseMove) {
    if (!mouseDown_ || (e->buttons() & Qt::LeftButton) == 0) return false;
    t.phase = TouchPhase::Moved;
  } else {
    if (!mouseDown_ || e->button() != Qt::LeftButton) return false;
    mouseDown_ = false;
    t.phase = TouchPhase::Ended;
  }
  bool handled = deliverTouch(t);
  // A refused press is forgotten, so the moves and the release that follow are not delivered as a
  // touch without a beginning.
  if (!handled && t.phase == TouchPhase::Began) mouseDown_ = false;
  event->setAccepted(handled);
  return handled;
}

bool Control::touchScreenEvent(QEvent* event) {
  auto* e = static_cast<QTouchEvent*>(event);
  bool handled = false;
  for (const QEventPoint& p : e->points()) {
    TouchPhase phase = p.state() == QEventPoint::Pressed    ? TouchPhase::Began
                       : p.state() == QEventPoint::Released ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
    if (p.state() == QEventPoint::Stationary) continue;
    // Ids are shifted by one because the mouse uses 0: point 0 becomes touch 1. The call stands
    // before the ||, so each point is delivered even when an earlier one was handled.
    handled = deliverTouch(Touch{p.id() + 1, phase, p.position(), p.globalPosition()}) || handled;
  }
  // Only a beginning that nobody handled is left unaccepted, which lets Qt offer it to the parent
  // widget.
  event->setAccepted(handled || event->type() != QEvent::TouchBegin);
  return handled;
}

void Control::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  invalidate(INVALIDATION_FLAG_SIZE | INVALIDATION_FLAG_LAYOUT);
}

void Control::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) invalidate(INVALIDATION_FLAG_STATE);
}

// Finds the topmost touchable control at a point given in root's coordinates. Children are tried
// before their parent and from last to first, since later siblings lie on top. The parent's own
// bounds are not tested before that, so a child's enlarged touch area is found even where it
// sticks out of the parent.
Control* hitTest(QWidget* root, const QPointF& point) {
  if (root == nullptr || !root->isVisible() || root->testAttribute(Qt::WA_TransparentForMouseEvents))
    return nullptr;
  const QObjectList& kids = root->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* child = qobject_cast<QWidget*>(*it);
    if (child == nullptr || child->isWindow()) continue;
    if (Control* hit = hitTest(child, point - QPointF(child->pos()))) return hit;
  }
  auto* control = qobject_cast<Control*>(root);
  if (control != nullptr && control->isTouchable() && control->touchBounds().contains(point)) return control;
  return nullptr;
}

}  // namespace abacor::kit
