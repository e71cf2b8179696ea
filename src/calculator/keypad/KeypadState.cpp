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

constexpr std::string_view NORMAL_KEY = "rdfNorm1";

// "Nr2" has no key of its own: the normal key stands for it.
std::string_view formatKeyOf(std::string_view actionId) {
  return actionId == "rdfNorm2" ? NORMAL_KEY : actionId;
}

std::string_view formatKeyOf(const ResultDisplayFormat& format) {
  if (&format == &ResultDisplayFormat::FIXED) return "rdfFix";
  if (&format == &ResultDisplayFormat::SCIENTIFIC) return "rdfSci";
  if (&format == &ResultDisplayFormat::ENGINEERING) return "rdfEng";
  return NORMAL_KEY;
}

const ResultDisplayFormat& formatOfLabel(std::string_view label) {
  if (label == "Nr2") return ResultDisplayFormat::NORMAL_2;
  if (label == "Fix") return ResultDisplayFormat::FIXED;
  if (label == "Sci") return ResultDisplayFormat::SCIENTIFIC;
  if (label == "Eng") return ResultDisplayFormat::ENGINEERING;
  return ResultDisplayFormat::NORMAL_1;
}

bool isNormal(const ResultDisplayFormat* format) {
  return format == &ResultDisplayFormat::NORMAL_1 || format == &ResultDisplayFormat::NORMAL_2;
}

// Characters, not bytes: "⁻¹" counts two.
int characterCount(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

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
    if (action.command == KeyCommand::INPUT_TOKEN) tokens_[action.id] = tokens(action.token);
  }
  buildShortcuts();
  subscribe();
  insertSelected_ = viewModel_.insertMode();
  receivesKeys_ = viewModel_.keyboardInputEnabled();
  onTrigModeChange();
  onFormatChange();
  onCaretChange();
  onHistoryChange();
}

KeypadState::~KeypadState() {
  for (ListenerId id : listeners_) viewModel_.removeEventListener(id);
}

void KeypadState::buildShortcuts() {
  for (const Shortcut& shortcut : KeyActionTable::shortcuts()) {
    std::function<void()> function;
    if (!shortcut.actionId.empty()) {
      const KeyAction* action = KeyActionTable::find(shortcut.actionId);
      if (action == nullptr) throw Error("Unknown key action " + std::string(shortcut.actionId) + ".");
      function = [this, action] { run(action->command, action); };
    } else {
      KeyCommand command = shortcut.command;
      function = [this, command] { runRule(command); };
    }
    if (!shortcuts_.emplace(shortcut.code, std::move(function)).second) {
      throw Error("Duplicate shortcut code " + std::to_string(shortcut.code) + ".");
    }
  }
}

