/*
 * Turns a requested caret position into a view model update, switching to input first if needed.
 */
#include "calculator/controllers/DisplayController.h"

#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/DisplayState.h"
#include "math/expression/tokens/MathToken.h"

namespace abacor {

void DisplayController::moveCaret(std::int32_t index) {
  if (!viewModel_.isEditable()) viewModel_.setDisplayState(&DisplayState::INPUT);
  // Both bounds are tested before getTokenAt, so an index without a preceding token is passed on
  // unchanged.
  const bool afterFunParen = index > 0 && index - 1 < model_.numTokens() &&
                             model_.getTokenAt(index - 1).token()->type() == MathToken::FUN_PAREN;
  viewModel_.setCaretIndex(afterFunParen ? index + 1 : index);
}

}  // namespace abacor
