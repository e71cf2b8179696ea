#pragma once

namespace abacor {

// The style names the calculator's views carry and the theme styles, spelled once: the views
// and the theme both name them through these constants, so a misspelt name fails to compile
// instead of leaving a view unstyled. The keypad's names live in the core's KeyActionTable,
// which the keypad and the theme both read.
struct ViewStyleNames {
  static constexpr const char* STATUS_BAR_LABEL = "abacor-status-bar-label";
  static constexpr const char* RESULT_DIGITS_LABEL = "abacor-result-display-digits-label";
  static constexpr const char* RESULT_X10_LABEL = "abacor-result-display-x10-label";
  static constexpr const char* RESULT_EXPONENT_LABEL = "abacor-result-display-exponent-label";
  static constexpr const char* FORMULA_EDITOR_SCROLLBAR = "abacor-formula-editor-scrollbar";
  static constexpr const char* FORMULA_EDITOR_SCROLLBAR_THUMB = "abacor-formula-editor-scrollbar-thumb";
  static constexpr const char* CARET_INSERT = "abacor-caret-insert";
  static constexpr const char* CARET_REPLACE = "abacor-caret-replace";
  static constexpr const char* CHANGE_LOG_ALERT = "abacor-change-log-alert";
  static constexpr const char* FORMULA_ERROR_CALLOUT = "abacor-formula_error-callout";
};

}  // namespace abacor
