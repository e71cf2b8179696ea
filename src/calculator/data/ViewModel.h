#pragma once

#include <cstdint>
#include <memory>

#include "calculator/data/constants/DisplayState.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "utils/EventDispatcher.h"

namespace abacor {

class MathExpression;
class NumberFormatter;

// What the screen shows: the result, the display state, whether the formula may be edited,
// the result display format and its formatter, the insert and trigonometric modes, the caret
// and history positions, and whether input is accepted.
//
// Every setter stores and then announces "<property>Change" (no payload), also when the value
// did not change. Exceptions:
//   - result() gives nullResult() while no result is stored;
//   - setNullResult announces "nullResultChange" and then, only while no result is stored,
//     "resultChange";
//   - setCaretIndex / setHistoryIndex check the range [0, max] and raise a RangeError
//     "Value (-1) for the caretIndex property is outside the range [0, 4]." without any change;
//   - setMaxCaretIndex pulls the caret back to the new maximum first (announcing
//     "caretIndexChange"), then announces "maxCaretIndexChange";
//   - setMaxHistoryIndex never moves historyIndex.
//
// Results are shared with the formulas that hold them; the formatter is borrowed from the
// application controller, which keeps its formatters for the whole run.
class ViewModel : public EventDispatcher {
 public:
  using Result = std::shared_ptr<const MathExpression>;

  ViewModel();
  ~ViewModel() override;

  // The stored result, or nullResult() when none is stored.
  const Result& result() const { return result_ ? result_ : nullResult_; }
  bool hasStoredResult() const { return result_ != nullptr; }
  void setResult(Result result);

  const Result& nullResult() const { return nullResult_; }
  void setNullResult(Result result);

  // nullptr until the application controller first sets it.
  const DisplayState* displayState() const { return displayState_; }
  void setDisplayState(const DisplayState* state);

  bool isEditable() const { return isEditable_; }
  void setIsEditable(bool value);

  const ResultDisplayFormat* resultDisplayFormat() const { return resultDisplayFormat_; }
  void setResultDisplayFormat(const ResultDisplayFormat* format);

  NumberFormatter* resultDisplayNumberFormatter() const { return resultDisplayNumberFormatter_; }
  void setResultDisplayNumberFormatter(NumberFormatter* formatter);

  bool insertMode() const { return insertMode_; }
  void setInsertMode(bool value);

  bool inverseTrigMode() const { return inverseTrigMode_; }
  void setInverseTrigMode(bool value);

  bool hyperbolicTrigMode() const { return hyperbolicTrigMode_; }
  void setHyperbolicTrigMode(bool value);

  std::int32_t caretIndex() const { return caretIndex_; }
  void setCaretIndex(std::int32_t value);

  std::int32_t maxCaretIndex() const { return maxCaretIndex_; }
  void setMaxCaretIndex(std::int32_t value);

  std::int32_t historyIndex() const { return historyIndex_; }
  void setHistoryIndex(std::int32_t value);

  std::int32_t maxHistoryIndex() const { return maxHistoryIndex_; }
  void setMaxHistoryIndex(std::int32_t value);

  bool touchInputEnabled() const { return touchInputEnabled_; }
  void setTouchInputEnabled(bool value);

  bool keyboardInputEnabled() const { return keyboardInputEnabled_; }
  void setKeyboardInputEnabled(bool value);

 private:
  Result result_;
  Result nullResult_;
  const DisplayState* displayState_ = nullptr;
  bool isEditable_ = false;
  const ResultDisplayFormat* resultDisplayFormat_ = nullptr;
  NumberFormatter* resultDisplayNumberFormatter_ = nullptr;
  bool insertMode_ = false;
  bool inverseTrigMode_ = false;
  bool hyperbolicTrigMode_ = false;
  std::int32_t caretIndex_ = 0;
  std::int32_t maxCaretIndex_ = 0;
  std::int32_t historyIndex_ = 0;
  std::int32_t maxHistoryIndex_ = 0;
  bool touchInputEnabled_ = false;
  bool keyboardInputEnabled_ = false;

  static void checkRange(const char* property, std::int32_t value, std::int32_t max);
};

}  // namespace abacor
