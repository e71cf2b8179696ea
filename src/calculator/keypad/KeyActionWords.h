#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace abacor {

// The keypad's actions in words, for tooltips and accessible names (and for anything else
// that shows what a key does, such as the command line): a spoken name per action, what a
// long press does, and the hardware shortcuts as a user types them.
//
//   name("funSin") → "sine"; name("funSin", "sinh⁻¹") → "inverse hyperbolic sine"
//   name("opReciprocal") → "reciprocal"; name("memStore") → "store in memory"
//   shortcutTexts("equals") → {"Ctrl+=", "Enter", "Num Enter"}
//   shortcutTexts("opAdd") → {"+", "Num +"}   (Shift+"=" is written as the "+" it types)
//   tooltip("moveCaretLeft", "◀") → "Move the caret left\nHold: move the caret to the start\nKeys: Left,
//   Home"
//   name("showSettings", "…", "solarized-dark") → "switch to the light colour scheme" (the key
//   names the scheme it switches to, from the one shown; without one: "switch the colour scheme")
class KeyActionWords {
 public:
  // The action's name in words; for the trigonometric keys and the normal-format key the
  // words follow the label the key shows now, for the colour-scheme key the scheme shown. An
  // unknown id gives "".
  static std::string name(std::string_view actionId, std::string_view shownLabel = {},
                          std::string_view shownColorScheme = {});
  // What a long press does, in words, or "" for a key without one.
  static std::string_view longPressWords(std::string_view actionId);
  // The texts of every shortcut that runs the action (and, for keys with a long press or a
  // mode, the shortcuts of the same command), in table order.
  static std::vector<std::string> shortcutTexts(std::string_view actionId);
  // One shortcut code as typed: modifiers "Ctrl+", "Alt+", "Shift+", then the key.
  static std::string shortcutText(int code);
  // The name with a capital letter, the long press and the keys, one per line.
  static std::string tooltip(std::string_view actionId, std::string_view shownLabel = {},
                             std::string_view shownColorScheme = {});
};

}  // namespace abacor
