/*
 * Keeps a list of pop-ups over one root widget in the order they were added, each with an optional
 * overlay that swallows input meant for what lies below. addPopUp records an entry and fits it to
 * the root; removePopUp takes it out on request, and forget does so when the pop-up is destroyed
 * elsewhere. One event filter drives the rest: a resize or layout request of the root leads to
 * relayout(), while presses and releases are checked against the pop-ups watching for outside
 * touches. Entries hold guarded pointers, since either widget may be deleted independently.
 */
#include "kit/PopUpManager.h"

#include <QEvent>
#include <QPainter>
#include <QPointerEvent>
#include <algorithm>
#include <cmath>

#include "kit/Control.h"
#include "kit/StyleProviders.h"

namespace abacor::kit {

namespace {

// The layer behind a modal pop-up: a solid colour over the root that takes every touch.
class ModalOverlay : public QWidget {
 public:
  ModalOverlay(QWidget* parent, const QColor& color) : QWidget(parent), color_(color) {
    // Without this attribute Qt would not deliver touch events to the overlay.
    setAttribute(Qt::WA_AcceptTouchEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), color_);
  }
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::Wheel:
        // An unaccepted mouse or touch event would travel on to the parent, which is the root.
        e->accept();
        return true;
      default:
        return QWidget::event(e);
    }
  }

 private:
  QColor color_;
};

// Rounds the preferred size up, then cuts each side to the room: 300.2 x 900 in a root of 800 x
// 480 becomes 301 x 480.
QSize fittedSize(QWidget* popUp, QSize room) {
  QSizeF s = Control::preferredSizeOf(popUp);
  return {std::min(room.width(), static_cast<int>(std::ceil(s.width()))),
          std::min(room.height(), static_cast<int>(std::ceil(s.height())))};
}

}  // namespace

// The root is also the QObject parent, which ties the manager's life to it and lets of() find the
// manager among the root's direct children.
PopUpManager::PopUpManager(QWidget* root) : QObject(root), root_(root) {
  root->installEventFilter(this);
}

PopUpManager* PopUpManager::of(QWidget* root) {
  if (root == nullptr) return nullptr;
  for (PopUpManager* m : root->findChildren<PopUpManager*>(QString(), Qt::FindDirectChildrenOnly))
    if (m->root() == root) return m;
  return new PopUpManager(root);
}

PopUpManager::~PopUpManager() {
  // The pop-ups themselves are left to the root, their parent. Deleting a null overlay does
  // nothing.
  for (Entry& e : entries_) delete e.overlay.data();
}

void PopUpManager::addPopUp(QWidget* popUp, bool modal, bool centered, std::optional<QColor> overlayColor) {
  // Adding an open pop-up again is ignored, so its first modal and centred settings stay.
  if (popUp == nullptr || isPopUp(popUp)) return;
  Entry entry{popUp, nullptr, centered};
  if (modal) {
    auto* overlay = new ModalOverlay(
        root_, overlayColor.value_or(StyleProviders::orDefaults(*root_).modalOverlayColor()));
    overlay->setGeometry(root_->rect());
    overlay->show();
    overlay->raise();
    entry.overlay = overlay;
  }
  popUp->setParent(root_);
  popUp->show();
  // Raised after its overlay, otherwise the overlay would cover the pop-up it belongs to.
  popUp->raise();
  // Lets a press on this pop-up count as an outside touch for another pop-up that is watching.
  popUp->installEventFilter(this);
  connect(popUp, &QObject::destroyed, this, &PopUpManager::forget);
  entries_.push_back(entry);
  fit(entries_.back());
  if (modal) popUp->setFocus(Qt::PopupFocusReason);
}

bool PopUpManager::hasModalPopUp() const {
  // An entry whose pop-up is already gone no longer counts, even before forget() has dropped it.
  return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.popUp && e.overlay; });
}

void PopUpManager::restoreFocus() {
  // With two modal pop-ups open, closing one leaves the focus alone; closing the second returns it
  // to the root, unless the root's policy refuses focus.
  if (root_ && !hasModalPopUp() && root_->focusPolicy() != Qt::NoFocus) root_->setFocus(Qt::PopupFocusReason);
}

void PopUpManager::fit(const Entry& e) {
  if (!e.popUp) return;
  if (e.centered) {
    centerPopUp(e.popUp);
  } else {
    QSize s = fittedSize(e.popUp, root_->size());
    // Keeps the current position and changes only the size.
    Control::setLayoutGeometry(e.popUp, QRectF(QPointF(e.popUp->pos()), QSizeF(s)));
  }
}

void PopUpManager::removePopUp(QWidget* popUp, bool dispose) {
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [popUp](const Entry& e) { return e.popUp == popUp; });
  if (it == entries_.end()) return;
  delete it->overlay.data();
  // The entry goes before restoreFocus() runs, because hasModalPopUp() would otherwise still count
  // this pop-up.
  entries_.erase(it);
  // From here on the pop-up is no longer the manager's concern, so its later deletion must not
  // reach forget().
  disconnect(popUp, &QObject::destroyed, this, &PopUpManager::forget);
  popUp->removeEventFilter(this);
  popUp->hide();
  restoreFocus();
  if (dispose) {
    popUp->deleteLater();
  } else {
    popUp->setParent(nullptr);
  }
  // Sent last, when the list is already up to date. A disposed pop-up still exists here, since
  // deleteLater() waits for the event loop.
  emit popUpRemoved(popUp);
}

