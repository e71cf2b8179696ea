/*
 * Keeps an ordered list of child widgets and, when the group is validated, places the shown ones
 * through a layout object or leaves them where they stand. Changing the children, the layout or a
 * skin marks the group invalid; the placing itself waits for draw(), which gathers the widgets,
 * asks layoutBounds() for the room and saves the measured size. items_ holds the order and
 * members_ the same widgets as a set, so addChildAt and forget change both together.
 */
#include "kit/LayoutGroup.h"

#include <QChildEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace abacor::kit {

LayoutGroup::LayoutGroup(QWidget* parent) : Control(parent) {}

void LayoutGroup::addChild(QWidget* child) {
  addChildAt(child, static_cast<int>(items_.size()));
}

void LayoutGroup::addChildAt(QWidget* child, int index) {
  // Taking the child out first turns a second add into a move, and index then counts the list
  // without it: with A, B, C, addChildAt(A, 2) gives B, C, A.
  removeChild(child);
  if (child->parentWidget() != this) child->setParent(this);
  // addChild passes the count from before the removal, which is one too high for a child already
  // in the list; clamping brings it back to the end.
  index = std::clamp(index, 0, static_cast<int>(items_.size()));
  items_.insert(items_.begin() + index, child);
  members_.insert(child);
  // setParent hides a widget, and draw() skips hidden ones.
  child->show();
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void LayoutGroup::removeChild(QWidget* child) {
  forget(child);
}

// Takes a QObject because a child under destruction is no longer a QWidget; the set compares
// addresses and never looks inside. A widget that is not a member causes no invalidation.
void LayoutGroup::forget(const QObject* child) {
  if (members_.erase(child) == 0) return;
  // A child being deleted has already cleared its pointer.
  std::erase_if(items_, [child](const QPointer<QWidget>& p) { return p.isNull() || p == child; });
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

std::vector<QWidget*> LayoutGroup::items() const {
  std::vector<QWidget*> out;
  for (const auto& p : items_) {
    if (p) out.push_back(p.data());
  }
  return out;
}

int LayoutGroup::numChildren() const {
  return static_cast<int>(items().size());
}

void LayoutGroup::setLayout(std::shared_ptr<ILayout> layout) {
  layout_ = std::move(layout);
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void LayoutGroup::setBackgroundSkin(std::shared_ptr<const ISkin> skin) {
  background_ = std::move(skin);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void LayoutGroup::setBackgroundDisabledSkin(std::shared_ptr<const ISkin> skin) {
  backgroundDisabled_ = std::move(skin);
  invalidate(INVALIDATION_FLAG_SKIN);
}

LayoutBounds LayoutGroup::layoutBounds() const {
  LayoutBounds b;
  // An explicit size wins over the one the parent's layout gave. If both are NaN, the side stays
  // open and the layout measures to its content.
  b.width = !std::isnan(explicitWidth()) ? explicitWidth() : layoutWidth();
  b.height = !std::isnan(explicitHeight()) ? explicitHeight() : layoutHeight();
  // A group that no kit layout places (a window, or the child of a plain widget that sizes it
  // with setGeometry) lays out inside its own size.
  if (qobject_cast<const Control*>(parentWidget()) == nullptr) {
    if (std::isnan(b.width)) b.width = width();
    if (std::isnan(b.height)) b.height = height();
  }
  b.minWidth = minWidth();
  b.minHeight = minHeight();
  b.maxWidth = maxWidth();
  b.maxHeight = maxHeight();
  return b;
}

void LayoutGroup::draw() {
  if ((background_ || backgroundDisabled_) && isInvalid(INVALIDATION_FLAG_SKIN | INVALIDATION_FLAG_STATE))
    update();
  // Kept between passes: a warm pass allocates nothing.
  std::vector<QWidget*>& laidOut = laidOut_;
  laidOut.clear();
  for (const QPointer<QWidget>& item : items_) {
    QWidget* w = item.data();
    if (w == nullptr) continue;
    auto* c = qobject_cast<Control*>(w);
    // isHidden() is true only for a widget hidden itself, so children are still measured while the
    // group's window is not yet shown.
    if (w->isHidden() || (c != nullptr && !c->includeInLayout())) continue;
    laidOut.push_back(w);
  }
  QSizeF content;
  if (layout_) {
    content = layout_->layout(laidOut, layoutBounds());
  } else {
    // Without a layout the content reaches to the furthest right and bottom edges: a child at (10,
    // 5) of 30 x 20 needs 40 x 25.
    for (QWidget* w : laidOut) {
      QSizeF s = preferredSizeOf(w);
      setLayoutGeometry(w, QRectF(w->pos(), s));
      content = content.expandedTo(QSizeF(w->x() + s.width(), w->y() + s.height()));
    }
  }
  // The background's size is a lower limit for the measured size; an empty QSizeF is -1 x -1 and
  // adds nothing.
  QSizeF skin = background_ ? background_->size() : QSizeF();
  saveMeasurements(std::ceil(std::max(content.width(), skin.width())),
                   std::ceil(std::max(content.height(), skin.height())));
}

void LayoutGroup::paintEvent(QPaintEvent*) {
  const auto& skin = !isEnabled() && backgroundDisabled_ ? backgroundDisabled_ : background_;
  if (!skin) return;
  QPainter p(this);
  skin->paint(p, QRectF(rect()), isEnabled() ? ControlState::Up : ControlState::Disabled);
}

bool LayoutGroup::event(QEvent* event) {
  // Sent when a child is deleted and when it moves to another parent, so the list stays right
  // without a call to removeChild.
  if (event->type() == QEvent::ChildRemoved) forget(static_cast<QChildEvent*>(event)->child());
  return Control::event(event);
}

}  // namespace abacor::kit
