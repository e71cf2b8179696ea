#include "wasm/WebJson.h"

#include "calculator/data/constants/DisplayState.h"
#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/display/FormulaTokenLook.h"
#include "calculator/display/ResultDisplayText.h"
#include "calculator/keypad/KeyActionTable.h"
#include "calculator/keypad/KeyActionWords.h"
#include "calculator/math/tokens/FormulaToken.h"
#include "calculator/math/tokens/FormulaTokenList.h"
#include "calculator/session/CalculatorSession.h"
#include "io/EmbeddedResources.h"

namespace abacor {

namespace {

using Json = nlohmann::ordered_json;

const char* kindName(KeyKind kind) {
  switch (kind) {
    case KeyKind::TOGGLE:
      return "TOGGLE";
    case KeyKind::FORMAT:
      return "FORMAT";
    case KeyKind::PUSH:
      break;
  }
  return "PUSH";
}

Json actionRow(const KeyAction& action) {
  Json row;
  row["id"] = action.id;
  row["label"] = action.label;
  row["kind"] = kindName(action.kind);
  row["longPress"] = KeyActionTable::hasLongPress(action);
  row["longPressWords"] = KeyActionWords::longPressWords(action.id);
  Json styles = Json::array();
  for (std::string_view name : KeyActionTable::buttonStyleNames(action)) styles.push_back(name);
  row["styleNames"] = styles;
  const GridPlace place = KeyActionTable::gridPlace(action.id);
  row["grid"] = place.grid == 0 ? Json(nullptr) : Json(std::string(1, place.grid));
  row["row"] = place.row;
  row["column"] = place.column;
  row["name"] = KeyActionWords::name(action.id);
  row["tooltip"] = KeyActionWords::tooltip(action.id);
  row["shortcuts"] = KeyActionWords::shortcutTexts(action.id);
  return row;
}

template <class Layout>
Json layoutRows(const Layout& layout) {
  Json rows = Json::array();
  for (const auto& row : layout) {
    Json ids = Json::array();
    for (std::string_view id : row) ids.push_back(id);
    rows.push_back(ids);
  }
  return rows;
}

Json cellOf(const FormulaToken& token) {
  const FormulaTokenCellText cell = FormulaTokenCellText::of(&token);
  Json j;
  j["text"] = cell.text;
  j["style"] = cell.styleName ? Json(cell.styleName) : Json(nullptr);
  // The theme's look of the style, as the desktop's cells take it: a colour scheme key, a face.
  const FormulaTokenLook look = FormulaTokenLook::of(cell.styleName ? cell.styleName : "");
  j["color"] = look.colorKey;
  j["face"] = FormulaTokenLook::faceName(look.face);
  j["unaryMinus"] = token.hasFlag(FormulaToken::UNARY_MINUS);
  j["funJuxtaParen"] = token.hasFlag(FormulaToken::FUN_JUXTA_PAREN);
  j["matchingBracket"] = token.hasFlag(FormulaToken::MATCHING_BRACKET);
  j["mismatchedBracket"] = token.hasFlag(FormulaToken::MISMATCHED_BRACKET);
  return j;
}

Json keyStates(CalculatorSession& session) {
  Json keys = Json::object();
  KeypadState& keypad = session.keypad();
  for (const KeyAction& action : KeyActionTable::actions()) {
    Json key;
    key["label"] = keypad.label(action.id);
    key["enabled"] = keypad.isEnabled(action.id);
    key["selected"] = keypad.isSelected(action.id);
    keys[std::string(action.id)] = key;
  }
  return keys;
}

}  // namespace

nlohmann::ordered_json WebJson::keyTable() {
  Json table;
  Json actions = Json::array();
  for (const KeyAction& action : KeyActionTable::actions()) actions.push_back(actionRow(action));
  table["actions"] = actions;
  table["funLayout"] = layoutRows(KeyActionTable::funLayout());
  table["mainLayout"] = layoutRows(KeyActionTable::mainLayout());
  table["rowStyleNames"] = {{"funGrid", KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_FUN_GRID},
                            {"funRow", KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_FUN_ROW},
                            {"mainGrid", KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_MAIN_GRID},
                            {"mainRow", KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_MAIN_ROW}};
  return table;
}

nlohmann::ordered_json WebJson::snapshot(CalculatorSession& session) {
  Json j = session.snapshot().toJSON();
  j["maxCaret"] = session.viewModel().maxCaretIndex();
  j["caretShown"] = session.viewModel().displayState() == &DisplayState::INPUT;
  Json cells = Json::array();
  const FormulaTokenList& tokens = session.model().tokens();
  for (std::size_t i = 0; i < tokens.size(); ++i) cells.push_back(cellOf(tokens.at(i)));
  j["cells"] = cells;
  if (session.isStarted()) {
    j["keys"] = keyStates(session);
    const char* trigStyle = session.keypad().trigSizeStyleName();
    j["trigSizeStyle"] = trigStyle ? Json(trigStyle) : Json(nullptr);
    j["receivesKeys"] = session.keypad().receivesKeys();
  } else {
    j["keys"] = Json::object();
    j["trigSizeStyle"] = nullptr;
    j["receivesKeys"] = false;
  }
  return j;
}

nlohmann::ordered_json WebJson::splitResult(std::string_view formatted) {
  const ResultDisplayText text = ResultDisplayText::split(formatted);
  return {{"digits", text.digits}, {"exponent", text.exponent ? Json(*text.exponent) : Json(nullptr)}};
}

nlohmann::json WebJson::resourceNames() {
  return EmbeddedResources::names();
}

}  // namespace abacor
