#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "calculator/keypad/KeyAction.h"

namespace abacor {

// The keypad as data: its 86 actions, its hardware shortcuts, the two grid layouts and the
// style names of its keys. The on-screen keypad, the command line and the tests read the
// same tables.
//
//   find("opAdd") → label "+", INPUT_TOKEN OPERATOR "+"
//   shortcut for KeyCode::shift(KeyCode::EQUALS) → "opAdd"; KeyCode::EQUALS → "assign";
//   KeyCode::ctrl(KeyCode::EQUALS) → "equals"
//   gridPlace("opAdd") → M 3,4
class KeyActionTable {
 public:
  static constexpr int FUN_ROWS = 6;
  static constexpr int FUN_COLUMNS = 6;
  static constexpr int MAIN_ROWS = 4;
  static constexpr int MAIN_COLUMNS = 5;

  using FunLayout = std::array<std::array<std::string_view, FUN_COLUMNS>, FUN_ROWS>;
  using MainLayout = std::array<std::array<std::string_view, MAIN_COLUMNS>, MAIN_ROWS>;

  static constexpr const char* CHILD_STYLE_NAME_KEYPAD_BUTTON_FUN_GRID = "abacor-keypad-button-fun-grid";
  static constexpr const char* CHILD_STYLE_NAME_KEYPAD_BUTTON_FUN_ROW = "abacor-keypad-button-fun-row";
  static constexpr const char* CHILD_STYLE_NAME_KEYPAD_BUTTON_MAIN_GRID = "abacor-keypad-button-main-grid";
  static constexpr const char* CHILD_STYLE_NAME_KEYPAD_BUTTON_MAIN_ROW = "abacor-keypad-button-main-row";
  static constexpr const char* CHILD_STYLE_NAME_KEYPAD_DEL_BUTTON = "abacor-keypad-del-button";
  static constexpr const char* CHILD_STYLE_NAME_KEYPAD_MAIN_BUTTON = "abacor-keypad-main-button";
  static constexpr const char* CHILD_STYLE_NAME_KEYPAD_FUN_BUTTON = "abacor-keypad-fun-button";
  static constexpr const char* CHILD_STYLE_NAME_KEYPAD_RADIO = "abacor-keypad-radio";
  static constexpr const char* CHILD_STYLE_NAME_KEYPAD_SMALLER_FONT_BUTTON =
      "abacor-keypad-smaller-font-button";
  static constexpr const char* CHILD_STYLE_NAME_KEYPAD_SMALLEST_FONT_BUTTON =
      "abacor-keypad-smallest-font-button";

  // The user variables that have keys ("var" + name, Shift + the letter).
  static constexpr std::array<std::string_view, 8> VAR_NAMES{"A", "B", "C", "D", "E", "F", "X", "Y"};

  // Every action, in table order; 86 of them.
  static std::span<const KeyAction> actions();
  // The action with that id, or nullptr.
  static const KeyAction* find(std::string_view id);
  // Every shortcut; no two share a code.
  static std::span<const Shortcut> shortcuts();

  static const FunLayout& funLayout();
  static const MainLayout& mainLayout();
  // Where the action's key sits; grid 0 when it has none.
  static GridPlace gridPlace(std::string_view id);

  // Long press is enabled on the format keys but "Nr2" (it opens the digit-count pop-up), and
  // on the keys whose row has a long-press command ("◀", "▶", "▲", "▼").
  static bool hasLongPress(const KeyAction& action);
  // The style names of a key: del, main or fun button, and "abacor-keypad-radio" in
  // addition for the format keys.
  static std::vector<std::string_view> buttonStyleNames(const KeyAction& action);
};

}  // namespace abacor
