#include "calculator/ui/popups/DigitsPopUp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/LinearLayout.h"
#include "kit/PopUpManager.h"
#include "kit/Slider.h"

namespace abacor {

DigitsPopUp* DigitsPopUp::open(KeypadState& state, kit::Button* key, const KeypadState::DigitsPopup& popup,
                               double scale, kit::PopUpManager& popUps) {
  auto* popUp = new DigitsPopUp(state, key, popup, scale, popUps);
  popUps.addPopUp(popUp, /*modal=*/false, /*centered=*/false);
  popUps.watchTouchesOutside(popUp);
  popUp->validate();
  popUp->place();
  return popUp;
}

DigitsPopUp::DigitsPopUp(KeypadState& state, kit::Button* key, const KeypadState::DigitsPopup& popup,
                         double scale, kit::PopUpManager& popUps)
    : kit::LayoutGroup(popUps.root()), state_(state), key_(key), popUps_(&popUps) {
  addStyleName(QString::fromLatin1(STYLE_NAME));
  auto layout = std::make_shared<kit::VerticalLayout>();
  layout->setHorizontalAlign(kit::HorizontalAlign::Center);
  layout->setVerticalAlign(kit::VerticalAlign::Middle);
  layout->setGap(4);
  layout->setPadding(kit::Padding::all(6));
  setLayout(layout);
  label_ = new kit::Label(QString::number(popup.value));
  label_->addStyleName(QString::fromLatin1(CHILD_STYLE_NAME_LABEL));
  slider_ = new kit::Slider();
  slider_->addStyleName(QString::fromLatin1(CHILD_STYLE_NAME_SLIDER));
  slider_->setDirection(Qt::Vertical);
  slider_->setRange(popup.minimum, popup.maximum);
  slider_->setStep(1);
  slider_->setValue(popup.value);
  slider_->setExplicitHeight(std::round(SLIDER_DESIGN_HEIGHT * scale));
  addChild(label_);
  addChild(slider_);
  connect(slider_, &kit::Slider::valueChanged, this, [this](double value) {
    label_->setText(QString::fromStdString(state_.setDigits(static_cast<int>(std::lround(value)))));
  });
  // Guarded: at the end of the app the window deletes the pop-up without close(), while the
  // keypad state may already be gone.
  closeListener_ = state_.addEventListener(KeypadState::DIGITS_POP_UP_CLOSE,
                                           [self = QPointer<DigitsPopUp>(this)](const Event&) {
                                             if (self) self->close();
                                           });
  connect(&popUps, &kit::PopUpManager::touchedOutside, this, [this](QWidget* popUp, QEvent::Type type) {
    if (popUp == this && type == QEvent::MouseButtonPress && isVisible()) close();
  });
}

void DigitsPopUp::close() {
  if (popUps_) popUps_->unwatchTouchesOutside(this);
  state_.removeEventListener(closeListener_);
  closeListener_ = 0;
  state_.closeDigitsPopUp();
  if (popUps_) {
    popUps_->removePopUp(this, /*dispose=*/true);
  } else {
    hide();
    deleteLater();
  }
}

void DigitsPopUp::draw() {
  kit::LayoutGroup::draw();
  place();
}

void DigitsPopUp::place() {
  QWidget* root = parentWidget();
  if (!key_ || root == nullptr) return;
  const QRect keyRect(key_->mapTo(root, QPoint(0, 0)), key_->size());
  QRectF r = panelRect(keyRect, preferredSize());
  // Kept inside the window.
  r.moveLeft(std::clamp(r.left(), 0.0, std::max(0.0, root->width() - r.width())));
  r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, root->height() - r.height())));
  setLayoutGeometry(this, r);
}

// Over the key column left of the key: as wide as that column's key (or as the pop-up needs),
// and over as many whole rows, from the key's row outwards, as the pop-up's height needs, so
// that its edges lie on key edges and cut no label. Without rows beside it: left of the key,
// centred on it.
QRectF DigitsPopUp::panelRect(const QRect& keyRect, QSizeF size) const {
  QWidget* root = parentWidget();
  QWidget* row = key_->parentWidget();
  QWidget* grid = row != nullptr ? row->parentWidget() : nullptr;
  const QList<QWidget*> keys =
      row != nullptr ? row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>();
  const qsizetype column = keys.indexOf(key_.data());
  QWidget* neighbour = column > 0 ? keys.at(column - 1) : nullptr;
  if (grid == nullptr || neighbour == nullptr)
    return {keyRect.left() - size.width(), keyRect.center().y() - size.height() / 2, size.width(),
            size.height()};
  const QRect beside(neighbour->mapTo(root, QPoint(0, 0)), neighbour->size());
  std::vector<QRect> rows;
  for (QWidget* r : grid->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!r->isHidden()) rows.emplace_back(r->mapTo(root, QPoint(0, 0)), r->size());
  std::sort(rows.begin(), rows.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  auto own =
      std::find_if(rows.begin(), rows.end(), [&](const QRect& r) { return r.contains(keyRect.center()); });
  if (own == rows.end()) own = rows.begin();
  auto first = own, last = own;
  // Grow by a row below, then above, in turn, until the rows are tall enough.
  for (bool below = true; (last->bottom() - first->top() + 1) < size.height(); below = !below) {
    if (below && last + 1 != rows.end()) {
      ++last;
    } else if (first != rows.begin()) {
      --first;
    } else if (last + 1 != rows.end()) {
      ++last;
    } else {
      break;
    }
  }
  const double width = std::max<double>(beside.width(), size.width());
  const double top = first->top();
  const double height = std::max<double>(last->bottom() + 1 - top, size.height());
  return {beside.right() + 1 - width, top, width, height};
}

}  // namespace abacor
