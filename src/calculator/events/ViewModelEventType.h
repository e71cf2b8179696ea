/*
 * Gives the ViewModel's notifications their names as compile-time string constants, so that the
 * code that announces a change and the code that listens for it can share one spelling. A
 * notification tells that a property changed but not its new value, which a listener has to read
 * from the view model.
 */
#pragma once

namespace abacor {

// Notification names of the ViewModel, one per property. None carries a payload.
class ViewModelEventType {
 public:
  // ModelEventType uses the same text, "resultChange", so the name alone does not tell whose
  // result changed; the object it is announced on does.
  static constexpr const char* RESULT_CHANGE = "resultChange";
  static constexpr const char* NULL_RESULT_CHANGE = "nullResultChange";
  static constexpr const char* DISPLAY_STATE_CHANGE = "displayStateChange";
  static constexpr const char* IS_EDITABLE_CHANGE = "isEditableChange";
  static constexpr const char* RESULT_DISPLAY_FORMAT_CHANGE = "resultDisplayFormatChange";
  static constexpr const char* RESULT_DISPLAY_NUMBER_FORMATTER_CHANGE = "resultDisplayNumberFormatterChange";
  static constexpr const char* INSERT_MODE_CHANGE = "insertModeChange";
  static constexpr const char* INVERSE_TRIG_MODE_CHANGE = "inverseTrigModeChange";
  static constexpr const char* HYPERBOLIC_TRIG_MODE_CHANGE = "hyperbolicTrigModeChange";
  static constexpr const char* CARET_INDEX_CHANGE = "caretIndexChange";
  static constexpr const char* MAX_CARET_INDEX_CHANGE = "maxCaretIndexChange";
  static constexpr const char* HISTORY_INDEX_CHANGE = "historyIndexChange";
  static constexpr const char* MAX_HISTORY_INDEX_CHANGE = "maxHistoryIndexChange";
  static constexpr const char* TOUCH_INPUT_ENABLED_CHANGE = "touchInputEnabledChange";
  static constexpr const char* KEYBOARD_INPUT_ENABLED_CHANGE = "keyboardInputEnabledChange";
};

}  // namespace abacor
