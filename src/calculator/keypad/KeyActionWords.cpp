/*
 * Builds the English text that describes a key: its name, what holding it does and which hardware
 * keys run it. Fixed tables supply the words, and an id is matched against them row by row. A
 * tooltip first settles the name from the id, the label and the colour scheme shown now, then adds
 * the long-press words and the shortcut texts. Those texts come from a map that the first request
 * fills from the keypad's shortcut table and that later requests only read.
 */
#include "calculator/keypad/KeyActionWords.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "calculator/controllers/KeypadController.h"
#include "calculator/keypad/KeyActionTable.h"
#include "calculator/keypad/KeyCode.h"
#include "calculator/keypad/UsKeyboard.h"

namespace abacor {

namespace {

using C = KeyCommand;
using K = KeyCode;

// One row ties an action id to its plain name. baseName takes the first row that matches, so a
// second row with the same id would never be reached.
struct Words {
  std::string_view id;
  std::string_view name;
};

// The size is written out: a row too many does not compile, but a row too few does, and leaves an
// entry with an empty id and name at the end.
constexpr std::array<Words, 86> WORDS{{
    {"showSettings", "switch the colour scheme"},
    {"clearAC", "clear all"},
    {"delete", "delete"},
    {"backspace", "backspace"},
    {"toggleInsertMode", "insert mode"},
    {"toggleInverseTrigMode", "inverse mode"},
    {"toggleHyperbolicTrigMode", "hyperbolic mode"},
    {"moveCaretLeft", "move the caret left"},
    {"moveCaretRight", "move the caret right"},
    {"equals", "equals"},
    {"digit0", "zero"},
    {"digit1", "one"},
    {"digit2", "two"},
    {"digit3", "three"},
    {"digit4", "four"},
    {"digit5", "five"},
    {"digit6", "six"},
    {"digit7", "seven"},
    {"digit8", "eight"},
    {"digit9", "nine"},
    {"radixPoint", "decimal point"},
    {"exponent", "exponent"},
    {"space", "space"},
    {"opAdd", "plus"},
    {"opSubtract", "minus"},
    {"opUnaryMinus", "negative"},
    {"opMultiply", "times"},
    {"opDivide", "divided by"},
    {"opIntDiv", "integer division"},
    {"opModulo", "modulo"},
    {"opReciprocal", "reciprocal"},
    {"opSquare", "square"},
    {"opCube", "cube"},
    {"opPow", "power"},
    {"opNthRoot", "nth root"},
    {"opFactorial", "factorial"},
    {"opPercentage", "percent"},
    {"funSqrt", "square root"},
    {"funCurt", "cube root"},
    {"funSin", "sine"},
    {"funCos", "cosine"},
    {"funTan", "tangent"},
    {"funLn", "natural logarithm"},
    {"funLogN", "logarithm to a base"},
    {"funLog2", "binary logarithm"},
    {"funLog10", "common logarithm"},
    {"funExp", "e to the power"},
    {"funExp10", "ten to the power"},
    {"funMin", "minimum"},
    {"funMax", "maximum"},
    {"funRandom", "random number"},
    {"funRandomRange", "random number in a range"},
    {"funRandom3", "random number with three digits"},
    {"funRound", "round"},
    {"funRoundToDigits", "round to digits"},
    {"funRoundToNearest", "round to the nearest multiple"},
    {"leftParen", "left parenthesis"},
    {"rightParen", "right parenthesis"},
    {"comma", "comma"},
    {"constPi", "pi"},
    {"constE", "Euler's number"},
    {"constI", "imaginary unit"},
    {"varMem", "memory"},
    {"varAns", "answer"},
    {"varA", "variable A"},
    {"varB", "variable B"},
    {"varC", "variable C"},
    {"varD", "variable D"},
    {"varE", "variable E"},
    {"varF", "variable F"},
    {"varX", "variable X"},
    {"varY", "variable Y"},
    {"assign", "assign to a variable"},
    {"memClear", "clear memory"},
    {"memRestore", "recall memory"},
    {"memStore", "store in memory"},
    {"memPlus", "add to memory"},
    {"memMinus", "subtract from memory"},
    {"gotoHistoryPrev", "previous history item"},
    {"gotoHistoryNext", "next history item"},
    {"aumCycle", "angle unit: degrees, radians, grads"},
    {"rdfNorm1", "normal format 1"},
    {"rdfNorm2", "normal format 2"},
    {"rdfFix", "fixed format"},
    {"rdfSci", "scientific format"},
    {"rdfEng", "engineering format"},
}};

// Pairs a command with a key whose tooltip lists the command's shortcuts. One key may have several
// rows: "aumCycle" collects the shortcuts of all three angle units.
struct CommandKey {
  KeyCommand command;
  std::string_view id;
};

// Shortcuts of their own command that belong to a key: its long press, its mode or its
// format.
constexpr std::array<CommandKey, 14> COMMAND_KEYS{{
    {C::TOGGLE_INSERT_MODE, "toggleInsertMode"},
    {C::TOGGLE_INVERSE_TRIG_MODE, "toggleInverseTrigMode"},
    {C::TOGGLE_HYPERBOLIC_TRIG_MODE, "toggleHyperbolicTrigMode"},
    {C::MOVE_CARET_HOME, "moveCaretLeft"},
    {C::MOVE_CARET_END, "moveCaretRight"},
    {C::HISTORY_FIRST, "gotoHistoryPrev"},
    {C::HISTORY_LAST, "gotoHistoryNext"},
    {C::ANGLE_UNIT_DEGREE, "aumCycle"},
    {C::ANGLE_UNIT_RADIAN, "aumCycle"},
    {C::ANGLE_UNIT_GRAD, "aumCycle"},
    {C::FORMAT_TOGGLE_NORMAL, "rdfNorm1"},
    {C::FORMAT_FIXED, "rdfFix"},
    {C::FORMAT_SCIENTIFIC, "rdfSci"},
    {C::FORMAT_ENGINEERING, "rdfEng"},
}};

// The code carries no modifier bits, because shortcutText strips them before a key is looked up.
struct KeyName {
  int code;
  std::string_view text;
};

// Only keys whose text cannot be computed stand here; plainKeyText works out letters, digits,
// numeric keypad digits and function keys from their codes.
constexpr std::array<KeyName, 24> KEY_NAMES{{
    {K::BACKSPACE, "Backspace"},
    {K::ENTER, "Enter"},
    {K::ESCAPE, "Esc"},
    {K::SPACE, "Space"},
    {K::END, "End"},
    {K::HOME, "Home"},
    {K::LEFT, "Left"},
    {K::UP, "Up"},
    {K::RIGHT, "Right"},
    {K::DOWN, "Down"},
    {K::INSERT, "Insert"},
    {K::DELETE, "Delete"},
    {K::NUMPAD_MULTIPLY, "Num *"},
    {K::NUMPAD_ADD, "Num +"},
    {K::NUMPAD_ENTER, "Num Enter"},
    {K::NUMPAD_SUBTRACT, "Num -"},
    {K::NUMPAD_DIVIDE, "Num /"},
    {K::NUMPAD_DECIMAL, "Num ."},
    {K::EQUALS, "="},
    {K::COMMA, ","},
    {K::MINUS, "-"},
    {K::PERIOD, "."},
    {K::SLASH, "/"},
    {K::BACKSLASH, "\\"},
}};

// Expects a code without modifier bits. The runs of consecutive codes are tried first, by the
// offset from their first code: 67 is 65 + 2 and gives "C", 103 is 96 + 7 and gives "Num 7". The
// result is empty when neither a run nor KEY_NAMES has the code.
std::optional<std::string> plainKeyText(int key) {
  if (key >= K::LETTER_A && key < K::LETTER_A + 26)
    return std::string(1, static_cast<char>('A' + key - K::LETTER_A));
  if (key >= K::DIGIT_0 && key < K::DIGIT_0 + 10)
    return std::string(1, static_cast<char>('0' + key - K::DIGIT_0));
  if (key >= K::NUMPAD_0 && key < K::NUMPAD_0 + 10) return "Num " + std::to_string(key - K::NUMPAD_0);
  // Function keys count from one, hence the + 1: code 116 is 112 + 4 and gives "F5".
  if (key >= K::F1 && key < K::F1 + 12) return std::string(1, 'F').append(std::to_string(key - K::F1 + 1));
  for (const KeyName& name : KEY_NAMES) {
    if (name.code == key) return std::string(name.text);
  }
  return std::nullopt;
}

// The character a shifted digit or punctuation key types on a US keyboard ("+" for Shift
// and "="), or none.
std::optional<char> shiftedChar(int key) {
  // Letters leave early, so shortcutText spells out "Shift+A" for them.
  if (key >= K::LETTER_A && key < K::LETTER_A + 26) return std::nullopt;
  // Searches the keyboard map backwards: printable ASCII characters after the space are turned
  // into codes until one equals the key with the shift bit set.
  for (char c = '!'; c <= '~'; ++c) {
    if (UsKeyboard::codeOfChar(c) == K::shift(key)) return c;
  }
  return std::nullopt;
}

// An unknown id gives an empty view, which name and tooltip pass on as empty text.
std::string_view baseName(std::string_view actionId) {
  for (const Words& words : WORDS) {
    if (words.id == actionId) return words.name;
  }
  return {};
}

// "sinh⁻¹" → "inverse hyperbolic sine", "cos⁻¹" → "arccosine", "tanh" → "hyperbolic tangent".
std::string trigName(std::string_view base, std::string_view label) {
  // Sizes here count bytes, not characters: in UTF-8 this suffix is five bytes long.
  constexpr std::string_view INVERSE = "⁻¹";
  bool inverse = label.size() >= INVERSE.size() && label.substr(label.size() - INVERSE.size()) == INVERSE;
  if (inverse) label.remove_suffix(INVERSE.size());
  // Must come after the suffix is removed: "sinh⁻¹" has nine bytes, and only the remaining "sinh"
  // has the four that are tested for. Plain "sin" has three and is not hyperbolic.
  bool hyperbolic = label.size() == 4 && label.back() == 'h';
  if (hyperbolic) return std::string(inverse ? "inverse hyperbolic " : "hyperbolic ") + std::string(base);
  return inverse ? "arc" + std::string(base) : std::string(base);
}

}  // namespace

// The name from WORDS is the starting point; what the keypad shows replaces it only for the
// colour-scheme key, the trigonometric keys and the normal-format key.
std::string KeyActionWords::name(std::string_view actionId, std::string_view shownLabel,
                                 std::string_view shownColorScheme) {
  std::string_view base = baseName(actionId);
  // The key switches from the dark scheme to the light one and from any other to the dark.
  if (actionId == "showSettings" && !shownColorScheme.empty())
    return shownColorScheme == KeypadController::COLOR_SCHEME_DARK ? "switch to the light colour scheme"
                                                                   : "switch to the dark colour scheme";
  // Without a label there is no mode to follow, so the plain name stands.
  if (shownLabel.empty()) return std::string(base);
  if (actionId == "funSin" || actionId == "funCos" || actionId == "funTan") return trigName(base, shownLabel);
  // The two normal formats share one key, so the label decides which of the two names applies.
  if (actionId == "rdfNorm1" && shownLabel == "Nr2") return std::string(baseName("rdfNorm2"));
  return std::string(base);
}

// The ids are compared here and not read from the action table, so a key that gains a long press
// needs a line here before its tooltip can mention it.
std::string_view KeyActionWords::longPressWords(std::string_view actionId) {
  if (actionId == "moveCaretLeft") return "move the caret to the start";
  if (actionId == "moveCaretRight") return "move the caret to the end";
  if (actionId == "gotoHistoryPrev") return "first history item";
  if (actionId == "gotoHistoryNext") return "last history item";
  if (actionId == "rdfNorm1" || actionId == "rdfFix" || actionId == "rdfSci" || actionId == "rdfEng")
    return "choose the number of digits";
  return {};
}

std::string KeyActionWords::shortcutText(int code) {
  // The low eight bits hold the key and the modifiers start at 256: 443 (187 | 256) splits into
  // Ctrl and key 187 and gives "Ctrl+=".
  int key = code & 0xff;
  std::string prefix;
  if (code & K::CTRL_KEY) prefix += "Ctrl+";
  if (code & K::ALT_KEY) prefix += "Alt+";
  if (code & K::SHIFT_KEY) {
    // The typed character stands for Shift and the key together, so 1211 (187 | 1024) gives "+".
    // Ctrl and Alt are already in the prefix and stay in front of it.
    if (auto c = shiftedChar(key)) return prefix + *c;
    prefix += "Shift+";
  }
  // A key without a text is still shown, by its number: code 186 gives "key 186".
  return prefix + plainKeyText(key).value_or(std::string("key ").append(std::to_string(key)));
}

namespace {

using ShortcutTexts = std::map<std::string_view, std::vector<std::string>, std::less<>>;

// Every action's shortcut texts in one pass over the table, made on first use: a key's tooltip
// asks for them whenever its label changes, and a key table asks for every key at once. An
// action's texts keep the table's order.
const ShortcutTexts& shortcutTextsByAction() {
  // The map's keys are views of the ids in the tables, so that text has to live as long as this
  // static map.
  static const ShortcutTexts byAction = [] {
    ShortcutTexts texts;
    for (const Shortcut& shortcut : KeyActionTable::shortcuts()) {
      // A shortcut that names an action is listed for that action alone; COMMAND_KEYS is not
      // consulted for it.
      if (!shortcut.actionId.empty()) {
        texts[shortcut.actionId].push_back(KeyActionWords::shortcutText(shortcut.code));
        continue;
      }
      // The shortcut of a command belongs to each key listed for it, once.
      for (auto key = COMMAND_KEYS.begin(); key != COMMAND_KEYS.end(); ++key) {
        // The search covers just the rows before the current one. When it ends at the current row,
        // no earlier row had the same command and id, so a repeated row adds no second text.
        auto sameKey = [&](const CommandKey& other) {
          return other.command == shortcut.command && other.id == key->id;
        };
        if (sameKey(*key) && std::find_if(COMMAND_KEYS.begin(), key, sameKey) == key)
          texts[key->id].push_back(KeyActionWords::shortcutText(shortcut.code));
      }
    }
    return texts;
  }();
  return byAction;
}

}  // namespace

// Hands out a copy, so callers may change it without touching the shared map. An action without
// shortcuts gives an empty list.
std::vector<std::string> KeyActionWords::shortcutTexts(std::string_view actionId) {
  const ShortcutTexts& byAction = shortcutTextsByAction();
  auto found = byAction.find(actionId);
  return found == byAction.end() ? std::vector<std::string>{} : found->second;
}

std::string KeyActionWords::tooltip(std::string_view actionId, std::string_view shownLabel,
                                    std::string_view shownColorScheme) {
  std::string text = name(actionId, shownLabel, shownColorScheme);
  // Stops here for an unknown id, so no tooltip consists of a shortcut line alone.
  if (text.empty()) return text;
  // Only an ASCII small letter is raised; a name that already starts with a capital stays as it
  // is.
  if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  std::string_view hold = longPressWords(actionId);
  if (!hold.empty()) text += "\nHold: " + std::string(hold);
  std::vector<std::string> keys = shortcutTexts(actionId);
  // The first text brings the line break and heading, the later ones a comma, so a key without
  // shortcuts gets no "Keys" line.
  for (std::size_t i = 0; i < keys.size(); ++i) text += (i == 0 ? "\nKeys: " : ", ") + keys[i];
  return text;
}

}  // namespace abacor
