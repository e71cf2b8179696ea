#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "math/expression/MathExpression.h"
#include "math/expression/supportClasses/OpInfo.h"
#include "math/expression/tokens/MathTokenFactory.h"

namespace abacor {

class FunInfo;
class IMathLexer;
class MathContext;
class MathFunBase;
class MathOperatorBase;
class OpAssignToken;
class OperatorToken;

// Reads the lexer's tokens into a postfix form by operator precedence and evaluates that form
// on a value stack against the variables and constants of the math context and the functions
// of the function registry. Every outcome, value or error, comes back as a MathExpression;
// only internal inconsistencies (a token or symbol the registries do not know) are raised, as
// MathParserError. Whatever else fails in the lexer is raised unchanged.
//
// Postfix form, for 2 + sin 30 · x: 2 ( 30 x · sin + — "(" being the list-start marker that
// goes before the operands of each function.
//
// The optional value hook sees every value that enters or leaves an operation: numbers and
// constants while parsing, variables as they are read, every operator or function result,
// and every value an assignment stores (not the final value again). Its ArithmeticError or
// RangeError is a syntax error while parsing and a math error while evaluating.
//
// The parser owns every token the lexer gives it: each ends in the postfix form or goes back
// to the factory, on every path. With a pooled factory and a reused record, a warm parser
// allocates nothing per evaluation.
class MathParser {
 public:
  using ValueTransform = std::function<MathValue(const MathValue&)>;
  static constexpr int PHASE_PARSE = 1;
  static constexpr int PHASE_EVALUATE = 2;

  MathParser(MathContext* mathContext, MathFunBase* mathFun, MathOperatorBase* mathOperator,
             IMathLexer* lexer, ValueTransform valueTransform = {},
             IMathTokenFactory* tokenFactory = nullptr);
  MathParser(const MathParser&) = delete;
  MathParser& operator=(const MathParser&) = delete;

  MathContext* mathContext() const { return mathContext_; }
  void setMathContext(MathContext* mathContext) { mathContext_ = mathContext; }
  MathFunBase* mathFun() const { return mathFun_; }
  void setMathFun(MathFunBase* mathFun) { mathFun_ = mathFun; }
  MathOperatorBase* mathOperator() const { return mathOperator_; }
  void setMathOperator(MathOperatorBase* mathOperator) { mathOperator_ = mathOperator; }
  IMathLexer* lexer() const { return lexer_; }
  void setLexer(IMathLexer* lexer) { lexer_ = lexer; }
  const ValueTransform& valueTransform() const { return valueTransform_; }
  void setValueTransform(ValueTransform valueTransform) { valueTransform_ = std::move(valueTransform); }
  // The factory in use: the one given, else a plain one of the parser's own.
  IMathTokenFactory* tokenFactory() const { return tokenFactory_; }
  void setTokenFactory(IMathTokenFactory* tokenFactory) {
    tokenFactory_ = tokenFactory ? tokenFactory : &ownFactory_;
  }
  int phase() const { return phase_; }

  // Resets the record (or a new one) to the source and this parser and parses; the record
  // holds the postfix form on success, the error otherwise.
  MathExpression parse(const ExpressionSource& source);
  MathExpression& parse(const ExpressionSource& source, MathExpression& record);
  // As parse, then evaluates when parsing succeeded; unless keepRPN, releases the postfix form.
  MathExpression eval(const ExpressionSource& source, bool keepRPN = false);
  MathExpression& eval(const ExpressionSource& source, bool keepRPN, MathExpression& record);

  // Engine-internal: evaluates the record's postfix form into its value or error.
  void evaluate(MathExpression& record);

 private:
  struct StackedToken {
    MathTokenPtr token;
    const OpInfo* info;  // null for a "("
  };
  // The state of one parse, so that every token can be handed back when it fails.
  struct ParseRun;

  bool parseInto(MathExpression& record);
  void readTokens(ParseRun& run);
  void handleToken(ParseRun& run);
  void handleOperator(ParseRun& run);
  void takeAssignmentTarget(ParseRun& run, OpAssignToken& token, const OpInfo& info);
  void popToOutput(ParseRun& run);
  void abandonParse(ParseRun& run);

  void evaluateToken(const MathToken& token);
  void evaluateJuxtaposed(const OperatorToken& token, const FunInfo& fun);
  void evaluateWithParens(const OperatorToken& token, const FunInfo& fun);
  void evaluateOperator(const OperatorToken& token, const FunInfo& fun);
  void evaluateAssignment(const OpAssignToken& token, const FunInfo& fun);
  const FunInfo& funInfoOf(const MathToken& token) const;
  MathValue finalValue() const;

  MathValue hooked(const MathValue& value) const { return valueTransform_ ? valueTransform_(value) : value; }
  // Entries on the value stack, list-start marks included.
  std::size_t entryCount() const { return values_.size() + marks_.size(); }
  bool markOnTop() const { return !marks_.empty() && marks_.back() == values_.size(); }
  // How many values lie above the topmost mark (all of them without a mark).
  std::size_t valuesAboveMark() const {
    return marks_.empty() ? values_.size() : values_.size() - marks_.back();
  }
  void pushResult(const MathValue& value, std::size_t popCount);

  MathContext* mathContext_;
  MathFunBase* mathFun_;
  MathOperatorBase* mathOperator_;
  IMathLexer* lexer_;
  ValueTransform valueTransform_;
  MathTokenFactory ownFactory_;
  IMathTokenFactory* tokenFactory_;
  int phase_ = 0;
  const MathExpression* current_ = nullptr;

  // The released postfix form of the last record that eval made and handed out, so that
  // the next one is filled without allocating; forms grown beyond SPARE_FORM_LIMIT tokens
  // are not kept, so a long paste does not hold its memory.
  static constexpr std::size_t SPARE_FORM_LIMIT = 1024;
  std::shared_ptr<MathExpression::PostfixForm> spareForm_;

  // Parse phase: operators and "(" waiting for their operands.
  std::vector<StackedToken> tokenStack_;
  // Evaluate phase: the values, and the positions of the list-start marks among them (a mark
  // at p sits below values_[p]).
  std::vector<MathValue> values_;
  std::vector<std::size_t> marks_;
};

}  // namespace abacor
