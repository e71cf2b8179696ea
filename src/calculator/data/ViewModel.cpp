/*
 * Holds the state the screen reads and announces each change. A setter stores first and dispatches
 * second, so a listener that calls the getter while handling the event already sees the new value.
 * The caret and history positions are checked against maxima that start at 0, so a caller must
 * raise the maximum before it can set a position above 0.
 */
#include "calculator/data/ViewModel.h"

#include <string>

#include "calculator/events/ViewModelEventType.h"
#include "utils/Errors.h"

namespace abacor {

using E = ViewModelEventType;

ViewModel::ViewModel() = default;
ViewModel::~ViewModel() = default;

void ViewModel::setResult(Result result) {
  // An empty pointer clears the stored result, after which result() falls back to nullResult_.
  result_ = std::move(result);
  dispatchEvent(E::RESULT_CHANGE);
}

void ViewModel::setNullResult(Result result) {
  nullResult_ = std::move(result);
  dispatchEvent(E::NULL_RESULT_CHANGE);
  // Only a reader of result() that sees the null result is affected.
  if (!result_) dispatchEvent(E::RESULT_CHANGE);
}

void ViewModel::setDisplayState(const DisplayState* state) {
  displayState_ = state;
  dispatchEvent(E::DISPLAY_STATE_CHANGE);
}

void ViewModel::setIsEditable(bool value) {
  isEditable_ = value;
  dispatchEvent(E::IS_EDITABLE_CHANGE);
}

void ViewModel::setResultDisplayFormat(const ResultDisplayFormat* format) {
  resultDisplayFormat_ = format;
  dispatchEvent(E::RESULT_DISPLAY_FORMAT_CHANGE);
}

void ViewModel::setResultDisplayNumberFormatter(NumberFormatter* formatter) {
  resultDisplayNumberFormatter_ = formatter;
  dispatchEvent(E::RESULT_DISPLAY_NUMBER_FORMATTER_CHANGE);
}

void ViewModel::setInsertMode(bool value) {
  insertMode_ = value;
  dispatchEvent(E::INSERT_MODE_CHANGE);
}

void ViewModel::setInverseTrigMode(bool value) {
  inverseTrigMode_ = value;
  dispatchEvent(E::INVERSE_TRIG_MODE_CHANGE);
}

void ViewModel::setHyperbolicTrigMode(bool value) {
  hyperbolicTrigMode_ = value;
  dispatchEvent(E::HYPERBOLIC_TRIG_MODE_CHANGE);
}

// Accepts 0 to max inclusive: with max 4, the value 4 passes, while 5 throws and -1, read as
// 4294967295, throws too. Setters call it before storing, so a refused value leaves the old
// position and announces nothing.
void ViewModel::checkRange(const char* property, std::int32_t value, std::int32_t max) {
  // Read as an unsigned 32-bit number, a negative value is beyond any maximum.
  if (static_cast<std::uint32_t>(value) > static_cast<std::uint32_t>(max))
    throw RangeError("Value (" + std::to_string(value) + ") for the " + property +
                     " property is outside the range [0, " + std::to_string(max) + "].");
}

void ViewModel::setCaretIndex(std::int32_t value) {
  checkRange("caretIndex", value, maxCaretIndex_);
  caretIndex_ = value;
  dispatchEvent(E::CARET_INDEX_CHANGE);
}

void ViewModel::setMaxCaretIndex(std::int32_t value) {
  maxCaretIndex_ = value;
  // The new maximum is already stored, so the range check in setCaretIndex passes: with the caret
  // at 5 and a new maximum of 3, the caret moves to 3. Listeners to that caret event already read
  // the new maximum.
  if (caretIndex_ > value) setCaretIndex(value);
  dispatchEvent(E::MAX_CARET_INDEX_CHANGE);
}

void ViewModel::setHistoryIndex(std::int32_t value) {
  checkRange("historyIndex", value, maxHistoryIndex_);
  historyIndex_ = value;
  dispatchEvent(E::HISTORY_INDEX_CHANGE);
}

void ViewModel::setMaxHistoryIndex(std::int32_t value) {
  maxHistoryIndex_ = value;
  dispatchEvent(E::MAX_HISTORY_INDEX_CHANGE);
}

void ViewModel::setTouchInputEnabled(bool value) {
  touchInputEnabled_ = value;
  dispatchEvent(E::TOUCH_INPUT_ENABLED_CHANGE);
}

void ViewModel::setKeyboardInputEnabled(bool value) {
  keyboardInputEnabled_ = value;
  dispatchEvent(E::KEYBOARD_INPUT_ENABLED_CHANGE);
}

}  // namespace abacor
