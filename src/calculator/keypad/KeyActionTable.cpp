/*
 * Holds the keypad's constant tables and answers questions about them. ACTIONS says what each key
 * does, SHORTCUTS maps key codes to actions or commands, and two grids place keys on screen. Ids
 * tie the tables together: a shortcut or a grid cell names an action, and find turns that id into
 * its row. The ids are plain strings that nothing here checks against ACTIONS, so renaming one
 * means changing it in every table that uses it. The tables have static storage, so the spans,
 * references and pointers handed out stay valid while the program runs.
 */
#include "calculator/keypad/KeyActionTable.h"

#include <unordered_map>

#include "calculator/data/constants/ResultDisplayFormat.h"
#include "calculator/keypad/KeyCode.h"

namespace abacor {

namespace {

using C = KeyCommand;
using K = KeyCode;
using T = MathToken;
using I = IKeypadController;
using F = ResultDisplayFormat;

// The five helpers below fill KeyAction by position, so a field added to or moved in that struct
// has to be followed in each of them. Here the operation stays null, because INPUT_TOKEN works
// from the token. The text is kept as a view and must outlive the table, as string literals do.
constexpr KeyAction input(std::string_view id, std::string_view label, int kind, std::string_view text = {}) {
  return {id, label, KeyKind::PUSH, C::INPUT_TOKEN, nullptr, {kind, text}, C::NONE, nullptr, nullptr};
}
// A push key that calls one controller operation, and on a long press perhaps another.
constexpr KeyAction call(std::string_view id, std::string_view label, KeyCommand command,
                         ControllerCall operation, KeyCommand longPress = C::NONE,
                         ControllerCall longPressOperation = nullptr) {
  // The command and the operation describe the same step and have to agree, and so do the two
  // long-press values. A key without a long press leaves NONE and null; hasLongPress tests the
  // NONE.
  return {id, label, KeyKind::PUSH, command, operation, {}, longPress, longPressOperation, nullptr};
}
// A push key that runs a rule of the keypad.
constexpr KeyAction rule(std::string_view id, std::string_view label, KeyCommand command) {
  return {id, label, KeyKind::PUSH, command, nullptr, {}, C::NONE, nullptr, nullptr};
}
// No operation is stored: a mode setter needs the new state, and a ControllerCall takes no
// arguments.
constexpr KeyAction toggle(std::string_view id, std::string_view label, KeyCommand command) {
  return {id, label, KeyKind::TOGGLE, command, nullptr, {}, C::NONE, nullptr, nullptr};
}
constexpr KeyAction format(std::string_view id, std::string_view label,
                           const ResultDisplayFormat& displayFormat) {
  // The five format rows share one command and differ in this pointer. It keeps the address of the
  // argument, so the format must be an object with static storage, such as F::FIXED, not a
  // temporary.
  return {id, label, KeyKind::FORMAT, C::SELECT_FORMAT, nullptr, {}, C::NONE, nullptr, &displayFormat};
}

// The size is written out and has to change with the rows. One row too many does not compile, but
// one too few does: the rest is filled with an empty action, which find would return for an empty
// id. A label is not the text that is input: the "mod" key inputs "%", while the "%" key inputs
// "ṗ". The two minus keys differ too, as "opSubtract" inputs the sign "−" and "opUnaryMinus" the
// hyphen "-".
constexpr std::array<KeyAction, 86> ACTIONS{{
    // Control and editing.
    call("showSettings", "…", C::SHOW_SETTINGS, &I::showSettings),
    call("clearAC", "AC", C::CLEAR_AC, &I::clearAC),
    call("delete", "DEL", C::DELETE_TOKEN, &I::deleteAtCaret),
    call("backspace", "←BS", C::BACKSPACE, &I::deleteBeforeCaret),
    toggle("toggleInsertMode", "INS", C::TOGGLE_INSERT_MODE),
    toggle("toggleInverseTrigMode", "inv", C::TOGGLE_INVERSE_TRIG_MODE),
    toggle("toggleHyperbolicTrigMode", "hyp", C::TOGGLE_HYPERBOLIC_TRIG_MODE),
    call("moveCaretLeft", "◀", C::MOVE_CARET_LEFT, &I::moveCaretLeft, C::MOVE_CARET_HOME, &I::moveCaretHome),
    call("moveCaretRight", "▶", C::MOVE_CARET_RIGHT, &I::moveCaretRight, C::MOVE_CARET_END, &I::moveCaretEnd),
    call("equals", "=", C::EQUALS, &I::equals),
    // Number entry.
    input("digit0", "0", T::NUMBER_CHAR, "0"),
    input("digit1", "1", T::NUMBER_CHAR, "1"),
    input("digit2", "2", T::NUMBER_CHAR, "2"),
    input("digit3", "3", T::NUMBER_CHAR, "3"),
    input("digit4", "4", T::NUMBER_CHAR, "4"),
    input("digit5", "5", T::NUMBER_CHAR, "5"),
    input("digit6", "6", T::NUMBER_CHAR, "6"),
    input("digit7", "7", T::NUMBER_CHAR, "7"),
    input("digit8", "8", T::NUMBER_CHAR, "8"),
    input("digit9", "9", T::NUMBER_CHAR, "9"),
    input("radixPoint", ".", T::NUMBER_CHAR, "."),
    input("exponent", "EXP", T::NUMBER_CHAR, "e"),
    input("space", "␣", T::BLANK, " "),
    // Operators.
    input("opAdd", "+", T::OPERATOR, "+"),
    input("opSubtract", "−", T::OPERATOR, "−"),
    input("opUnaryMinus", "(-)", T::OPERATOR, "-"),
    input("opMultiply", "×", T::OPERATOR, "×"),
    input("opDivide", "÷", T::OPERATOR, "÷"),
    input("opIntDiv", "\\", T::OPERATOR, "\\"),
    input("opModulo", "mod", T::OPERATOR, "%"),
    input("opReciprocal", "x⁻¹", T::OPERATOR, "⁻¹"),
    input("opSquare", "x²", T::OPERATOR, "²"),
    input("opCube", "x³", T::OPERATOR, "³"),
    input("opPow", "^", T::OPERATOR, "^"),
    input("opNthRoot", "ⁿ√", T::OPERATOR, "ⁿ√"),
    input("opFactorial", "x!", T::OPERATOR, "!"),
    input("opPercentage", "%", T::OPERATOR, "ṗ"),
    // Functions.
    input("funSqrt", "√", T::FUN_JUXTA, "sqrt"),
    input("funCurt", "³√", T::FUN_JUXTA, "curt"),
    call("funSin", "sin", C::INPUT_SIN, &I::inputTokenSin),
    call("funCos", "cos", C::INPUT_COS, &I::inputTokenCos),
    call("funTan", "tan", C::INPUT_TAN, &I::inputTokenTan),
    input("funLn", "ln", T::FUN_JUXTA, "ln"),
    input("funLogN", "log", T::FUN_JUXTA, "logN"),
    input("funLog2", "lb", T::FUN_JUXTA, "log2"),
    input("funLog10", "lg", T::FUN_JUXTA, "log10"),
    input("funExp", "eⁿ", T::FUN_JUXTA, "expE"),
    input("funExp10", "10ⁿ", T::FUN_JUXTA, "exp10"),
    input("funMin", "min", T::FUN_PAREN, "min"),
    input("funMax", "max", T::FUN_PAREN, "max"),
    input("funRandom", "rand", T::FUN_JUXTA, "rand"),
    input("funRandomRange", "randR", T::FUN_PAREN, "randR"),
    input("funRandom3", "rand3", T::VARIABLE, "rand3"),
    input("funRound", "round", T::FUN_JUXTA, "round"),
    input("funRoundToDigits", "roundD", T::FUN_PAREN, "roundD"),
    input("funRoundToNearest", "roundN", T::FUN_PAREN, "roundN"),
    // Brackets, constants, variables and assignment.
    input("leftParen", "(", T::LEFT_PAREN),
    input("rightParen", ")", T::RIGHT_PAREN),
    input("comma", ",", T::LIST_SEP),
    input("constPi", "π", T::CONSTANT, "pi"),
    input("constE", "e", T::CONSTANT, "e"),
    input("constI", "i", T::CONSTANT, "i"),
    input("varMem", "M", T::VARIABLE, "M"),
    input("varAns", "Ans", T::VARIABLE, "Ans"),
    input("varA", "A", T::VARIABLE, "A"),
    input("varB", "B", T::VARIABLE, "B"),
    input("varC", "C", T::VARIABLE, "C"),
    input("varD", "D", T::VARIABLE, "D"),
    input("varE", "E", T::VARIABLE, "E"),
    input("varF", "F", T::VARIABLE, "F"),
    input("varX", "X", T::VARIABLE, "X"),
    input("varY", "Y", T::VARIABLE, "Y"),
    input("assign", ":=", T::OP_ASSIGN, "="),
    // Memory and history.
    call("memClear", "MC", C::MEM_CLEAR, &I::memClear),
    call("memRestore", "MR", C::MEM_RESTORE, &I::memRestore),
    call("memStore", "MS", C::MEM_STORE, &I::memStore),
    call("memPlus", "M+", C::MEM_PLUS, &I::memPlus),
    call("memMinus", "M−", C::MEM_MINUS, &I::memMinus),
    call("gotoHistoryPrev", "▲", C::HISTORY_PREV, &I::gotoHistoryPrev, C::HISTORY_FIRST,
         &I::gotoHistoryFirst),
    call("gotoHistoryNext", "▼", C::HISTORY_NEXT, &I::gotoHistoryNext, C::HISTORY_LAST, &I::gotoHistoryLast),
    // Modes.
    rule("aumCycle", "DRG", C::ANGLE_UNIT_CYCLE),
    format("rdfNorm1", "Nr1", F::NORMAL_1),
    format("rdfNorm2", "Nr2", F::NORMAL_2),
    format("rdfFix", "Fix", F::FIXED),
    format("rdfSci", "Sci", F::SCIENTIFIC),
    format("rdfEng", "Eng", F::ENGINEERING),
}};

// Names an action rather than repeating its command, so a change to the action's row reaches the
// shortcut as well. The NONE here means that the command is to be taken from that row.
constexpr Shortcut to(int code, std::string_view actionId) {
  return {code, actionId, C::NONE};
}
// For a command that does not go through an action, which the empty action id shows. The operation
// is given when the command is one controller call, as for CLEAR_MODE, and left null when it is a
// rule of the keypad, as for ANGLE_UNIT_DEGREE.
constexpr Shortcut run(int code, KeyCommand command, ControllerCall operation = nullptr) {
  return {code, {}, command, operation};
}

// Modifier pairs to be or-ed onto a key code, as in K::digit(5) | SHIFT_ALT; rows with a single
// modifier use K::shift, K::ctrl or K::alt instead.
constexpr int SHIFT_ALT = K::SHIFT_KEY | K::ALT_KEY;
constexpr int CTRL_ALT = K::CTRL_KEY | K::ALT_KEY;

// The size follows from the rows, so a shortcut can be added without changing a count. Several
// codes may lead to one action ("equals" has three), and an action may have none ("opUnaryMinus").
// No code is written twice; keep it so, since the table does not say which of two rows would win.
// Modifiers separate near neighbours: plain A inputs "Ans" and Shift+A the variable "A". The mode
// toggles are given as commands, not as the ids of their keys, because a shortcut has to work out
// the opposite state itself.
constexpr std::array SHORTCUTS{
    // Control and editing.
    to(K::function(12), "showSettings"),
    to(K::ESCAPE, "clearAC"),
    to(K::DELETE, "delete"),
    to(K::BACKSPACE, "backspace"),
    run(K::INSERT, C::TOGGLE_INSERT_MODE),
    run(K::letter('I'), C::TOGGLE_INVERSE_TRIG_MODE),
    run(K::letter('H'), C::TOGGLE_HYPERBOLIC_TRIG_MODE),
    to(K::LEFT, "moveCaretLeft"),
    to(K::RIGHT, "moveCaretRight"),
    run(K::HOME, C::MOVE_CARET_HOME, &I::moveCaretHome),
    run(K::END, C::MOVE_CARET_END, &I::moveCaretEnd),
    to(K::ctrl(K::EQUALS), "equals"),
    to(K::ENTER, "equals"),
    to(K::NUMPAD_ENTER, "equals"),
    // Number entry.
    to(K::digit(0), "digit0"),
    to(K::digit(1), "digit1"),
    to(K::digit(2), "digit2"),
    to(K::digit(3), "digit3"),
    to(K::digit(4), "digit4"),
    to(K::digit(5), "digit5"),
    to(K::digit(6), "digit6"),
    to(K::digit(7), "digit7"),
    to(K::digit(8), "digit8"),
    to(K::digit(9), "digit9"),
    to(K::numpad(0), "digit0"),
    to(K::numpad(1), "digit1"),
    to(K::numpad(2), "digit2"),
    to(K::numpad(3), "digit3"),
    to(K::numpad(4), "digit4"),
    to(K::numpad(5), "digit5"),
    to(K::numpad(6), "digit6"),
    to(K::numpad(7), "digit7"),
    to(K::numpad(8), "digit8"),
    to(K::numpad(9), "digit9"),
    to(K::PERIOD, "radixPoint"),
    to(K::NUMPAD_DECIMAL, "radixPoint"),
    to(K::letter('E'), "exponent"),
    to(K::SPACE, "space"),
    // Operators.
    to(K::shift(K::EQUALS), "opAdd"),
    to(K::NUMPAD_ADD, "opAdd"),
    to(K::MINUS, "opSubtract"),
    to(K::NUMPAD_SUBTRACT, "opSubtract"),
    to(K::shift(K::digit(8)), "opMultiply"),
    to(K::NUMPAD_MULTIPLY, "opMultiply"),
    to(K::SLASH, "opDivide"),
    to(K::NUMPAD_DIVIDE, "opDivide"),
    to(K::BACKSLASH, "opIntDiv"),
    to(K::digit(5) | SHIFT_ALT, "opModulo"),
    to(K::letter('R'), "opReciprocal"),
    to(K::letter('Q'), "opSquare"),
    to(K::letter('W'), "opCube"),
    to(K::shift(K::digit(6)), "opPow"),
    to(K::letter('Y'), "opPow"),
    to(K::alt(K::letter('Y')), "opNthRoot"),
    to(K::shift(K::digit(1)), "opFactorial"),
    to(K::shift(K::digit(5)), "opPercentage"),
    // Functions.
    to(K::alt(K::letter('Q')), "funSqrt"),
    to(K::alt(K::letter('W')), "funCurt"),
    to(K::letter('S'), "funSin"),
    to(K::letter('C'), "funCos"),
    to(K::letter('T'), "funTan"),
    to(K::letter('L'), "funLn"),
    to(K::alt(K::letter('L')), "funLogN"),
    to(K::letter('B'), "funLog2"),
    to(K::letter('G'), "funLog10"),
    to(K::ctrl(K::letter('L')), "funExp"),
    to(K::ctrl(K::letter('G')), "funExp10"),
    to(K::letter('Z'), "funMin"),
    to(K::letter('X'), "funMax"),
    to(K::alt(K::letter('R')), "funRandom"),
    to(K::letter('R') | CTRL_ALT, "funRandomRange"),
    to(K::letter('R') | SHIFT_ALT, "funRandom3"),
    to(K::alt(K::letter('D')), "funRound"),
    to(K::letter('D') | CTRL_ALT, "funRoundToDigits"),
    to(K::letter('D') | SHIFT_ALT, "funRoundToNearest"),
    // Brackets, constants, variables and assignment.
    to(K::shift(K::digit(9)), "leftParen"),
    to(K::shift(K::digit(0)), "rightParen"),
    to(K::COMMA, "comma"),
    to(K::letter('P'), "constPi"),
    to(K::alt(K::letter('E')), "constE"),
    to(K::alt(K::letter('I')), "constI"),
    to(K::letter('J'), "constI"),
    to(K::letter('M'), "varMem"),
    to(K::letter('A'), "varAns"),
    to(K::shift(K::letter('A')), "varA"),
    to(K::shift(K::letter('B')), "varB"),
    to(K::shift(K::letter('C')), "varC"),
    to(K::shift(K::letter('D')), "varD"),
    to(K::shift(K::letter('E')), "varE"),
    to(K::shift(K::letter('F')), "varF"),
    to(K::shift(K::letter('X')), "varX"),
    to(K::shift(K::letter('Y')), "varY"),
    to(K::EQUALS, "assign"),
    // Memory and history.
    to(K::ctrl(K::letter('C')), "memClear"),
    to(K::ctrl(K::letter('R')), "memRestore"),
    to(K::ctrl(K::letter('S')), "memStore"),
    to(K::ctrl(K::letter('P')), "memPlus"),
    to(K::ctrl(K::letter('M')), "memMinus"),
    to(K::UP, "gotoHistoryPrev"),
    to(K::DOWN, "gotoHistoryNext"),
    run(K::ctrl(K::HOME), C::HISTORY_FIRST, &I::gotoHistoryFirst),
    run(K::ctrl(K::END), C::HISTORY_LAST, &I::gotoHistoryLast),
    // Modes.
    run(K::function(1), C::ANGLE_UNIT_DEGREE),
    run(K::function(2), C::ANGLE_UNIT_RADIAN),
    run(K::function(3), C::ANGLE_UNIT_GRAD),
    run(K::function(5), C::FORMAT_TOGGLE_NORMAL),
    run(K::function(6), C::FORMAT_FIXED),
    run(K::function(7), C::FORMAT_SCIENTIFIC),
    run(K::function(8), C::FORMAT_ENGINEERING),
    run(K::function(9), C::CLEAR_MODE, &I::clearMode),
    run(K::function(10), C::CLEAR_MEMORY, &I::clearMemory),
    run(K::function(11), C::CLEAR_HISTORY, &I::clearHistory),
};

// The position of an id is its key's place: the first cell is row 1, column 1 of grid 'F'. Moving
// an id moves the key, and no row or column number has to be kept elsewhere. An action that stands
// in neither grid, such as "opIntDiv" or "funMin", has no on-screen key but can still be reached
// by a shortcut.
constexpr KeyActionTable::FunLayout FUN_LAYOUT{{
    {"funExp10", "funLog10", "moveCaretLeft", "moveCaretRight", "gotoHistoryPrev", "showSettings"},
    {"funExp", "funLn", "opFactorial", "constPi", "gotoHistoryNext", "rdfNorm1"},
    {"opCube", "funCurt", "opNthRoot", "funSin", "aumCycle", "rdfFix"},
    {"opSquare", "funSqrt", "opPow", "funCos", "toggleHyperbolicTrigMode", "rdfSci"},
    {"opReciprocal", "memRestore", "memMinus", "funTan", "toggleInverseTrigMode", "rdfEng"},
    {"memClear", "memStore", "memPlus", "leftParen", "rightParen", "toggleInsertMode"},
}};

// Grid 'M', read in the same way. An id must not stand in both grids: gridPlace searches the
// function grid first and would not report the place here.
constexpr KeyActionTable::MainLayout MAIN_LAYOUT{{
    {"digit7", "digit8", "digit9", "backspace", "clearAC"},
    {"digit4", "digit5", "digit6", "opMultiply", "opDivide"},
    {"digit1", "digit2", "digit3", "opAdd", "opSubtract"},
    {"digit0", "radixPoint", "exponent", "varAns", "equals"},
}};

// A template because the two grids have different dimensions. The cells are scanned row by row and
// the first match wins.
template <class Layout>
GridPlace placeIn(const Layout& layout, char grid, std::string_view id) {
  for (std::size_t r = 0; r < layout.size(); ++r) {
    for (std::size_t c = 0; c < layout[r].size(); ++c) {
      // Indexes count from 0 and places from 1: "constPi" is found at r = 1, c = 3 and gives row
      // 2, column 4.
      if (layout[r][c] == id) return {grid, static_cast<int>(r) + 1, static_cast<int>(c) + 1};
    }
  }
  // A default GridPlace has grid 0, the mark for "not found" that gridPlace tests.
  return {};
}

bool isOneOf(std::string_view label, std::initializer_list<std::string_view> labels) {
  for (std::string_view l : labels) {
    if (l == label) return true;
  }
  return false;
}

}  // namespace

std::span<const KeyAction> KeyActionTable::actions() {
  return ACTIONS;
}

// The keypad looks its keys up at every key press: by a hash of the id, not a walk over the
// table. The index is made once and only read.
const KeyAction* KeyActionTable::find(std::string_view id) {
  // Built at the first call; C++ makes that initialization happen once even when threads arrive
  // together. The keys are views of the id literals and the values point into ACTIONS, so neither
  // can dangle. If two rows had the same id, emplace would keep the first.
  static const std::unordered_map<std::string_view, const KeyAction*> index = [] {
    std::unordered_map<std::string_view, const KeyAction*> byId;
    for (const KeyAction& action : ACTIONS) byId.emplace(action.id, &action);
    return byId;
  }();
  auto it = index.find(id);
  // An unknown id gives null, not an error, so a caller has to test the result when the id may be
  // missing from ACTIONS.
  return it == index.end() ? nullptr : it->second;
}

std::span<const Shortcut> KeyActionTable::shortcuts() {
  return SHORTCUTS;
}

const KeyActionTable::FunLayout& KeyActionTable::funLayout() {
  return FUN_LAYOUT;
}
const KeyActionTable::MainLayout& KeyActionTable::mainLayout() {
  return MAIN_LAYOUT;
}

GridPlace KeyActionTable::gridPlace(std::string_view id) {
  GridPlace place = placeIn(FUN_LAYOUT, 'F', id);
  // "digit5" is not in the function grid, so the main grid is searched and gives {'M', 2, 2}. An
  // id in neither grid gives grid 0 from the second search.
  return place.grid != 0 ? place : placeIn(MAIN_LAYOUT, 'M', id);
}

bool KeyActionTable::hasLongPress(const KeyAction& action) {
  // Format rows hold no long-press command, so the test below would deny them one; their answer
  // comes from the kind. "rdfNorm2" is the exception, as NORMAL_2 has no digit setting.
  if (action.kind == KeyKind::FORMAT) return action.id != "rdfNorm2";
  // True for the caret and history arrows, such as "moveCaretLeft" with MOVE_CARET_HOME, and false
  // for "equals".
  return action.longPress != KeyCommand::NONE;
}

// The style hangs mostly on the label, not on the id or the command, so giving a key a new label
// can change its look. The tests run in order and the first match decides; a key that matches none
// gets the function button style.
std::vector<std::string_view> KeyActionTable::buttonStyleNames(const KeyAction& action) {
  const std::string_view label = action.label;
  if (isOneOf(label, {"AC", "DEL", "←BS", "="})) return {CHILD_STYLE_NAME_KEYPAD_DEL_BUTTON};
  // Whole labels are compared, byte for byte: "M+" does not match "+", and "(-)" does not match
  // "−", so both get the function style.
  if (isOneOf(label,
              {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "EXP", "+", "−", "×", "÷", "Ans"})) {
    return {CHILD_STYLE_NAME_KEYPAD_MAIN_BUTTON};
  }
  // A format key carries two names, the function button style and the radio style. A toggle key
  // such as "INS" gets no second name.
  if (action.kind == KeyKind::FORMAT)
    return {CHILD_STYLE_NAME_KEYPAD_FUN_BUTTON, CHILD_STYLE_NAME_KEYPAD_RADIO};
  return {CHILD_STYLE_NAME_KEYPAD_FUN_BUTTON};
}

}  // namespace abacor
