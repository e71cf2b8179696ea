/*
 * Checks the wording that describes keypad actions to the user: a name in words, the texts of the
 * shortcuts, and the tooltip built from both. The wording depends on the action id, and for some
 * keys also on the label the key shows at the moment or on the current colour scheme. The first
 * test walks the action table itself, so a newly added action without a name of its own fails
 * here; the others pin down chosen examples.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calculator/keypad/KeyActionTable.h"
#include "calculator/keypad/KeyActionWords.h"
#include "calculator/keypad/KeyCode.h"

namespace abacor {
namespace {

using Texts = std::vector<std::string>;

TEST(KeyActionWords, EveryActionHasItsOwnWordsAndEveryKeyATooltip) {
  std::set<std::string> names;
  for (const KeyAction& action : KeyActionTable::actions()) {
    std::string name = KeyActionWords::name(action.id);
    EXPECT_FALSE(name.empty()) << action.id;
    // insert reports false for a name that is already in the set, which is how a duplicate shows
    // up.
    EXPECT_TRUE(names.insert(name).second) << "two actions called " << name;
  }
  // An id that is not in the table gives empty text instead of failing.
  EXPECT_EQ(KeyActionWords::name("noSuchAction"), "");
  EXPECT_EQ(KeyActionWords::tooltip("noSuchAction"), "");
  // Every shortcut code of a key shows up in that key's tooltip.
  for (const auto& row : KeyActionTable::funLayout()) {
    for (std::string_view id : row) {
      // A key without shortcuts passes through this loop with nothing to check.
      for (const std::string& keys : KeyActionWords::shortcutTexts(id))
        EXPECT_NE(KeyActionWords::tooltip(id).find(keys), std::string::npos) << id << " " << keys;
    }
  }
}

TEST(KeyActionWords, NamesInWords) {
  struct Case {
    std::string_view id;
    std::string_view label;
    std::string_view words;
    // Rows that leave this out pass an empty scheme, for which the scheme key gets its neutral
    // wording.
    std::string_view scheme = {};
  };
  const Case cases[] = {
      {"funSin", "sin", "sine"},
      {"funSin", "sin⁻¹", "arcsine"},
      {"funCos", "cosh", "hyperbolic cosine"},
      {"funTan", "tanh⁻¹", "inverse hyperbolic tangent"},
      {"opReciprocal", "x⁻¹", "reciprocal"},
      {"memStore", "MS", "store in memory"},
      {"rdfNorm1", "Nr1", "normal format 1"},
      {"rdfNorm1", "Nr2", "normal format 2"},
      // The colour-scheme key names the scheme it switches to (any but the dark one: to dark).
      {"showSettings", "…", "switch the colour scheme"},
      {"showSettings", "…", "switch to the light colour scheme", "solarized-dark"},
      {"showSettings", "…", "switch to the dark colour scheme", "solarized-light"},
      {"showSettings", "…", "switch to the dark colour scheme", "sepia"},
      {"funSin", "sin", "sine", "solarized-dark"},
  };
  // The scheme matters to the scheme key alone here: "funSin" stays "sine" under "solarized-dark".
  for (const Case& c : cases)
    EXPECT_EQ(KeyActionWords::name(c.id, c.label, c.scheme), c.words) << c.id << " " << c.label;
  // The tooltip starts with a capital letter although the name itself does not.
  EXPECT_EQ(KeyActionWords::tooltip("showSettings", "…", "solarized-light"),
            "Switch to the dark colour scheme\nKeys: F12");
}

// The vectors are compared element by element, so the order counts: "Enter" before "Num Enter".
// Keys that trigger the long press are listed too, such as Home for moveCaretLeft, and aumCycle
// lists the three keys that each pick one angle unit.
TEST(KeyActionWords, ShortcutsAsTheUserTypesThem) {
  struct Case {
    std::string_view id;
    Texts keys;
  };
  const Case cases[] = {
      {"equals", {"Ctrl+=", "Enter", "Num Enter"}},
      {"opAdd", {"+", "Num +"}},
      {"opMultiply", {"*", "Num *"}},
      {"opModulo", {"Alt+%"}},
      {"funRandom3", {"Alt+Shift+R"}},
      {"varA", {"Shift+A"}},
      {"digit7", {"7", "Num 7"}},
      {"radixPoint", {".", "Num ."}},
      {"assign", {"="}},
      {"clearAC", {"Esc"}},
      {"toggleInsertMode", {"Insert"}},
      {"moveCaretLeft", {"Left", "Home"}},
      {"gotoHistoryNext", {"Down", "Ctrl+End"}},
      {"rdfNorm1", {"F5"}},
      {"aumCycle", {"F1", "F2", "F3"}},
      {"opUnaryMinus", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyActionWords::shortcutTexts(c.id), c.keys) << c.id;
}

// The lines come in a fixed order: name, "Hold:" and "Keys:". A line with nothing to say is left
// out, so "opUnaryMinus", which has neither a long press nor a shortcut, gets its name alone.
TEST(KeyActionWords, TooltipNamesTheActionTheLongPressAndTheKeys) {
  EXPECT_EQ(KeyActionWords::tooltip("moveCaretLeft", "◀"),
            "Move the caret left\nHold: move the caret to the start\nKeys: Left, Home");
  EXPECT_EQ(KeyActionWords::tooltip("funSin", "sinh"), "Hyperbolic sine\nKeys: S");
  EXPECT_EQ(KeyActionWords::tooltip("rdfFix", "Fix"),
            "Fixed format\nHold: choose the number of digits\nKeys: F6");
  EXPECT_EQ(KeyActionWords::tooltip("opUnaryMinus"), "Negative");
}

}  // namespace
}  // namespace abacor
