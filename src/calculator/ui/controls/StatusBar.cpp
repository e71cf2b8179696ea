/*
 * Creates two labels pinned to opposite edges and refills them from the models. Events from both
 * models end in one shared handler that sets the data flag, and draw turns that flag into new
 * texts. The labels exist only once initialize has run, and draw relies on them.
 */
#include "calculator/ui/controls/StatusBar.h"

#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/display/StatusBarText.h"
#include "calculator/events/ModelEventType.h"
#include "calculator/events/ViewModelEventType.h"
#include "kit/AnchorLayout.h"

namespace abacor {

StatusBar::StatusBar(Model& model, ViewModel& viewModel, QWidget* parent)
    : kit::LayoutGroup(parent), model_(model), viewModel_(viewModel) {}

void StatusBar::initialize() {
  // The theme anchors the labels; these defaults keep them apart without one.
  setLayout(std::make_shared<kit::AnchorLayout>());
  leftLabel_ = new kit::Label(this);
  rightLabel_ = new kit::Label(this);
  kit::LayoutData left;
  left.left = 0;
  left.top = 0;
  leftLabel_->setLayoutData(left);
  kit::LayoutData right;
  right.right = 0;
  right.top = 0;
  rightLabel_->setLayoutData(right);
  for (kit::Label* label : {leftLabel_, rightLabel_}) {
    label->addStyleName(QString::fromLatin1(CHILD_STYLE_NAME_STATUS_BAR_LABEL));
    addChild(label);
  }
  using ME = ModelEventType;
  using VE = ViewModelEventType;
  // One handler serves both models because either label may depend on the changed value. It
  // captures this; the subscriptions_ member removes the listeners when the bar is destroyed.
  auto dirty = [this] { invalidate(INVALIDATION_FLAG_DATA); };
  subscriptions_.on(model_, {ME::MEMORY_VARIABLE_CHANGE, ME::ANGLE_UNIT_MODE_CHANGE}, dirty);
  subscriptions_.on(viewModel_,
                    {VE::RESULT_DISPLAY_FORMAT_CHANGE, VE::INVERSE_TRIG_MODE_CHANGE,
                     VE::HYPERBOLIC_TRIG_MODE_CHANGE, VE::HISTORY_INDEX_CHANGE, VE::MAX_HISTORY_INDEX_CHANGE},
                    dirty);
}

void StatusBar::draw() {
  if (isInvalid(INVALIDATION_FLAG_DATA)) {
    // The model's memory and angle unit live in the math context, which exists once the
    // application controller has built the engine.
    if (model_.mathParser() != nullptr) {
      leftLabel_->setText(QString::fromStdString(StatusBarText::leftLabel(model_, viewModel_)));
    }
    // Needs only the view model, so it is filled even while the math parser is null and the left
    // label keeps its previous text.
    rightLabel_->setText(QString::fromStdString(StatusBarText::rightLabel(viewModel_)));
  }
  // The base draw comes last, so it already works with the new texts.
  kit::LayoutGroup::draw();
}

}  // namespace abacor