void PopUpManager::forget(QObject* popUp) {
  // destroyed() comes after the widget's guarded pointers were cleared, so an entry with an empty
  // pointer counts as the match.
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [popUp](const Entry& e) { return e.popUp == popUp || !e.popUp; });
  if (it == entries_.end()) return;
  delete it->overlay.data();
  entries_.erase(it);
  restoreFocus();
}

bool PopUpManager::isPopUp(const QWidget* popUp) const {
  return std::any_of(entries_.begin(), entries_.end(), [popUp](const Entry& e) { return e.popUp == popUp; });
}

// Walks from the newest entry down and stops at the first overlay. With A modal, B plain, C modal
// and D plain added in that order, D and C are top level, B and A are not.
bool PopUpManager::isTopLevelPopUp(const QWidget* popUp) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->overlay) return it->popUp == popUp;
    if (it->popUp == popUp) return true;
  }
  return false;
}

int PopUpManager::popUpCount() const {
  return static_cast<int>(entries_.size());
}

QWidget* PopUpManager::overlayOf(const QWidget* popUp) const {
  for (const Entry& e : entries_) {
    if (e.popUp == popUp) return e.overlay;
  }
  return nullptr;
}

void PopUpManager::centerPopUp(QWidget* popUp) {
  QSize s = fittedSize(popUp, root_->size());
  // A pop-up of 300 x 200 in a root of 800 x 480 gets its corner at (250, 140).
  QRect r(QPoint((root_->width() - s.width()) / 2, (root_->height() - s.height()) / 2), s);
  Control::setLayoutGeometry(popUp, QRectF(r));
}

void PopUpManager::relayout() {
  for (Entry& e : entries_) {
    if (e.overlay) e.overlay->setGeometry(root_->rect());
    fit(e);
  }
}

void PopUpManager::watchTouchesOutside(QWidget* popUp) {
  if (popUp == nullptr ||
      std::find(outsideWatchers_.begin(), outsideWatchers_.end(), popUp) != outsideWatchers_.end())
    return;
  outsideWatchers_.emplace_back(popUp);
  // Only the first watcher installs the filters; those that follow find them in place.
  if (outsideWatchers_.size() == 1) filterRootWidgets(true);
}

void PopUpManager::unwatchTouchesOutside(QWidget* popUp) {
  // Watchers deleted in the meantime are dropped too, so they can't keep the filters installed.
  std::erase_if(outsideWatchers_, [popUp](const QPointer<QWidget>& w) { return !w || w == popUp; });
  if (outsideWatchers_.empty()) filterRootWidgets(false);
}

void PopUpManager::filterRootWidgets(bool on) {
  if (!root_) return;
  // The search covers all depths but not the root itself, whose own filter stays on for resizes.
  for (QWidget* w : root_->findChildren<QWidget*>()) {
    // Pop-ups keep the filter they got when added.
    if (isPopUp(w)) continue;
    if (on) {
      w->installEventFilter(this);
    } else {
      w->removeEventFilter(this);
    }
  }
}

// A touch that no child takes goes on to its parent: both see it, so a pop-up may hear of one
// touch twice.
void PopUpManager::tellTouchOutside(QEvent* event) {
  auto* pointer = static_cast<QPointerEvent*>(event);
  if (pointer->points().isEmpty()) return;
  const QPoint global = pointer->points().first().globalPosition().toPoint();
  const std::vector<QPointer<QWidget>> watchers = outsideWatchers_;  // a pop-up may leave meanwhile
  for (const QPointer<QWidget>& w : watchers) {
    // The point is tested in the pop-up's own coordinates: for one at global (100, 100) of 200 x
    // 100, a touch at (350, 120) maps to (250, 20) and is outside. A hidden pop-up is told
    // nothing.
    if (w && w->isVisible() && !w->rect().contains(w->mapFromGlobal(global)))
      emit touchedOutside(w, event->type());
  }
}

bool PopUpManager::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
      if (!outsideWatchers_.empty()) tellTouchOutside(event);
      break;
    case QEvent::ChildAdded:
      // A widget that comes while a pop-up watches is watched as well.
      if (!outsideWatchers_.empty() && watched == root_) {
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (child != nullptr && !isPopUp(child)) child->installEventFilter(this);
      }
      break;
    default:
      break;
  }
  // The root resized, or a pop-up's preferred size changed (updateGeometry asks the parent).
  if ((watched == root_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)))
    relayout();
  // The base class returns false, so the manager observes events without holding them back from
  // their widget.
  return QObject::eventFilter(watched, event);
}

}  // namespace abacor::kit
