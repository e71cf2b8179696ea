/*
 * Holds one expression's source, value and error together with its postfix tokens, which the
 * parser can evaluate repeatedly. Copies of a record share one postfix form, including its valid
 * flag, so disposing it through one record empties it for all. A form that no other record holds
 * is parked in freeForm_, and its storage serves a later parse. A reset drops the form, whereas
 * clearOutcome and setError leave it in place.
 */
#include "math/expression/MathExpression.h"

#include <cmath>
#include <limits>

#include "math/expression/MathParser.h"
#include "math/expression/converters/MathExpressionConvUtil.h"
#include "math/expression/errors/MathParserError.h"
#include "math/expression/tokens/IMathTokenFactory.h"

namespace abacor {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// The spare form is not copied: two records sharing it could both fill the same token list.
MathExpression::MathExpression(const MathExpression& other)
    : source_(other.source_),
      value_(other.value_),
      errorType_(other.errorType_),
      errorMessage_(other.errorMessage_),
      errorIndex_(other.errorIndex_),
      mathParser_(other.mathParser_),
      rpn_(other.rpn_) {}

MathExpression& MathExpression::operator=(const MathExpression& other) {
  if (this == &other) return *this;
  source_ = other.source_;
  value_ = other.value_;
  errorType_ = other.errorType_;
  errorMessage_ = other.errorMessage_;
  errorIndex_ = other.errorIndex_;
  mathParser_ = other.mathParser_;
  // The previous form is only released, not disposed, so other records that share it can still
  // evaluate it.
  rpn_ = other.rpn_;
  return *this;
}

MathExpression MathExpression::fromValue(const MathValue& value) {
  MathExpression record;
  record.value_ = value;
  return record;
}

MathExpression& MathExpression::fromValue(const MathValue& value, MathExpression& record) {
  record.reset();
  record.value_ = value;
  return record;
}

MathExpression MathExpression::fromError(const ExpressionSource& source, int type, std::string_view message,
                                         int index) {
  MathExpression record(source);
  record.errorType_ = type;
  record.errorMessage_.emplace(message);
  record.errorIndex_ = index;
  return record;
}

MathExpression& MathExpression::fromError(const ExpressionSource& source, int type, std::string_view message,
                                          int index, MathExpression& record) {
  // The reset has to come first, as it would wipe the error fields.
  record.reset(source);
  record.setError(type, message, index);
  return record;
}

std::string_view MathExpression::errorName() const {
  static constexpr std::string_view NAMES[] = {"Success", "Syntax error", "Math error"};
  // A type outside 0 to 2 gives an empty name.
  return errorType_ >= 0 && errorType_ <= 2 ? NAMES[errorType_] : std::string_view{};
}

MathExpression& MathExpression::reset() {
  return reset(std::monostate{});
}

MathExpression& MathExpression::reset(const ExpressionSource& source, MathParser* mathParser) {
  // Must run before mathParser_ is replaced, because the tokens go back to the factory of the
  // parser held until now.
  disposeRPN();
  source_ = source;
  mathParser_ = mathParser;
  value_ = NaN;
  errorType_ = 0;
  errorMessage_.reset();
  errorIndex_ = -1;
  return *this;
}

void MathExpression::disposeRPN() {
  if (!rpn_) return;
  if (rpn_->valid) {
    // Clearing the shared flag stops another record with the same form from returning the tokens a
    // second time.
    rpn_->valid = false;
    IMathTokenFactory* factory = mathParser_ ? mathParser_->tokenFactory() : nullptr;
    auto& tokens = rpn_->tokens;
    while (!tokens.empty()) {
      // Without a parser or factory, the tokens are simply dropped by pop_back.
      if (factory) factory->disposeToken(std::move(tokens.back()));
      tokens.pop_back();
    }
  }
  // Only an unshared form may be reused; otherwise a later parse would change what a copy sees.
  if (rpn_.use_count() == 1) freeForm_ = std::move(rpn_);
  rpn_.reset();
}

MathExpression& MathExpression::eval() {
  // A missing form or parser throws instead of being recorded as an error in this record.
  if (!hasRPN() || !mathParser_) throw MathParserError(this, "Unparsed expression.");
  mathParser_->evaluate(*this);
  return *this;
}

void MathExpression::clearOutcome() {
  errorType_ = 0;
  errorMessage_.reset();
  errorIndex_ = -1;
  value_ = NaN;
}

void MathExpression::setError(int type, std::string_view message, int index) {
  errorType_ = type;
  errorMessage_.emplace(message);
  errorIndex_ = index;
  // The value becomes NaN so that a failed evaluation cannot leave an earlier result behind.
  value_ = NaN;
}

const std::vector<MathTokenPtr>& MathExpression::postfixTokens() const {
  // A static empty list keeps the returned reference valid when there is no form.
  static const std::vector<MathTokenPtr> NONE;
  return hasRPN() ? rpn_->tokens : NONE;
}

std::shared_ptr<MathExpression::PostfixForm> MathExpression::takeFreeForm() {
  // The move empties freeForm_, so the same spare is not handed out twice.
  if (freeForm_) return std::move(freeForm_);
  return std::make_shared<PostfixForm>();
}

void MathExpression::setPostfixForm(std::shared_ptr<PostfixForm> form) {
  // Disposing the old form may park it as the next spare. The new form must not be null.
  disposeRPN();
  form->valid = true;
  rpn_ = std::move(form);
}

void MathExpression::keepFreeForm(std::shared_ptr<PostfixForm> form) {
  form->tokens.clear();
  form->valid = false;
  // The count is 1 only if the caller gave up its own pointer; a form still held elsewhere is not
  // parked.
  if (form.use_count() == 1) freeForm_ = std::move(form);
}

std::string MathExpression::toString() const {
  std::string out = "[MathExpression";
  if (!std::holds_alternative<std::monostate>(source_)) {
    out += " source=\"";
    out += MathExpressionConvUtil::convertToString(source_);
    out += '"';
  }
  out += " value=";
  appendMathValue(out, value_);
  if (hasError()) {
    out += " errorName=\"";
    out += errorName();
    out += "\" errorMessage=\"";
    out += errorMessage_.value_or("");
    out += "\" errorIndex=";
    out += std::to_string(errorIndex_);
  }
  out += ']';
  return out;
}

}  // namespace abacor
