// The evaluating half of MathParser: the postfix form on the value stack.
#include <cmath>

#include "math/MathContext.h"
#include "math/expression/MathFunBase.h"
#include "math/expression/MathOperatorBase.h"
#include "math/expression/MathParser.h"
#include "math/expression/errors/MathParserError.h"
#include "math/expression/errors/MathParserSyntaxError.h"
#include "math/expression/tokens/IMathTokenFactory.h"

namespace abacor {

namespace {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

// Gives "2" for exactly two arguments, "1..3" for a range and "2..*" when there is no upper limit.
std::string arityText(const FunInfo& fun) {
  if (fun.minArity() == fun.maxArity()) return std::to_string(fun.minArity());
  return std::to_string(fun.minArity()) + ".." +
         (fun.maxArity() == FunInfo::NO_LIMIT ? std::string("*") : std::to_string(fun.maxArity()));
}

MathParserSyntaxError argumentCountError(const char* what, const OperatorToken& token, std::size_t count,
                                         const std::string& arity) {
  return MathParserSyntaxError(std::string(what) + " for function " + quoted(token.op()) + " (" +
                               std::to_string(count) + ", expected " + arity + ").");
}

// Example: Not enough operands for operator "+" (1, expected 2).
MathParserSyntaxError operandCountError(const OperatorToken& token, std::size_t count, std::size_t expected) {
  return MathParserSyntaxError("Not enough operands for operator " + quoted(token.op()) + " (" +
                               std::to_string(count) + ", expected " + std::to_string(expected) + ").");
}

// Only a fixed arity of one counts. A function that takes one or two arguments is not unary here,
// and as an operator it gets two operands.
bool isUnaryFun(const FunInfo& fun) {
  return fun.minArity() == 1 && fun.maxArity() == 1;
}

// The failures that become math errors while evaluating.
bool isMathFailure(const Error& e) {
  return dynamic_cast<const ArithmeticError*>(&e) || dynamic_cast<const RangeError*>(&e) ||
         dynamic_cast<const TypeConversionError*>(&e) || dynamic_cast<const DispatchError*>(&e);
}

}  // namespace

// Walks the postfix tokens in order and leaves either a value or an error in the record. The form
// itself is only read, so the same record can be evaluated again after variables change.
void MathParser::evaluate(MathExpression& record) {
  phase_ = PHASE_EVALUATE;
  values_.clear();
  marks_.clear();
  current_ = &record;
  record.clearOutcome();
  int index = -1;
  try {
    for (const auto& token : record.postfixTokens()) {
      // Remembered before the token runs, so that a failure is reported at the token that caused
      // it.
      index = token->index();
      evaluateToken(*token);
    }
    // Errors from here on concern the whole expression, not one token, so they carry -1. That
    // includes a failure while computing a deferred final value.
    index = -1;
    const std::size_t count = entryCount();
    // A single entry may also be a list-start mark with no value above it, which is no result
    // either.
    if (count == 0 || (count == 1 && markOnTop())) {
      throw MathParserSyntaxError("Empty result.");
    }
    // Two numbers with no operator between them leave two entries and give "Too many values (2)."
    if (count > 1) throw MathParserSyntaxError("Too many values (" + std::to_string(count) + ").");
    record.setValue(finalValue());
  } catch (const Error& e) {
    values_.clear();
    marks_.clear();
    if (dynamic_cast<const MathParserSyntaxError*>(&e)) {
      record.setError(MathExpression::SYNTAX_ERROR, e.message(), index);
      return;
    }
    // The stacks are already cleared at this point, so an internal error leaves no half-evaluated
    // state behind.
    if (!isMathFailure(e)) throw;
    record.setError(MathExpression::MATH_ERROR, e.message(), index);
    return;
  }
  values_.clear();
}

MathValue MathParser::finalValue() const {
  const MathValue& value = values_.back();
  // The result may still be a deferred number, which is computed here. The hook is not called on
  // what it yields.
  if (const auto* deferred = std::get_if<NumberFun0>(&value)) return deferred->eval();
  return value;
}

void MathParser::evaluateToken(const MathToken& token) {
  switch (token.type()) {
    case MathToken::VALUE:
      // Already passed through the hook while parsing, unlike a variable, which is hooked below
      // each time it is read.
      values_.push_back(static_cast<const ValueToken&>(token).value());
      return;
    case MathToken::VARIABLE: {
      const auto value = mathContext_->getVariable(static_cast<const IdentifierToken&>(token).name());
      if (!value) throw MathParserSyntaxError("Undefined variable.");
      values_.push_back(hooked(*value));
      return;
    }
    case MathToken::LEFT_PAREN:
      // The mark records how many values lie below it. For 2 + sin 30 it is set to 1 after the 2,
      // so the argument 30 is values_[1].
      marks_.push_back(values_.size());
      return;
    default:
      break;
  }
  // Must come before the cast: funInfoOf raises an error for a token whose kind and class do not
  // fit an operator.
  const FunInfo& fun = funInfoOf(token);
  const auto& opToken = static_cast<const OperatorToken&>(token);
  switch (token.type()) {
    case MathToken::FUN_JUXTA:
      evaluateJuxtaposed(opToken, fun);
      break;
    case MathToken::FUN_PAREN:
      evaluateWithParens(opToken, fun);
      break;
    case MathToken::OP_ASSIGN:
      evaluateAssignment(static_cast<const OpAssignToken&>(token), fun);
      break;
    default:
      evaluateOperator(opToken, fun);
      break;
  }
}

// Checks the token and finds its function, or raises a MathParserError. Unlike the parser's lookup
// by precedence group, this one asks the function registry about the individual operator or
// function.
const FunInfo& MathParser::funInfoOf(const MathToken& token) const {
  const int kind = token.type();
  const bool operatorKind =
      kind == MathToken::OPERATOR || kind == MathToken::FUN_JUXTA || kind == MathToken::FUN_PAREN;
  const bool matches = kind == MathToken::OP_ASSIGN
                           ? token.tokenClass() == MathTokenClass::OP_ASSIGN
                           : operatorKind && token.tokenClass() == MathTokenClass::OPERATOR;
  if (!matches) {
    throw MathParserError(current_, "Unknown token type: " + MathToken::getTypeName(kind) + ".",
                          token.index());
  }
  const auto& opToken = static_cast<const OperatorToken&>(token);
  const FunInfo* fun = mathFun_->getFunInfoByToken(opToken);
  if (!fun) {
    const char* what = kind == MathToken::OPERATOR    ? "operator"
                       : kind == MathToken::OP_ASSIGN ? "assignment operator"
                                                      : "function";
    throw MathParserError(current_, std::string("Unknown ") + what + ": " + opToken.op() + ".",
                          token.index());
  }
  return *fun;
}

void MathParser::pushResult(const MathValue& value, std::size_t popCount) {
  // The hook may fail; the stack is emptied then anyway.
  const MathValue result = hooked(value);
  // Removes the operands only now, once the hook has succeeded, and puts the result in their
  // place. The caller must already have removed the function's mark, if there was one.
  values_.resize(values_.size() - popCount);
  values_.push_back(result);
}

// Handles a function written without an argument list, which takes exactly one argument lying
// directly above its mark. For 2 + sin 30 the values are 2 and 30 with the mark at 1: the mark
// goes, 30 is replaced by its sine, and the 2 stays for the +.
void MathParser::evaluateJuxtaposed(const OperatorToken& token, const FunInfo& fun) {
  if (fun.maxArity() != 1) {
    throw MathParserSyntaxError("Function " + quoted(token.op()) + " requires parentheses.");
  }
  if (values_.empty() || markOnTop()) throw argumentCountError("Not enough arguments", token, 0, "1");
  // A list in parentheses after the function ("-(1,2)") leaves all its values above the mark.
  const std::size_t count = valuesAboveMark();
  if (!marks_.empty() && count > 1) throw argumentCountError("Too many arguments", token, count, "1");
  const std::size_t argument = values_.size() - 1;
  // The one argument must sit exactly on the mark. Anything else means the postfix form has no
  // marker for this function, which is an internal error and not a mistake in the expression.
  if (marks_.empty() || marks_.back() != argument) {
    const std::string below = argument > 0 ? mathValueToString(values_[argument - 1]) : std::string("none");
    throw MathParserError(
        current_, "Unexpected item on the stack: " + below + ", expected a list start token.", token.index());
  }
  const MathValue result = fun(std::span<const MathValue>(&values_[argument], 1));
  marks_.pop_back();
  pushResult(result, 1);
}

void MathParser::evaluateWithParens(const OperatorToken& token, const FunInfo& fun) {
  // Everything above the topmost mark is an argument. For 5 + max(1,2) the values are 5, 1, 2 with
  // the mark at 1, so the count is 2 and the 5 is left alone. An empty list gives a count of 0,
  // which passes if the function accepts no arguments.
  const std::size_t start = marks_.empty() ? 0 : marks_.back();
  const std::size_t count = values_.size() - start;
  if (count < static_cast<std::size_t>(fun.minArity())) {
    throw argumentCountError("Not enough arguments", token, count, arityText(fun));
  }
  if (count > static_cast<std::size_t>(fun.maxArity())) {
    throw argumentCountError("Too many arguments", token, count, arityText(fun));
  }
  const MathValue result = fun(std::span<const MathValue>(values_.data() + start, count));
  // The mark is removed before the result is pushed; otherwise the result would look like the
  // first value of a list that is already finished.
  if (!marks_.empty()) marks_.pop_back();
  pushResult(result, count);
}

void MathParser::evaluateOperator(const OperatorToken& token, const FunInfo& fun) {
  if (fun.minArity() > 2) {
    throw MathParserError(current_, "Invalid operator function: " + token.op(), token.index());
  }
  // This count includes marks, so it is only a first test; the one below counts real operands.
  if (entryCount() < static_cast<std::size_t>(fun.minArity())) {
    throw operandCountError(token, entryCount(), static_cast<std::size_t>(fun.minArity()));
  }
  // A list-start mark is no operand: an operator whose operands reach below one lacks them.
  const std::size_t needed = isUnaryFun(fun) ? 1 : 2;
  // Without this, the + in "5 · max(1 +)" would take the 5 from outside the list as its left
  // operand. Here it finds one value above the mark and fails with (1, expected 2).
  if (valuesAboveMark() < needed) throw operandCountError(token, valuesAboveMark(), needed);
  const MathValue result = fun(std::span<const MathValue>(values_.data() + values_.size() - needed, needed));
  pushResult(result, needed);
}

// Computes and stores the new value, then leaves a value on the stack so that assignments can be
// chained. With x at 3 and no hook, x += 2 calls the function with 3 and 2, stores 5 and leaves 5.
void MathParser::evaluateAssignment(const OpAssignToken& token, const FunInfo& fun) {
  const OpInfo* info = mathOperator_->getOpInfoByToken(token);
  if (!info)
    throw MathParserError(current_, "Unknown assignment operator: " + token.op() + ".", token.index());
  if (fun.minArity() > 2) {
    throw MathParserError(current_, "Invalid assignment operator function: " + token.op(), token.index());
  }
  if (values_.empty() || markOnTop()) {
    throw MathParserSyntaxError("Missing source for assignment operator " + quoted(token.op()) + ".");
  }
  const MathValue source = values_.back();
  // The source is copied and popped here, which is why pushResult is told to remove nothing at the
  // end.
  values_.pop_back();
  MathValue newValue;
  if (isUnaryFun(fun)) {
    newValue = fun(std::span<const MathValue>(&source, 1));
  } else {
    // "x += 2": the variable is the left operand.
    const auto current = mathContext_->getVariable(token.varName());
    if (!current) throw MathParserSyntaxError("Undefined variable.");
    const MathValue args[2] = {hooked(*current), source};
    newValue = fun(std::span<const MathValue>(args, 2));
  }
  // Hooked before storing, so a value the hook rejects leaves the variable unchanged.
  newValue = hooked(newValue);
  mathContext_->setVariable(token.varName(), newValue);
  // A right-associative assignment passes on what it stored, a left-associative one its source, so
  // 5 → x → y gives both variables the same source.
  pushResult(info->isRightAss() ? newValue : source, 0);
}

}  // namespace abacor
