#pragma once

#include <string>
#include <vector>

#include "calculator/data/session/SessionRecord.h"

namespace abacor {

class MathParser;
class MathTokenCache;
class Model;
class ViewModel;

// Between the session record and the models of a started calculator (the parser set).
//
//   capture: memory, answer and the user variables with their kind, the last
//            SessionRecord::MAX_HISTORY_ITEMS history items (tokens by identity, the result's
//            value or error fields), angle unit, display format, the digit counts of
//            NORMAL_1, FIXED, SCIENTIFIC and ENGINEERING, insert mode.
//   restore: the same back into the models. History items are appended after the items the
//            model has, the history position goes to the end (the editable formula stays
//            shown) and the result display shows the last item's result. Tokens come from the
//            cache; a history item with a token the engine does not know (an unknown kind,
//            function, operator or constant) is dropped and named in the returned lines, the
//            rest load. Unknown mode names keep the current mode.
class SessionConverter {
 public:
  SessionConverter(Model& model, ViewModel& viewModel, MathTokenCache& tokens);

  SessionRecord capture() const;
  // The lines for the log: what did not come back.
  std::vector<std::string> restore(const SessionRecord& record);

 private:
  Model& model_;
  ViewModel& viewModel_;
  MathTokenCache& tokens_;

  void restoreValues(const SessionRecord& record, std::vector<std::string>& problems);
  void restoreModes(const SessionRecord& record, std::vector<std::string>& problems);
  void restoreHistory(const SessionRecord& record, std::vector<std::string>& problems);
};

}  // namespace abacor
