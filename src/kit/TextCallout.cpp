/*
 * Wraps one label as the content of a callout; show() sets text, origin and positions before it
 * opens the callout, and prepareContent() limits the label's width.
 */
#include "kit/TextCallout.h"

#include <algorithm>

namespace abacor::kit {

TextCallout::TextCallout(QWidget* parent) : Callout(parent), label_(new Label) {
  label_->addStyleName(TEXT_STYLE_NAME);
  setContent(label_);
}

TextCallout* TextCallout::show(PopUpManager& popUps, const QString& text, QWidget* origin, unsigned positions,
                               bool modal) {
  auto* callout = new TextCallout;
  callout->setText(text);
  callout->setOrigin(origin);
  callout->setSupportedPositions(positions);
  callout->showIn(popUps, modal);
  return callout;
}

void TextCallout::prepareContent(double maxContentWidth) {
  // Keeps the limit at 1 or more: -20 becomes 1.
  double max = std::max(1.0, maxContentWidth);
  if (label_->maxWidth() != max) label_->setMaxWidth(max);
}

}  // namespace abacor::kit