void KeypadState::subscribe() {
  auto on = [this](const char* type, std::function<void()> reaction) {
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

bool KeypadState::tap(std::string_view actionId) {
  const KeyAction* action = KeyActionTable::find(actionId);
  if (action == nullptr) return false;
  switch (KeyActionTable::kindOf(action->label)) {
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

std::optional<KeypadState::DigitsPopup> KeypadState::longPress(std::string_view actionId) {
  const KeyAction* action = KeyActionTable::find(actionId);
  if (action == nullptr) return std::nullopt;
  if (KeyActionTable::kindOf(action->label) != KeyKind::FORMAT) {
    if (action->longPress != KeyCommand::NONE) runRule(action->longPress);
    return std::nullopt;
  }
  std::string_view key = formatKeyOf(action->id);
  // The normal key opens the pop-up only while it stands for NORMAL_1.
  if (key == NORMAL_KEY && normalKeyLabel_ != "Nr1") return std::nullopt;
  selectFormatKey(key);
  const ResultDisplayFormat& format = formatOfLabel(label(key));
  bool significant =
      &format == &ResultDisplayFormat::SCIENTIFIC || &format == &ResultDisplayFormat::ENGINEERING;
  return DigitsPopup{key, significant ? 1 : 0, significant ? 12 : 11, static_cast<int>(format.digits())};
}

std::string KeypadState::setDigits(int digits) {
  unsigned value = static_cast<unsigned>(std::max(0, digits));
  const ResultDisplayFormat* format = viewModel_.resultDisplayFormat();
  if (format != nullptr) {
    format->setDigits(value);
    controller_.setResultDisplayFormat(*format);
  }
  return std::to_string(value);
}

bool KeypadState::keyDown(int code) {
  if (!receivesKeys_) return false;
  auto it = shortcuts_.find(code);
  if (it == shortcuts_.end()) return false;
  it->second();
  return true;
}

void KeypadState::run(KeyCommand command, const KeyAction* action) {
  if (command == KeyCommand::INPUT_TOKEN) {
    controller_.inputToken(tokenOf(action->id));
  } else {
    runRule(command);
  }
}

void KeypadState::runRule(KeyCommand command) {
  IKeypadController& c = controller_;
  switch (command) {
    case KeyCommand::NONE:
    case KeyCommand::INPUT_TOKEN:
    case KeyCommand::SELECT_FORMAT:
      break;
    case KeyCommand::SHOW_SETTINGS:
      c.showSettings();
      break;
    case KeyCommand::CLEAR_AC:
      c.clearAC();
      break;
    case KeyCommand::CLEAR_MODE:
      c.clearMode();
      break;
    case KeyCommand::CLEAR_MEMORY:
      c.clearMemory();
      break;
    case KeyCommand::CLEAR_HISTORY:
      c.clearHistory();
      break;
    case KeyCommand::DELETE_TOKEN:
      c.deleteToken(false);
      break;
    case KeyCommand::BACKSPACE:
      c.deleteToken(true);
      break;
    case KeyCommand::MOVE_CARET_LEFT:
      c.moveCaretLeft();
      break;
    case KeyCommand::MOVE_CARET_RIGHT:
      c.moveCaretRight();
      break;
    case KeyCommand::MOVE_CARET_HOME:
      c.moveCaretHome();
      break;
    case KeyCommand::MOVE_CARET_END:
      c.moveCaretEnd();
      break;
    case KeyCommand::EQUALS:
      c.equals();
      break;
    case KeyCommand::INPUT_SIN:
      c.inputTokenSin();
      break;
    case KeyCommand::INPUT_COS:
      c.inputTokenCos();
      break;
    case KeyCommand::INPUT_TAN:
      c.inputTokenTan();
      break;
    case KeyCommand::MEM_CLEAR:
      c.memClear();
      break;
    case KeyCommand::MEM_RESTORE:
      c.memRestore();
      break;
    case KeyCommand::MEM_STORE:
      c.memStore();
      break;
    case KeyCommand::MEM_PLUS:
      c.memPlus();
      break;
    case KeyCommand::MEM_MINUS:
      c.memMinus();
      break;
    case KeyCommand::HISTORY_PREV:
      c.gotoHistoryPrev();
      break;
    case KeyCommand::HISTORY_NEXT:
      c.gotoHistoryNext();
      break;
    case KeyCommand::HISTORY_FIRST:
      c.gotoHistoryFirst();
      break;
    case KeyCommand::HISTORY_LAST:
      c.gotoHistoryLast();
      break;
    case KeyCommand::ANGLE_UNIT_CYCLE: {
      const AngleUnit& unit = angleUnit_();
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
  bool* selected = command == KeyCommand::TOGGLE_INSERT_MODE         ? &insertSelected_
                   : command == KeyCommand::TOGGLE_INVERSE_TRIG_MODE ? &inverseSelected_
                                                                     : &hyperbolicSelected_;
  // The key flips itself; its change of state calls the controller with the new state.
  *selected = !*selected;
  changed();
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
    controller_.setResultDisplayFormat(normalKeyLabel_ == "Nr1" ? ResultDisplayFormat::NORMAL_2
                                                                : ResultDisplayFormat::NORMAL_1);
  }
  selectFormatKey(key);
}

void KeypadState::selectFormatKey(std::string_view key) {
  if (selectedFormatKey_ == key) return;
  selectedFormatKey_ = key;
  changed();
  setFormatIfDifferent(formatOfLabel(label(key)));
}

void KeypadState::setFormatIfDifferent(const ResultDisplayFormat& format) {
  if (viewModel_.resultDisplayFormat() != &format) controller_.setResultDisplayFormat(format);
}

void KeypadState::setAngleUnitIfDifferent(const AngleUnit& unit) {
  if (&angleUnit_() != &unit) controller_.setAngleUnitMode(unit);
}

void KeypadState::onFormatChange() {
  const ResultDisplayFormat* format = viewModel_.resultDisplayFormat();
  if (format == nullptr) return;
  if (isNormal(format)) {
    lastNormalFormat_ = format;
    normalKeyLabel_ = format == &ResultDisplayFormat::NORMAL_1 ? "Nr1" : "Nr2";
  }
  // Following the view model selects the key without setting the format again: the format
  // is already in force, and the normal key's label has already followed it.
  selectedFormatKey_ = formatKeyOf(*format);
  changed();
}

void KeypadState::onTrigModeChange() {
  inverseSelected_ = viewModel_.inverseTrigMode();
  hyperbolicSelected_ = viewModel_.hyperbolicTrigMode();
  trigSuffix_ = std::string(hyperbolicSelected_ ? "h" : "") + (inverseSelected_ ? "⁻¹" : "");
  int length = characterCount(trigSuffix_);
  trigSizeStyle_ = length == 0   ? nullptr
                   : length <= 2 ? KeyActionTable::CHILD_STYLE_NAME_KEYPAD_SMALLER_FONT_BUTTON
                                 : KeyActionTable::CHILD_STYLE_NAME_KEYPAD_SMALLEST_FONT_BUTTON;
  changed();
}

void KeypadState::onCaretChange() {
  bool editable = viewModel_.isEditable();
  leftEnabled_ = viewModel_.caretIndex() > 0 || !editable;
  rightEnabled_ = viewModel_.caretIndex() < viewModel_.maxCaretIndex() || !editable;
  changed();
}

void KeypadState::onHistoryChange() {
  upEnabled_ = viewModel_.historyIndex() > 0;
  downEnabled_ = viewModel_.historyIndex() < viewModel_.maxHistoryIndex();
  changed();
}

void KeypadState::changed() {
  dispatchEvent(CHANGE);
}

bool KeypadState::isSelected(std::string_view actionId) const {
  if (actionId == "toggleInsertMode") return insertSelected_;
  if (actionId == "toggleInverseTrigMode") return inverseSelected_;
  if (actionId == "toggleHyperbolicTrigMode") return hyperbolicSelected_;
  return !selectedFormatKey_.empty() && formatKeyOf(actionId) == selectedFormatKey_;
}

bool KeypadState::isEnabled(std::string_view actionId) const {
  if (actionId == "moveCaretLeft") return leftEnabled_;
  if (actionId == "moveCaretRight") return rightEnabled_;
  if (actionId == "gotoHistoryPrev") return upEnabled_;
  if (actionId == "gotoHistoryNext") return downEnabled_;
  return KeyActionTable::find(actionId) != nullptr;
}

std::string KeypadState::label(std::string_view actionId) const {
  if (actionId == "funSin") return "sin" + trigSuffix_;
  if (actionId == "funCos") return "cos" + trigSuffix_;
  if (actionId == "funTan") return "tan" + trigSuffix_;
  if (formatKeyOf(actionId) == NORMAL_KEY) return std::string(normalKeyLabel_);
  const KeyAction* action = KeyActionTable::find(actionId);
  return action ? std::string(action->label) : std::string();
}

}  // namespace abacor
