#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "math/expression/supportClasses/ExpressionSource.h"
#include "math/expression/tokens/MathToken.h"
#include "math/objects/MathValue.h"

namespace abacor {

class MathParser;

// The outcome of parsing and evaluating a formula: the value, or an error type (syntax or
// math), a message and the index of the source token the error refers to (-1 when none).
// Between parse and evaluation it holds the postfix form; keeping it (keepRPN) lets the same
// form be evaluated again against the current variables.
//
//   MathExpression& r = parser.eval(source, false, record);
//   r.hasError() ? r.errorName() + ": " + *r.errorMessage() : mathValueToString(r.value())
//
// A copy (clone) shares the postfix form; releasing it through one record releases it for all.
class MathExpression {
 public:
  static constexpr int SYNTAX_ERROR = 1;
  static constexpr int MATH_ERROR = 2;

  // The parsed form: the tokens, owned, and whether it is still in force.
  struct PostfixForm {
    std::vector<MathTokenPtr> tokens;
    bool valid = false;
  };

  // No value, no error, index -1.
  MathExpression() = default;
  explicit MathExpression(const ExpressionSource& source, MathParser* mathParser = nullptr)
      : source_(source), mathParser_(mathParser) {}
  // Copies share the postfix form (not the spare one kept for reuse).
  MathExpression(const MathExpression& other);
  MathExpression& operator=(const MathExpression& other);
  MathExpression(MathExpression&&) noexcept = default;
  MathExpression& operator=(MathExpression&&) noexcept = default;
  ~MathExpression() = default;

  // A record (the given one reset, or a new one) without source or parser, holding the value.
  static MathExpression fromValue(const MathValue& value);
  static MathExpression& fromValue(const MathValue& value, MathExpression& record);
  // A record with the source and error fields; value NaN when a record is reset, none when new.
  static MathExpression fromError(const ExpressionSource& source, int type, std::string_view message,
                                  int index = -1);
  static MathExpression& fromError(const ExpressionSource& source, int type, std::string_view message,
                                   int index, MathExpression& record);

  const ExpressionSource& source() const { return source_; }
  const MathValue& value() const { return value_; }
  int errorType() const { return errorType_; }
  const std::optional<std::string>& errorMessage() const { return errorMessage_; }
  int errorIndex() const { return errorIndex_; }
  MathParser* mathParser() const { return mathParser_; }
  bool hasError() const { return errorType_ != 0; }
  // "Success", "Syntax error" or "Math error".
  std::string_view errorName() const;

  // Releases the postfix form through the factory of the parser it had, then takes the source
  // and parser: value NaN, no error, index -1.
  MathExpression& reset();
  MathExpression& reset(const ExpressionSource& source, MathParser* mathParser = nullptr);
  // Hands every postfix token to the parser's factory, last first; the form is gone then.
  void disposeRPN();
  bool hasRPN() const { return rpn_ && rpn_->valid; }
  // Evaluates the kept postfix form again; without one, MathParserError "Unparsed expression.".
  MathExpression& eval();
  // A record with equal fields, sharing the postfix form.
  MathExpression clone() const { return *this; }
  // "[MathExpression source="2+3" value=5]", with errorName=, errorMessage=, errorIndex= on error.
  std::string toString() const;

  // Engine-internal.
  void setValue(const MathValue& value) { value_ = value; }
  // No error, value NaN: the state before an evaluation.
  void clearOutcome();
  // Sets the error fields and the value NaN.
  void setError(int type, std::string_view message, int index);
  // The tokens of the form in force.
  const std::vector<MathTokenPtr>& postfixTokens() const;
  // A form to fill: the record's released one when nobody else shares it, else a new one.
  std::shared_ptr<PostfixForm> takeFreeForm();
  // Puts a filled form in force.
  void setPostfixForm(std::shared_ptr<PostfixForm> form);
  // Gives back a form that was not put in force (its tokens already released), for reuse.
  void keepFreeForm(std::shared_ptr<PostfixForm> form);
  // Gives up the released form kept for reuse (none when there is none): for a record that
  // is not parsed into again (a history item's result), whose spare form would only hold
  // memory; the caller may keep it for another record.
  std::shared_ptr<PostfixForm> releaseFreeForm() { return std::move(freeForm_); }

 private:
  ExpressionSource source_;
  MathValue value_;
  int errorType_ = 0;
  std::optional<std::string> errorMessage_;
  int errorIndex_ = -1;
  MathParser* mathParser_ = nullptr;
  std::shared_ptr<PostfixForm> rpn_;
  // A released form kept for its capacity, so that re-parsing into this record allocates nothing.
  std::shared_ptr<PostfixForm> freeForm_;
};

}  // namespace abacor
