#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "calculator/controllers/AppController.h"
#include "calculator/controllers/KeypadController.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/keypad/KeypadState.h"
#include "calculator/math/Formula.h"
#include "calculator/math/LiveSyntaxChecker.h"
#include "calculator/math/tokens/FormulaTokenList.h"
#include "calculator/math/tokens/PooledFormulaTokenFactory.h"
#include "calculator/session/CalculatorSession.h"
#include "io/MemoryStorageService.h"
#include "math/expression/MathParser.h"
#include "math/expression/tokens/MathToken.h"
#include "math/expression/tokens/PooledMathTokenFactory.h"

namespace abacor {

// One app core without views, started on storage in memory, driven through its keypad:
// the fixture of the key-mashing soak test and of fuzz_formula.
//
// brokenInvariant() names the first rule of the models that the state breaks, or gives "":
//   - no evaluation so far ended in a failure escaping the engine (equals shows those as an
//     error of the formula, so only this count tells them apart);
//   - the caret lies within 0 … maxCaretIndex, and maxCaretIndex is the number of tokens;
//   - every function-paren token is followed by its "(", and the caret never stands
//     between the two;
//   - historyIndex lies within 0 … maxHistoryIndex, maxHistoryIndex is the number of
//     history items, and the shown formula is history item historyIndex below the maximum,
//     the editable formula at it;
//   - every formula token belongs to exactly one formula, and every token the pooled
//     factory made is in a formula or back in its pool;
//   - once the delayed work has run, the shown formula's display flags are those a fresh
//     pass over the whole formula gives (the app updates them edit by edit).
class KeypadDriver {
 public:
  KeypadDriver() : session_(std::make_shared<MemoryStorageService>()), started_(session_.start()) {}

  bool started() const { return started_; }
  CalculatorSession& session() { return session_; }
  KeypadState& keypad() { return session_.keypad(); }
  Model& model() { return session_.model(); }
  ViewModel& viewModel() { return session_.viewModel(); }

  // Tokens the pooled math token factory of the parser has made new so far.
  std::uint64_t mathTokensCreated() {
    auto* factory =
        dynamic_cast<PooledMathTokenFactory*>(session_.appController().mathParser()->tokenFactory());
    return factory ? factory->createdCount() : 0;
  }
  std::size_t formulaTokensCreated() {
    return session_.appController().formulaTokenFactory()->createdCount();
  }

  std::string brokenInvariant() {
    if (const std::uint64_t failures = session_.keypadController().engineFailures())
      return std::to_string(failures) +
             " evaluations failed inside the engine; shown: " + session_.snapshot().formula;
    const Model& m = model();
    const ViewModel& vm = viewModel();
    const std::int32_t n = m.numTokens();
    if (vm.maxCaretIndex() != n)
      return "maxCaretIndex " + std::to_string(vm.maxCaretIndex()) + " for " + std::to_string(n) + " tokens";
    if (vm.caretIndex() < 0 || vm.caretIndex() > vm.maxCaretIndex())
      return "caret " + std::to_string(vm.caretIndex()) + " outside 0 … " +
             std::to_string(vm.maxCaretIndex());
    for (std::int32_t i = 0; i < n; ++i) {
      if (m.getTokenAt(i).token()->type() != MathToken::FUN_PAREN) continue;
      if (i + 1 >= n || m.getTokenAt(i + 1).token()->type() != MathToken::LEFT_PAREN)
        return "function-paren token at " + std::to_string(i) + " without its parenthesis";
      if (vm.caretIndex() == i + 1)
        return "caret between a function and its parenthesis at " + std::to_string(i);
    }
    const std::int32_t items = m.numHistoryItems();
    if (vm.maxHistoryIndex() != items)
      return "maxHistoryIndex " + std::to_string(vm.maxHistoryIndex()) + " for " + std::to_string(items) +
             " items";
    if (vm.historyIndex() < 0 || vm.historyIndex() > vm.maxHistoryIndex())
      return "historyIndex " + std::to_string(vm.historyIndex()) + " outside 0 … " +
             std::to_string(vm.maxHistoryIndex());
    if (vm.historyIndex() < items) {
      if (&m.formula() != &m.getHistoryItemAt(vm.historyIndex()))
        return "history item " + std::to_string(vm.historyIndex()) + " is not the shown formula";
    } else if (!m.isEditableFormulaShown()) {
      return "the editable formula is not shown at the end of the history";
    }
    if (std::string problem = ownershipProblem(); !problem.empty()) return problem;
    return flagsProblem();
  }

 private:
  CalculatorSession session_;
  bool started_;

  std::string flagsProblem() {
    FormulaTokenList* tokens = model().formula().tokens();
    if (tokens == nullptr || session_.appController().isBracketMatchingPending()) return "";
    std::vector<std::uint32_t> shown;
    for (const auto& token : *tokens) shown.push_back(token->flags());
    LiveSyntaxChecker fresh(session_.appController().mathParser());
    fresh.updateFlags(*tokens);
    fresh.matchBrackets(*tokens, viewModel().isEditable() ? viewModel().caretIndex() : -1);
    for (std::size_t i = 0; i < tokens->size(); ++i)
      if (tokens->at(i).flags() != shown[i])
        return "token " + std::to_string(i) + " shows flags " + std::to_string(shown[i]) + " instead of " +
               std::to_string(tokens->at(i).flags()) + " in " + session_.snapshot().formula;
    return "";
  }

  std::string ownershipProblem() {
    const Model& m = model();
    std::unordered_set<const FormulaToken*> owned;
    auto collect = [&owned](const Formula& formula) -> bool {
      if (formula.tokens() == nullptr) return true;
      for (const auto& token : *formula.tokens())
        if (!owned.insert(token.get()).second) return false;
      return true;
    };
    if (!collect(m.editableFormula())) return "a formula token is held twice (editable formula)";
    for (std::int32_t k = 0; k < m.numHistoryItems(); ++k)
      if (!collect(m.getHistoryItemAt(k))) return "a formula token is held twice (history item)";
    const PooledFormulaTokenFactory& factory = *session_.appController().formulaTokenFactory();
    if (owned.size() + factory.poolSize() != factory.createdCount())
      return std::to_string(factory.createdCount()) + " formula tokens made, " +
             std::to_string(owned.size()) + " in formulas, " + std::to_string(factory.poolSize()) + " pooled";
    return "";
  }
};

}  // namespace abacor
