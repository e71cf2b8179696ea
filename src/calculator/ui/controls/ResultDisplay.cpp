#include "calculator/ui/controls/ResultDisplay.h"

#include <algorithm>
#include <cmath>

#include "calculator/data/ViewModel.h"
#include "calculator/display/ResultDisplayText.h"
#include "calculator/events/ViewModelEventType.h"

namespace abacor {

namespace {

kit::Label* makeLabel(kit::LayoutGroup* parent, const char* styleName) {
  auto* label = new kit::Label(parent);
  label->addStyleName(QString::fromLatin1(styleName));
  parent->addChild(label);
  return label;
}

double textWidth(kit::Label* label, const QString& text) {
  const QString kept = label->text();
  label->setText(text);
  label->validate();
  const double width = std::ceil(label->measureText(kit::UNSET).width());
  label->setText(kept);
  return width;
}

}  // namespace

ResultDisplay::ResultDisplay(Model& model, ViewModel& viewModel, QWidget* parent)
    : kit::LayoutGroup(parent), model_(model), viewModel_(viewModel) {}

void ResultDisplay::initialize() {
  digitsLabel_ = makeLabel(this, CHILD_STYLE_NAME_RESULT_DISPLAY_DIGITS_LABEL);
  x10Label_ = makeLabel(this, CHILD_STYLE_NAME_RESULT_DISPLAY_X10_LABEL);
  exponentLabel_ = makeLabel(this, CHILD_STYLE_NAME_RESULT_DISPLAY_EXPONENT_LABEL);
  x10Label_->setText(QStringLiteral("x10"));
  fixLayout();
  exponentLabel_->hide();
  x10Label_->hide();
  using VE = ViewModelEventType;
  subscriptions_.on(viewModel_,
                    {VE::RESULT_CHANGE, VE::DISPLAY_STATE_CHANGE, VE::RESULT_DISPLAY_NUMBER_FORMATTER_CHANGE},
                    [this] { invalidate(INVALIDATION_FLAG_DATA); });
}

void ResultDisplay::fixLayout() {
  // The labels are styled by their first validation, so the measures use the theme's fonts.
  exponentLabel_->setExplicitWidth(textWidth(exponentLabel_, QStringLiteral("-99")));
  x10Label_->validate();
  const kit::Padding x10Padding = x10Label_->padding();
  x10Label_->setExplicitWidth(
      std::ceil(x10Label_->measureText(kit::UNSET).width() + x10Padding.left + x10Padding.right));
  characterWidth_ = static_cast<int>(textWidth(digitsLabel_, QStringLiteral(" ")));
  digitsLabel_->setMinWidth(2.0 * characterWidth_);
  measuredFonts_[0] = x10Label_->textFormat().font;
  measuredFonts_[1] = exponentLabel_->textFormat().font;
}

// A re-style at another scale gives all three labels new fonts; the digits label's own font
// tells nothing, as fitDigits shrinks it for a long text.
bool ResultDisplay::fontsChanged() const {
  return measuredFonts_[0] != x10Label_->textFormat().font ||
         measuredFonts_[1] != exponentLabel_->textFormat().font;
}

void ResultDisplay::draw() {
  if (fontsChanged()) fixLayout();
  // The places are fixed whether "x10" and the exponent show or not, so the digits never move
  // when an exponent comes or goes.
  const QSizeF exponent = preferredSizeOf(exponentLabel_);
  const QSizeF x10 = preferredSizeOf(x10Label_);
  const double raise = std::round(x10.height() / 4);
  const double digitsHeight = preferredSizeOf(digitsLabel_).height();
  const double contentHeight = std::max({digitsHeight, exponent.height(), x10.height() + raise});
  const double width = !std::isnan(layoutWidth()) ? layoutWidth() : this->width();
  const double height = std::max(contentHeight, std::isnan(layoutHeight()) ? 0.0 : layoutHeight());
  setLayoutGeometry(exponentLabel_, QRectF(width - exponent.width(), 0, exponent.width(), exponent.height()));
  const double x10Left = width - exponent.width() - x10.width();
  setLayoutGeometry(x10Label_, QRectF(x10Left, height - raise - x10.height(), x10.width(), x10.height()));
  const double digitsWidth = std::max(digitsLabel_->minWidth(), x10Left);
  setLayoutGeometry(digitsLabel_, QRectF(0, 0, digitsWidth, height));

  if (isInvalid(INVALIDATION_FLAG_DATA)) showResult();
  if (characterWidth_ != 0) {
    kit::Padding padding = digitsLabel_->padding();
    // A panel narrower than 14 characters gets no padding rather than a negative one; a
    // longer text (a complex result) takes the room it needs.
    const int columns = std::max<int>(maxDigits + 2, digitsLabel_->text().size());
    const double left = std::max(0.0, digitsWidth - columns * characterWidth_);
    if (padding.left != left) {
      padding.left = left;
      digitsLabel_->setPadding(padding);
    }
    fitDigits(digitsWidth, columns);
  }
  saveMeasurements(std::ceil(digitsLabel_->minWidth() + x10.width() + exponent.width()),
                   std::ceil(contentHeight));
}

// A text wider than the digits label is drawn in a smaller font until it fits, on the line
// of the full-size digits (at the label's bottom); the theme's format comes back with the
// next text that fits. A format the label has and this did not set is the theme's.
void ResultDisplay::fitDigits(double width, int columns) {
  const kit::TextFormat& current = digitsLabel_->textFormat();
  if (current != fittedFormat_) themeFormat_ = current;
  const double needed = static_cast<double>(columns) * characterWidth_;
  kit::TextFormat fitted = themeFormat_;
  if (needed > width) {
    const int size = fitted.font.pixelSize();
    fitted.font.setPixelSize(std::max(1, static_cast<int>(std::floor(size * width / needed))));
    fitted.align = Qt::AlignRight | Qt::AlignBottom;
  }
  fittedFormat_ = fitted;
  if (fitted != current) digitsLabel_->setTextFormat(fitted);
}

void ResultDisplay::showResult() {
  const ResultDisplayText text = ResultDisplayText::of(viewModel_);
  digitsLabel_->setText(QString::fromStdString(text.digits));
  const bool hasExponent = text.exponent.has_value();
  if (hasExponent) exponentLabel_->setText(QString::fromStdString(*text.exponent));
  x10Label_->setVisible(hasExponent);
  exponentLabel_->setVisible(hasExponent);
}

}  // namespace abacor
