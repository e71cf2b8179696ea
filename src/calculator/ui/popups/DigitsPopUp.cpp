#include "calculator/ui/popups/DigitsPopUp.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/LinearLayout.h"
#include "kit/Slider.h"

namespace abacor {

DigitsPopUp* DigitsPopUp::open(KeypadState& state, kit::Button* key, const KeypadState::DigitsPopup& popup,
                               double scale) {
  auto* popUp = new DigitsPopUp(state, key, popup, scale, key->window());
  popUp->show();
  popUp->raise();
  popUp->validate();
  popUp->place();
  return popUp;
}

DigitsPopUp::DigitsPopUp(KeypadState& state, kit::Button* key, const KeypadState::DigitsPopup& popup,
                         double scale, QWidget* root)
    : kit::LayoutGroup(root), state_(state), key_(key) {
  addStyleName(QString::fromLatin1(STYLE_NAME));
  auto layout = std::make_shared<kit::VerticalLayout>();
  layout->setHorizontalAlign(kit::HorizontalAlign::Center);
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
  qApp->installEventFilter(this);
}

void DigitsPopUp::close() {
  qApp->removeEventFilter(this);
  hide();
  deleteLater();
}

void DigitsPopUp::draw() {
  kit::LayoutGroup::draw();
  place();
}

// Left of the key, centred on it, kept inside the window.
void DigitsPopUp::place() {
  QWidget* root = parentWidget();
  if (!key_ || root == nullptr) return;
  const QSizeF size = preferredSize();
  const QRect keyRect(key_->mapTo(root, QPoint(0, 0)), key_->size());
  const double x = std::max(0.0, keyRect.left() - size.width());
  const double y = std::clamp(keyRect.center().y() - size.height() / 2, 0.0,
                              std::max(0.0, root->height() - size.height()));
  setLayoutGeometry(this, QRectF(x, y, size.width(), size.height()));
}

bool DigitsPopUp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && isVisible()) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget != this && !isAncestorOf(widget) && widget->window() == window()) close();
  }
  return false;
}

}  // namespace abacor
