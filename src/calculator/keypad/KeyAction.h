#pragma once

#include <cstdint>
#include <string_view>

#include "calculator/controllers/IKeypadController.h"
#include "math/expression/tokens/MathToken.h"

namespace abacor {

class ResultDisplayFormat;

// A controller operation without arguments, as a key calls it.
using ControllerCall = void (IKeypadController::*)();

// What a key action, a long press or a shortcut does. INPUT_TOKEN hands the action's token
// to the controller's inputToken; a command that is one controller operation comes with that
// operation as a ControllerCall in the same row; the others are rules of the keypad
// (toggles, display formats, angle units).
enum class KeyCommand : std::uint8_t {
  NONE,
  INPUT_TOKEN,
  SHOW_SETTINGS,
  CLEAR_AC,
  CLEAR_MODE,
  CLEAR_MEMORY,
  CLEAR_HISTORY,
  DELETE_TOKEN,
  BACKSPACE,
  MOVE_CARET_LEFT,
  MOVE_CARET_RIGHT,
  MOVE_CARET_HOME,
  MOVE_CARET_END,
  EQUALS,
  INPUT_SIN,
  INPUT_COS,
  INPUT_TAN,
  MEM_CLEAR,
  MEM_RESTORE,
  MEM_STORE,
  MEM_PLUS,
  MEM_MINUS,
  HISTORY_PREV,
  HISTORY_NEXT,
  HISTORY_FIRST,
  HISTORY_LAST,
  // The "DRG" key: DEGREE → RADIAN → GRAD → DEGREE.
  ANGLE_UNIT_CYCLE,
  // F1, F2, F3: this unit, set only when different.
  ANGLE_UNIT_DEGREE,
  ANGLE_UNIT_RADIAN,
  ANGLE_UNIT_GRAD,
  // A toggle key's own action (a tap flips it); as a shortcut: the opposite of its state.
  TOGGLE_INSERT_MODE,
  TOGGLE_INVERSE_TRIG_MODE,
  TOGGLE_HYPERBOLIC_TRIG_MODE,
  // A display format key of the format group.
  SELECT_FORMAT,
  // F5: NORMAL_1 ↔ NORMAL_2, any other format → the last normal format.
  FORMAT_TOGGLE_NORMAL,
  // F6, F7, F8: set only when different.
  FORMAT_FIXED,
  FORMAT_SCIENTIFIC,
  FORMAT_ENGINEERING,
};

// The shared math token an input action inserts, by kind and text; the keypad asks the
// token cache for it once, when it builds its actions. Kinds without a text (brackets, the
// list separator) leave it empty; the assignment ":=" is OP_ASSIGN "=" without a target.
struct TokenKey {
  int kind = MathToken::UNKNOWN;
  std::string_view text;
};

// How an on-screen key behaves; each row of the action table gives its own.
enum class KeyKind : std::uint8_t {
  PUSH,    // a tap runs the action
  TOGGLE,  // "INS", "inv", "hyp": a change of the selected state calls the mode setter
  FORMAT,  // "Nr1", "Nr2", "Fix", "Sci", "Eng": radio keys of the format group
};

// One named action: its key label and kind, what a tap does (the command, with the
// controller operation it calls or the token it inputs), what a long press does, and for a
// format key its display format.
struct KeyAction {
  std::string_view id;
  std::string_view label;
  KeyKind kind = KeyKind::PUSH;
  KeyCommand command = KeyCommand::NONE;
  ControllerCall call = nullptr;
  TokenKey token;
  KeyCommand longPress = KeyCommand::NONE;
  ControllerCall longPressCall = nullptr;
  const ResultDisplayFormat* format = nullptr;
};

// A hardware shortcut: a shortcut code (KeyCode) and either an action id (the action's
// command runs) or a command of its own, with its controller operation when it is one.
struct Shortcut {
  int code;
  std::string_view actionId;
  KeyCommand command = KeyCommand::NONE;
  ControllerCall call = nullptr;
};

// The place of a key: grid 'F' (function grid) or 'M' (main grid), row and column from 1;
// grid 0 for an action without an on-screen key.
struct GridPlace {
  char grid = 0;
  int row = 0;
  int column = 0;

  bool operator==(const GridPlace&) const = default;
};

}  // namespace abacor
