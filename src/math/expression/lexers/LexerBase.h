#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "math/expression/IMathLexer.h"
#include "math/expression/lexers/MathLexerErrorItem.h"
#include "math/expression/tokens/MathTokenFactory.h"

namespace abacor {

class IMathTokenProvider;

// What every lexer shares: the environment, the settings, the run state with its error, the
// bracket check of the whole source and the queue of closing brackets that lenient checking
// adds at the end.
//
// Bracket check: "(" "[" "{" open, ")" "]" "}" must close the innermost open bracket, and ","
// needs an open bracket:
//   ( ]        "Mismatched right square bracket." at 1
//   1 , 2      "Unexpected comma." at 1
//   ( ( 2      strict: "Mismatched left parenthesis." at 0 (the outermost open bracket);
//              lenient: two ")" tokens indexed 3 are queued for the end of the run.
// Tokens queued or held back are handed back to the factory when a run is abandoned.
class LexerBase : public IMathLexer {
 public:
  static constexpr int LENIENT_BRACKET_CHECKING = 1;
  static constexpr int NUMBER_ALLOW_LEADING_EXP = 2;
  static constexpr int NUMBER_ALLOW_SOLO_RADIX = 4;

  explicit LexerBase(MathOperatorBase* mathOperator = nullptr, IMathTokenFactory* tokenFactory = nullptr,
                     int options = 0);
  ~LexerBase() override;
  LexerBase(const LexerBase&) = delete;
  LexerBase& operator=(const LexerBase&) = delete;

  MathContext* mathContext() const override { return mathContext_; }
  void setMathContext(MathContext* mathContext) override { mathContext_ = mathContext; }
  MathFunBase* mathFun() const override { return mathFun_; }
  void setMathFun(MathFunBase* mathFun) override { mathFun_ = mathFun; }
  MathOperatorBase* mathOperator() const override { return mathOperator_; }
  void setMathOperator(MathOperatorBase* mathOperator) override { mathOperator_ = mathOperator; }
  IMathTokenFactory* tokenFactory() const override { return tokenFactory_; }
  void setTokenFactory(IMathTokenFactory* tokenFactory) override;
  void setEnvironment(MathContext* mathContext, MathFunBase* mathFun, MathOperatorBase* mathOperator,
                      IMathTokenFactory* tokenFactory) override;

  const ExpressionSource& source() const override { return source_; }
  // Starts a run; anything but a token provider is an argument error
  // "The argument (2+3) is not an IMathTokenProvider.".
  void setSource(const ExpressionSource& source) override;

  int index() const override { return index_; }
  int length() const override { return length_; }
  const std::optional<std::string>& errorMessage() const override { return errorMessage_; }
  // The error as a record, or none.
  std::optional<MathLexerErrorItem> errorItem() const;
  // With an error set: clears it and moves one token on.
  void stepOverError();

  bool lenientBracketChecking() const override { return lenientBracketChecking_; }
  void setLenientBracketChecking(bool lenient) override { lenientBracketChecking_ = lenient; }
  bool numberAllowLeadingExp() const { return numberAllowLeadingExp_; }
  void setNumberAllowLeadingExp(bool allow) { numberAllowLeadingExp_ = allow; }
  bool numberAllowSoloRadix() const { return numberAllowSoloRadix_; }
  void setNumberAllowSoloRadix(bool allow) { numberAllowSoloRadix_ = allow; }

  bool checkBrackets() override;

 protected:
  // Called when a run starts, after the shared state is reset.
  virtual void startRun() {}
  // Records the error at the current position and drops the end queue.
  void setError(std::string_view message);
  // Records the error at a position.
  void setErrorAt(std::string_view message, int index);
  // The next closing bracket of the end queue, or null.
  MathTokenPtr nextQueuedToken();
  void dispose(MathTokenPtr token);

  const IMathTokenProvider* provider() const { return provider_; }
  IMathTokenFactory& factory() const { return *tokenFactory_; }

  int index_ = 0;
  int length_ = 0;

 private:
  void clearEndQueue();

  MathContext* mathContext_ = nullptr;
  MathFunBase* mathFun_ = nullptr;
  MathOperatorBase* mathOperator_;
  MathTokenFactory ownFactory_;
  IMathTokenFactory* tokenFactory_;
  ExpressionSource source_;
  IMathTokenProvider* provider_ = nullptr;
  std::optional<std::string> errorMessage_;
  bool lenientBracketChecking_;
  bool numberAllowLeadingExp_;
  bool numberAllowSoloRadix_;
  // Open brackets: position and the kind that closes it.
  std::vector<std::pair<int, int>> bracketStack_;
  std::vector<MathTokenPtr> endQueue_;
  std::size_t endQueueHead_ = 0;
};

}  // namespace abacor
