#pragma once

#include "calculator/ui/ViewStyleNames.h"
#include "calculator/ui/controls/Subscriptions.h"
#include "kit/Label.h"
#include "kit/LayoutGroup.h"

namespace abacor {

class Model;
class ViewModel;

// The line of indicators above the formula: memory, inverse and hyperbolic modes, angle unit
// and display format on the left, the history position on the right, with the texts of
// StatusBarText. Every notification of those values only marks the text dirty; the texts are
// rebuilt once in the next validation pass.
class StatusBar : public kit::LayoutGroup {
  Q_OBJECT

 public:
  static constexpr const char* CHILD_STYLE_NAME_STATUS_BAR_LABEL = ViewStyleNames::STATUS_BAR_LABEL;

  StatusBar(Model& model, ViewModel& viewModel, QWidget* parent = nullptr);

  kit::Label* leftLabel() const { return leftLabel_; }
  kit::Label* rightLabel() const { return rightLabel_; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  Model& model_;
  ViewModel& viewModel_;
  kit::Label* leftLabel_ = nullptr;
  kit::Label* rightLabel_ = nullptr;
  Subscriptions subscriptions_;
};

}  // namespace abacor
