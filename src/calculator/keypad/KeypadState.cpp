/*
 * Holds what the keys show and turns key presses into controller calls. Taps, long presses and
 * hardware key codes come in through separate entry points, but plain commands share the same
 * dispatch: a token, a controller operation, or a rule worked out here. In the other direction,
 * view model events refresh the stored state, and a CHANGE event tells listeners to ask again for
 * selection, enabling and labels. Construction resolves the tokens, then builds the shortcuts,
 * then subscribes, and each step relies on the one before.
 */
#include "calculator/keypad/KeypadState.h"

#include <algorithm>

#include "calculator/controllers/IKeypadController.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "calculator/events/ViewModelEventType.h"
#include "calculator/keypad/KeyActionTable.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "math/AngleUnit.h"
#include "utils/Errors.h"

namespace abacor {

namespace {

// Declared ahead because formatKeyOf calls it, and NORMAL_KEY calls formatKeyOf while it is being
// initialised.
bool isNormal(const ResultDisplayFormat* format);

// The key of the format: the row with that format; both normal formats share the key of
// NORMAL_1 (NORMAL_2 has no key of its own).
std::string_view formatKeyOf(const ResultDisplayFormat& format) {
  // Formats are compared by address throughout, so they have to be the shared constants; a copy
  // with equal contents would match no key.
  const ResultDisplayFormat* wanted = isNormal(&format) ? &ResultDisplayFormat::NORMAL_1 : &format;
  for (const KeyAction& action : KeyActionTable::actions()) {
    if (action.format == wanted) return action.id;
  }
  return {};
}

// Found during static initialisation by walking the action table, so actions() has to work before
// main starts.
const std::string_view NORMAL_KEY = formatKeyOf(ResultDisplayFormat::NORMAL_1);

// The format key an action stands for: its own, the normal key for NORMAL_2's action, or ""
// for an action that is no format key.
std::string_view formatKeyOf(std::string_view actionId) {
  // An id that has no format comes back unchanged; the callers check for KeyKind::FORMAT before
  // they rely on the result.
  const KeyAction* action = KeyActionTable::find(actionId);
  return action != nullptr && action->format != nullptr ? formatKeyOf(*action->format) : actionId;
}

// Null is accepted and is not normal.
bool isNormal(const ResultDisplayFormat* format) {
  return format == &ResultDisplayFormat::NORMAL_1 || format == &ResultDisplayFormat::NORMAL_2;
}

// Characters, not bytes: "⁻¹" counts two.
int characterCount(std::string_view text) {
  // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so only the other
  // bytes are counted. "h⁻¹" has six bytes and counts three.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// The kind decides which cache getter is asked. The default passes the kind alone and drops the
// text, so a new kind that needs its text must get a case of its own.
const MathToken* KeypadState::resolveToken(MathTokenCache& cache, const TokenKey& key) {
  switch (key.kind) {
    case MathToken::NUMBER_CHAR:
      return cache.getNumberCharToken(key.text);
    case MathToken::OPERATOR:
    case MathToken::FUN_JUXTA:
    case MathToken::FUN_PAREN:
      return cache.getOperatorToken(key.kind, key.text);
    case MathToken::VARIABLE:
    case MathToken::CONSTANT:
      return cache.getIdentifierToken(key.kind, key.text);
    case MathToken::OP_ASSIGN:
      return cache.getOpAssignToken(key.text);
    case MathToken::BLANK:
    case MathToken::ERROR:
      return cache.getMetaToken(key.kind, key.text);
    default:
      return cache.getMathToken(key.kind);
  }
}

// Wraps the model and the cache in functions and delegates. The angle unit reader is kept, so the
// model must outlive this object; the token resolver is used only during construction.
KeypadState::KeypadState(const Model& model, ViewModel& viewModel, IKeypadController& controller,
                         MathTokenCache& cache)
    : KeypadState([&model]() -> const AngleUnit& { return model.angleUnitMode(); }, viewModel, controller,
                  [&cache](const TokenKey& key) { return resolveToken(cache, key); }) {}

KeypadState::KeypadState(AngleUnitReader angleUnit, ViewModel& viewModel, IKeypadController& controller,
                         TokenResolver tokens)
    : angleUnit_(std::move(angleUnit)),
      viewModel_(viewModel),
      controller_(controller),
      lastNormalFormat_(&ResultDisplayFormat::NORMAL_1) {
  // Actions and shortcuts first, then the reactions; last, every reaction runs once so that
  // the keys show the current state.
  for (const KeyAction& action : KeyActionTable::actions()) {
    // Only INPUT_TOKEN actions get an entry, so tokenOf gives null for the others.
    if (action.command == KeyCommand::INPUT_TOKEN) tokens_[action.id] = tokens(action.token);
  }
  // Has to follow the loop above: the shortcuts copy the token pointers, and one built earlier
  // would hold null for good.
  buildShortcuts();
  // Comes after buildShortcuts, which throws on a bad table. The destructor does not run when a
  // constructor throws, so listeners added earlier would stay behind and point to a dead object.
  subscribe();
  // These two are copied directly because their reactions exist only as lambdas inside subscribe;
  // the calls below announce the result.
  insertSelected_ = viewModel_.insertMode();
  receivesKeys_ = viewModel_.keyboardInputEnabled();
  onTrigModeChange();
  onFormatChange();
  onCaretChange();
  onHistoryChange();
}

// The listeners capture this, so they must go before the object does; the view model therefore has
// to outlive it.
KeypadState::~KeypadState() {
  for (ListenerId id : listeners_) viewModel_.removeEventListener(id);
}

// A shortcut takes one of three forms, tried in this order: it names an action, carries a
// controller operation, or gives a command for runRule. Each becomes a ready function stored under
// its full code, modifiers included.
void KeypadState::buildShortcuts() {
  for (const Shortcut& shortcut : KeyActionTable::shortcuts()) {
    std::function<void()> function;
    if (!shortcut.actionId.empty()) {
      const KeyAction* action = KeyActionTable::find(shortcut.actionId);
      // A misspelt id in the table shows up when the keypad is built, not at the first key press.
      if (action == nullptr) throw Error("Unknown key action " + std::string(shortcut.actionId) + ".");
      if (action->command == KeyCommand::INPUT_TOKEN) {
        // The tokens are resolved once, before the shortcuts, so a key-down need not look its
        // token up.
        const MathToken* token = tokenOf(action->id);
        function = [this, token] { controller_.inputToken(token); };
      } else {
        // Keeps the pointer that find returned, so the table's actions must stay where they are
        // while this object lives.
        function = [this, action] { run(action->command, action); };
      }
    } else if (ControllerCall call = shortcut.call) {
      function = [this, call] { (controller_.*call)(); };
    } else {
      KeyCommand command = shortcut.command;
      function = [this, command] { runRule(command); };
    }
    // emplace leaves an existing entry alone and reports false, so without this check the later of
    // two equal codes would be dropped unnoticed.
    if (!shortcuts_.emplace(shortcut.code, std::move(function)).second) {
      throw Error("Duplicate shortcut code " + std::to_string(shortcut.code) + ".");
    }
  }
}

void KeypadState::subscribe() {
  // Each reaction is held as itself inside the listener, not through a second function.
  auto on = [this](const char* type, auto reaction) {
    // The ids are kept for the destructor. The event's contents are ignored: each reaction reads
    // the current values from the view model.
    listeners_.push_back(viewModel_.addEventListener(type, [reaction](const Event&) { reaction(); }));
  };
  on(ViewModelEventType::INSERT_MODE_CHANGE, [this] {
    insertSelected_ = viewModel_.insertMode();
    changed();
  });
  on(ViewModelEventType::KEYBOARD_INPUT_ENABLED_CHANGE, [this] {
    receivesKeys_ = viewModel_.keyboardInputEnabled();
    changed();
  });
  on(ViewModelEventType::INVERSE_TRIG_MODE_CHANGE, [this] { onTrigModeChange(); });
  on(ViewModelEventType::HYPERBOLIC_TRIG_MODE_CHANGE, [this] { onTrigModeChange(); });
  on(ViewModelEventType::RESULT_DISPLAY_FORMAT_CHANGE, [this] { onFormatChange(); });
  // Whether the caret arrows work depends on three values, so a change of any of them works out
  // both arrows again.
  on(ViewModelEventType::IS_EDITABLE_CHANGE, [this] { onCaretChange(); });
  on(ViewModelEventType::CARET_INDEX_CHANGE, [this] { onCaretChange(); });
  on(ViewModelEventType::MAX_CARET_INDEX_CHANGE, [this] { onCaretChange(); });
  on(ViewModelEventType::HISTORY_INDEX_CHANGE, [this] { onHistoryChange(); });
  on(ViewModelEventType::MAX_HISTORY_INDEX_CHANGE, [this] { onHistoryChange(); });
}

const MathToken* KeypadState::tokenOf(std::string_view actionId) const {
  auto it = tokens_.find(actionId);
  return it == tokens_.end() ? nullptr : it->second;
}

// True means that the id is known, not that anything changed. Format and toggle keys carry a state
// of their own and take their own paths; a push key just runs its command.
bool KeypadState::tap(std::string_view actionId) {
  const KeyAction* action = KeyActionTable::find(actionId);
  if (action == nullptr) return false;
  switch (action->kind) {
    case KeyKind::FORMAT:
      tapFormatKey(action->id);
      break;
    case KeyKind::TOGGLE:
      tapToggle(action->command);
      break;
    case KeyKind::PUSH:
      run(action->command, action);
      break;
  }
  return true;
}

// Only a format key can yield a pop-up. Other keys run their long-press operation, if they have
// one, and return nothing.
std::optional<KeypadState::DigitsPopup> KeypadState::longPress(std::string_view actionId) {
  const KeyAction* action = KeyActionTable::find(actionId);
  if (action == nullptr) return std::nullopt;
  if (action->kind != KeyKind::FORMAT) {
    if (action->longPressCall != nullptr) (controller_.*action->longPressCall)();
    return std::nullopt;
  }
  std::string_view key = formatKeyOf(action->id);
  // The normal key opens the pop-up only while it stands for NORMAL_1.
  if (key == NORMAL_KEY && normalKeyLabel_ != "Nr1") return std::nullopt;
  // Puts the key's format in force first, because setDigits writes to whichever format the view
  // model holds.
  selectFormatKey(key);
  const ResultDisplayFormat& format = formatOfKey(key);
  const auto [minimum, maximum] = digitsRange(format);
  // Set only after the selection: the format change above may reach onFormatChange, which closes a
  // pop-up that is already marked open.
  digitsPopUpOpen_ = true;
  return DigitsPopup{key, minimum, maximum, static_cast<int>(format.digits())};
}

// Scientific and engineering formats take 1 to 12 digits, the others 0 to 11.
std::pair<int, int> KeypadState::digitsRange(const ResultDisplayFormat& format) {
  const bool significant =
      &format == &ResultDisplayFormat::SCIENTIFIC || &format == &ResultDisplayFormat::ENGINEERING;
  return significant ? std::pair{1, 12} : std::pair{0, 11};
}

// Returns the digit count in force afterwards as text, which may differ from the one asked for.
// Without a format the text is empty.
std::string KeypadState::setDigits(int digits) {
  const ResultDisplayFormat* format = viewModel_.resultDisplayFormat();
  if (format == nullptr) return "";
  // With the pop-up closed nothing is written; a late call just reads the current count back.
  if (!digitsPopUpOpen_) return std::to_string(format->digits());
  const auto [minimum, maximum] = digitsRange(*format);
  // Out-of-range input is pulled to the nearest limit: 15 becomes 12 for SCIENTIFIC and 11 for
  // FIXED, and 0 becomes 1 for SCIENTIFIC but stays 0 for FIXED.
  const unsigned value = static_cast<unsigned>(std::clamp(digits, minimum, maximum));
  format->setDigits(value);
  // Marks the coming format change as our own, so that onFormatChange does not close the pop-up
  // the digits are being chosen in.
  writingDigits_ = true;
  controller_.setResultDisplayFormat(*format);
  writingDigits_ = false;
  return std::to_string(value);
}

// The result tells the caller whether a shortcut ran. The code must match in full, so a key with
// an extra modifier held finds nothing.
bool KeypadState::keyDown(int code) {
  if (!receivesKeys_) return false;
  auto it = shortcuts_.find(code);
  if (it == shortcuts_.end()) return false;
  it->second();
  return true;
}

// Tries the token first, then the controller operation of the action's row, then the rules. The
// action must not be null.
void KeypadState::run(KeyCommand command, const KeyAction* action) {
  if (command == KeyCommand::INPUT_TOKEN) {
    controller_.inputToken(tokenOf(action->id));
  } else if (action->call != nullptr) {
    (controller_.*action->call)();
  } else {
    runRule(command);
  }
}

// The format a format key stands for: its row's, and for the normal key the normal format
// its label shows.
const ResultDisplayFormat& KeypadState::formatOfKey(std::string_view key) const {
  if (key == NORMAL_KEY)
    return normalKeyLabel_ == "Nr1" ? ResultDisplayFormat::NORMAL_1 : ResultDisplayFormat::NORMAL_2;
  const KeyAction* action = KeyActionTable::find(key);
  // A key without a format falls back to NORMAL_1, since a reference has to be returned.
  return action != nullptr && action->format != nullptr ? *action->format : ResultDisplayFormat::NORMAL_1;
}

// The rules of the keypad; commands that are one controller operation run through the
// ControllerCall of their row and never come here.
void KeypadState::runRule(KeyCommand command) {
  IKeypadController& c = controller_;
  switch (command) {
    // A command without a rule does nothing.
    default:
      break;
    case KeyCommand::ANGLE_UNIT_CYCLE: {
      const AngleUnit& unit = angleUnit_();
      // Goes from degrees to radians to grads and back to degrees. Units are told apart by
      // address, and one that is neither degrees nor radians leads to degrees.
      c.setAngleUnitMode(&unit == &AngleUnit::DEGREE   ? AngleUnit::RADIAN
                         : &unit == &AngleUnit::RADIAN ? AngleUnit::GRAD
                                                       : AngleUnit::DEGREE);
      break;
    }
    case KeyCommand::ANGLE_UNIT_DEGREE:
      setAngleUnitIfDifferent(AngleUnit::DEGREE);
      break;
    case KeyCommand::ANGLE_UNIT_RADIAN:
      setAngleUnitIfDifferent(AngleUnit::RADIAN);
      break;
    case KeyCommand::ANGLE_UNIT_GRAD:
      setAngleUnitIfDifferent(AngleUnit::GRAD);
      break;
    // From the keyboard: the opposite of the toggle key's state; the key follows the view
    // model's announcement.
    case KeyCommand::TOGGLE_INSERT_MODE:
      c.setInsertMode(!insertSelected_);
      break;
    case KeyCommand::TOGGLE_INVERSE_TRIG_MODE:
      c.setInverseTrigMode(!inverseSelected_);
      break;
    case KeyCommand::TOGGLE_HYPERBOLIC_TRIG_MODE:
      c.setHyperbolicTrigMode(!hyperbolicSelected_);
      break;
    case KeyCommand::FORMAT_TOGGLE_NORMAL: {
      const ResultDisplayFormat* format = viewModel_.resultDisplayFormat();
      // From a format that is not normal this returns to the normal one used last: after NORMAL_2
      // and then FIXED it gives NORMAL_2, and run once more NORMAL_1.
      c.setResultDisplayFormat(format == &ResultDisplayFormat::NORMAL_1   ? ResultDisplayFormat::NORMAL_2
                               : format == &ResultDisplayFormat::NORMAL_2 ? ResultDisplayFormat::NORMAL_1
                                                                          : *lastNormalFormat_);
      break;
    }
    case KeyCommand::FORMAT_FIXED:
      setFormatIfDifferent(ResultDisplayFormat::FIXED);
      break;
    case KeyCommand::FORMAT_SCIENTIFIC:
      setFormatIfDifferent(ResultDisplayFormat::SCIENTIFIC);
      break;
    case KeyCommand::FORMAT_ENGINEERING:
      setFormatIfDifferent(ResultDisplayFormat::ENGINEERING);
      break;
  }
}

void KeypadState::tapToggle(KeyCommand command) {
  // Anything but the first two commands is taken for the hyperbolic toggle, so only the three
  // toggle commands may be passed in.
  bool* selected = command == KeyCommand::TOGGLE_INSERT_MODE         ? &insertSelected_
                   : command == KeyCommand::TOGGLE_INVERSE_TRIG_MODE ? &inverseSelected_
                                                                     : &hyperbolicSelected_;
  // The key flips itself; its change of state calls the controller with the new state.
  *selected = !*selected;
  changed();
  // The pointer leads to the member itself, so the controller gets the value it holds after the
  // CHANGE listeners have run.
  if (command == KeyCommand::TOGGLE_INSERT_MODE) {
    controller_.setInsertMode(*selected);
  } else if (command == KeyCommand::TOGGLE_INVERSE_TRIG_MODE) {
    controller_.setInverseTrigMode(*selected);
  } else {
    controller_.setHyperbolicTrigMode(*selected);
  }
}

void KeypadState::tapFormatKey(std::string_view actionId) {
  std::string_view key = formatKeyOf(actionId);
  // The normal key's own tap comes before the selection change it causes: while selected it
  // switches between the two normal formats.
  if (key == NORMAL_KEY && selectedFormatKey_ == NORMAL_KEY) {
    // With FIXED in force and the label "Nr2", a first tap skips this branch and brings NORMAL_2
    // back; a second tap comes here and switches to NORMAL_1.
    controller_.setResultDisplayFormat(normalKeyLabel_ == "Nr1" ? ResultDisplayFormat::NORMAL_2
                                                                : ResultDisplayFormat::NORMAL_1);
  }
  // Does nothing if the key is already selected, so the switch above is not followed by a second
  // format change.
  selectFormatKey(key);
}

void KeypadState::selectFormatKey(std::string_view key) {
  if (selectedFormatKey_ == key) return;
  // Stored before the controller is called, so listeners that react to the format change already
  // find the new key selected.
  selectedFormatKey_ = key;
  changed();
  setFormatIfDifferent(formatOfKey(key));
}

void KeypadState::setFormatIfDifferent(const ResultDisplayFormat& format) {
  // Skips the call when the format is already in force. A view model without a format counts as
  // different.
  if (viewModel_.resultDisplayFormat() != &format) controller_.setResultDisplayFormat(format);
}

void KeypadState::setAngleUnitIfDifferent(const AngleUnit& unit) {
  // Asks the reader each time instead of keeping a copy, as no listener here follows the angle
  // unit.
  if (&angleUnit_() != &unit) controller_.setAngleUnitMode(unit);
}

void KeypadState::onFormatChange() {
  const ResultDisplayFormat* format = viewModel_.resultDisplayFormat();
  // Without a format the last selection and label stay as they are.
  if (format == nullptr) return;
  if (isNormal(format)) {
    // Remembered for FORMAT_TOGGLE_NORMAL and for the label, which keeps showing this format while
    // another one is selected.
    lastNormalFormat_ = format;
    normalKeyLabel_ = format == &ResultDisplayFormat::NORMAL_1 ? "Nr1" : "Nr2";
  }
  // Following the view model selects the key without setting the format again: the format
  // is already in force, and the normal key's label has already followed it.
  selectedFormatKey_ = formatKeyOf(*format);
  changed();
  // A change that did not come from setDigits means the pop-up's range and digits may belong to
  // another format, so it is closed.
  if (digitsPopUpOpen_ && !writingDigits_) {
    // Cleared before the event goes out, so a listener that calls setDigits while closing writes
    // nothing.
    digitsPopUpOpen_ = false;
    dispatchEvent(DIGITS_POP_UP_CLOSE);
  }
}

void KeypadState::onTrigModeChange() {
  inverseSelected_ = viewModel_.inverseTrigMode();
  hyperbolicSelected_ = viewModel_.hyperbolicTrigMode();
  // The "h" comes before the "⁻¹"; KeyActionWords strips the inverse sign from the end first and
  // relies on this order.
  trigSuffix_ = std::string(hyperbolicSelected_ ? "h" : "") + (inverseSelected_ ? "⁻¹" : "");
  int length = characterCount(trigSuffix_);
  // The suffix has 0 to 3 characters: "sin" keeps the normal size, "sinh" and "sin⁻¹" get the
  // smaller font, "sinh⁻¹" the smallest. Null stands for no extra style.
  trigSizeStyle_ = length == 0   ? nullptr
                   : length <= 2 ? KeyActionTable::CHILD_STYLE_NAME_KEYPAD_SMALLER_FONT_BUTTON
                                 : KeyActionTable::CHILD_STYLE_NAME_KEYPAD_SMALLEST_FONT_BUTTON;
  changed();
}

// The caret and the history move at almost every key, the arrows' states seldom: only a
// change of those is announced, so the keys are not looked at again for nothing.
void KeypadState::onCaretChange() {
  bool editable = viewModel_.isEditable();
  // While the input is not editable both arrows are enabled wherever the caret is. Otherwise each
  // stops at its end: with the caret at 0 of 5, left is off and right is on.
  const bool left = viewModel_.caretIndex() > 0 || !editable;
  const bool right = viewModel_.caretIndex() < viewModel_.maxCaretIndex() || !editable;
  if (left == leftEnabled_ && right == rightEnabled_) return;
  leftEnabled_ = left;
  rightEnabled_ = right;
  changed();
}

// Index 0 is the first item and the maximum index the last one: at 2 of 2, up is enabled and down
// is not.
void KeypadState::onHistoryChange() {
  const bool up = viewModel_.historyIndex() > 0;
  const bool down = viewModel_.historyIndex() < viewModel_.maxHistoryIndex();
  if (up == upEnabled_ && down == downEnabled_) return;
  upEnabled_ = up;
  downEnabled_ = down;
  changed();
}

// The event does not say what changed, so listeners have to query every key they show.
void KeypadState::changed() {
  dispatchEvent(CHANGE);
}

// Toggles are told by their command, format keys by the key they share, so the actions of both
// normal formats report the same state. An unknown id is not selected.
bool KeypadState::isSelected(std::string_view actionId) const {
  const KeyAction* action = KeyActionTable::find(actionId);
  if (action == nullptr) return false;
  switch (action->command) {
    case KeyCommand::TOGGLE_INSERT_MODE:
      return insertSelected_;
    case KeyCommand::TOGGLE_INVERSE_TRIG_MODE:
      return inverseSelected_;
    case KeyCommand::TOGGLE_HYPERBOLIC_TRIG_MODE:
      return hyperbolicSelected_;
    default:
      return action->kind == KeyKind::FORMAT && formatKeyOf(actionId) == selectedFormatKey_;
  }
}

// Only the caret and history arrows can be disabled; any other known action is enabled, and an
// unknown id is not.
bool KeypadState::isEnabled(std::string_view actionId) const {
  const KeyAction* action = KeyActionTable::find(actionId);
  if (action == nullptr) return false;
  switch (action->command) {
    case KeyCommand::MOVE_CARET_LEFT:
      return leftEnabled_;
    case KeyCommand::MOVE_CARET_RIGHT:
      return rightEnabled_;
    case KeyCommand::HISTORY_PREV:
      return upEnabled_;
    case KeyCommand::HISTORY_NEXT:
      return downEnabled_;
    default:
      return true;
  }
}

// The table's label is the base. The trigonometric keys add the current suffix, so "sin" becomes
// "sinh⁻¹" with both modes on, and an unknown id gives an empty text.
std::string KeypadState::label(std::string_view actionId) const {
  const KeyAction* action = KeyActionTable::find(actionId);
  if (action == nullptr) return std::string();
  switch (action->command) {
    case KeyCommand::INPUT_SIN:
    case KeyCommand::INPUT_COS:
    case KeyCommand::INPUT_TAN:
      return std::string(action->label) + trigSuffix_;
    default:
      // Both normal actions show the label of the key they share, not the one in their own row.
      if (action->kind == KeyKind::FORMAT && formatKeyOf(actionId) == NORMAL_KEY)
        return std::string(normalKeyLabel_);
      return std::string(action->label);
  }
}

}  // namespace abacor
