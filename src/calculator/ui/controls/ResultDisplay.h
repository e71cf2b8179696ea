#pragma once

#include "calculator/ui/ViewStyleNames.h"
#include "calculator/ui/controls/Subscriptions.h"
#include "kit/Label.h"
#include "kit/LayoutGroup.h"

namespace abacor {

class Model;
class ViewModel;

// The result in large digits with its power-of-ten exponent raised beside "x10", the way a
// pocket calculator shows it: 1.25e+05 reads 1.25 x10 +05. The texts come from
// ResultDisplayText (the current number formatter's text split in two, a complex value as
// one text); a result that cannot be shown (an error, no finite value) leaves the digits
// blank. A text longer than 14 characters takes the padding's room and, wider still, a
// smaller font.
//
// Layout, fixed while the labels' fonts stay (measured again when a re-style at another scale
// changes them): the exponent label in the top right corner, as wide as "-99"; the "x10"
// label left of it, its bottom a quarter of its height above the panel's bottom; the digits
// label from the left edge to the "x10" label, at least two characters wide, with a left
// padding of its width less 14 characters (12 digits and 2 of room).
class ResultDisplay : public kit::LayoutGroup {
  Q_OBJECT

 public:
  static constexpr const char* CHILD_STYLE_NAME_RESULT_DISPLAY_DIGITS_LABEL =
      ViewStyleNames::RESULT_DIGITS_LABEL;
  static constexpr const char* CHILD_STYLE_NAME_RESULT_DISPLAY_X10_LABEL = ViewStyleNames::RESULT_X10_LABEL;
  static constexpr const char* CHILD_STYLE_NAME_RESULT_DISPLAY_EXPONENT_LABEL =
      ViewStyleNames::RESULT_EXPONENT_LABEL;
  static constexpr int maxDigits = 12;

  ResultDisplay(Model& model, ViewModel& viewModel, QWidget* parent = nullptr);

  kit::Label* digitsLabel() const { return digitsLabel_; }
  kit::Label* x10Label() const { return x10Label_; }
  kit::Label* exponentLabel() const { return exponentLabel_; }
  // The digits font's character width in whole pixels, measured with the current fonts.
  int characterWidth() const { return characterWidth_; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void fixLayout();
  bool fontsChanged() const;
  void showResult();
  void fitDigits(double width, int columns);

  Model& model_;
  ViewModel& viewModel_;
  kit::Label* digitsLabel_ = nullptr;
  kit::Label* x10Label_ = nullptr;
  kit::Label* exponentLabel_ = nullptr;
  int characterWidth_ = 0;
  // The fonts of the "x10" and exponent labels that fixLayout measured: only a re-style changes
  // them (the digits font also shrinks to fit a long text).
  QFont measuredFonts_[2];
  // The digits format as the theme set it, and the one last set to fit the text.
  kit::TextFormat themeFormat_;
  kit::TextFormat fittedFormat_;
  Subscriptions subscriptions_;
};

}  // namespace abacor
