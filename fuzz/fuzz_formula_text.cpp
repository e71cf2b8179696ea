// Bytes as formula text, read and pasted into a fresh formula of one app core.
//
// Checks: nothing crashes and no exception but the reader's own escapes; a refusal names a
// column within the text; what the reader reads, pasted at the caret, keeps the invariants
// of the models, and the editor's text of it reads back as the very same tokens.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/math/FormulaTextReader.h"
#include "calculator/support/KeypadDriver.h"
#include "calculator/support/SessionTokens.h"
#include "math/expression/MathParser.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace abacor;
  static KeypadDriver app;
  static const FormulaTextReader reader(*app.session().appController().mathParser()->mathFun());
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<const MathToken*> tokens;
  try {
    tokens = reader.read(text);
  } catch (const FormulaTextError& e) {
    fuzzCheck(e.column() >= 1 && e.column() <= size + 1, "a refusal names a column outside the text",
              e.what());
    return 0;
  }
  try {
    CalculatorSession& session = app.session();
    session.keypadController().clearAC();
    session.keypadController().inputTokens(tokens);
    session.settle();
    const std::string broken = app.brokenInvariant();
    fuzzCheck(broken.empty(), "an invariant of the models broke", broken);
    const std::string shown = FormulaTokenCellText::formulaText(app.model().tokens());
    std::vector<const MathToken*> again;
    try {
      again = reader.read(shown);
    } catch (const FormulaTextError& e) {
      fuzzFail("the editor's text of a reading is refused", shown + ": " + e.what());
    }
    fuzzCheck(again == tokens, "the editor's text reads back as other tokens",
              shown + ": " + describeTokens(tokens) + " → " + describeTokens(again));
  } catch (const std::exception& e) {
    fuzzFail("an exception escaped the paste", std::string(typeid(e).name()) + ": " + e.what());
  }
  return 0;
}
