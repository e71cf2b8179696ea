/*
 * Reads a formula's tokens as a two-state machine: expectingOperator_ is true once an operand is
 * complete and false where one must begin. readToken hands out a held-back token first, then
 * source tokens through readCurrent, and at the end the brackets queued by checkBrackets.
 * readCurrent picks a reader by token kind; the reader returns a factory-made token and updates
 * the state, or sets the error and returns null. Where two operands meet, one source token yields
 * two results: the multiplication in implicit_ goes out and the token itself waits in heldBack_.
 */
#include "math/expression/lexers/MathTokenLexer.h"

#include <cmath>

#include "math/expression/MathFunBase.h"
#include "math/expression/MathOperator.h"
#include "math/expression/tokens/IMathTokenFactory.h"
#include "math/expression/tokens/IMathTokenProvider.h"
#include "utils/Errors.h"
#include "utils/NumUtil.h"

namespace abacor {

namespace {

// The class a token of each kind must have to be read.
bool hasClassOfItsKind(const MathToken& token) {
  // The readers cast by kind with static_cast, so a token whose class does not fit its kind has to
  // be refused first. Error tokens pass here because readErrorToken checks their class itself.
  const MathTokenClass cls = token.tokenClass();
  switch (token.type()) {
    case MathToken::VALUE:
      return cls == MathTokenClass::VALUE;
    case MathToken::NUMBER_CHAR:
      return cls == MathTokenClass::NUMBER_CHAR;
    case MathToken::VARIABLE:
    case MathToken::CONSTANT:
      return cls == MathTokenClass::IDENTIFIER;
    case MathToken::OPERATOR:
    case MathToken::FUN_JUXTA:
    case MathToken::FUN_PAREN:
      return cls == MathTokenClass::OPERATOR;
    case MathToken::OP_ASSIGN:
      return cls == MathTokenClass::OP_ASSIGN;
    default:
      return true;
  }
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void MathTokenLexer::startRun() {
  // A formula starts where an operand is due, so a leading "-" is read as a sign. The kind -1
  // means that no token has been given out yet.
  expectingOperator_ = false;
  if (heldBack_) dispose(std::move(heldBack_));
  if (implicit_) dispose(std::move(implicit_));
  previousKind_ = -1;
}

MathTokenPtr MathTokenLexer::readToken() {
  // This token was already read together with its multiplication: index_ and expectingOperator_
  // are up to date, and only previousKind_ still has to follow.
  if (heldBack_) {
    previousKind_ = heldBack_->type();
    return std::move(heldBack_);
  }
  if (hasError()) return nullptr;
  while (index_ < length_ && provider()->getTokenAt(index_)->type() == MathToken::BLANK) ++index_;
  if (index_ >= length_) {
    MathTokenPtr closing = nextQueuedToken();
    if (closing) previousKind_ = closing->type();
    return closing;
  }
  MathTokenPtr token = readCurrent(*provider()->getTokenAt(index_));
  if (!token) {
    if (implicit_) dispose(std::move(implicit_));
    return nullptr;
  }
  if (implicit_) {
    // For 2 ( 3 ) the reader at index 1 leaves "◦" in implicit_ and returns "(". The "◦" goes out
    // now and "(" on the next call, both with index 1.
    heldBack_ = std::move(token);
    token = std::move(implicit_);
  }
  previousKind_ = token->type();
  return token;
}

MathTokenPtr MathTokenLexer::readCurrent(const MathToken& token) {
  if (!hasClassOfItsKind(token)) {
    setError("Unknown token.");
    return nullptr;
  }
  switch (token.type()) {
    case MathToken::VALUE:
      // A value right after a complete operand is not multiplied; it leaves the switch for the
      // "Unexpected number." error below.
      if (expectingOperator_) break;
      expectingOperator_ = true;
      return copyCurrent(token);
    case MathToken::NUMBER_CHAR:
      return readNumber();
    case MathToken::VARIABLE:
    case MathToken::CONSTANT:
      implicitBefore(MathOperator::MULTIPLY_IMPLICIT_VAR);
      expectingOperator_ = true;
      return copyCurrent(token);
    case MathToken::OPERATOR:
      return readOperator(token);
    case MathToken::OP_ASSIGN:
      // Asks only for a complete operand before the assignment; what that operand is goes untested
      // here.
      if (!expectingOperator_) {
        setError("Unexpected operator.");
        return nullptr;
      }
      if (!checkKnown(static_cast<const OperatorToken&>(token))) return nullptr;
      expectingOperator_ = false;
      return copyCurrent(token);
    case MathToken::FUN_JUXTA:
      return readJuxtaposed(token);
    case MathToken::FUN_PAREN:
      // Checked before falling through, so an unknown function fails before a multiplication is
      // made for it.
      if (!checkKnown(static_cast<const OperatorToken&>(token))) return nullptr;
      [[fallthrough]];
    case MathToken::LEFT_PAREN:
      implicitBefore(MathOperator::MULTIPLY_IMPLICIT);
      expectingOperator_ = false;
      return copyCurrent(token);
    case MathToken::RIGHT_PAREN:
      // The test of previousKind_ lets an empty pair ( ) through, while ( 2 + ) and ( 2 , ) fail
      // because an operand is still due.
      if (!expectingOperator_ && previousKind_ != MathToken::LEFT_PAREN) {
        setError("Unexpected right parenthesis.");
        return nullptr;
      }
      expectingOperator_ = true;
      return copyCurrent(token);
    case MathToken::LIST_SEP:
      // Rejects a comma with no operand before it, as in ( , 2 ) or ( 2 , , 3 ).
      if (!expectingOperator_) {
        setError("Unexpected comma.");
        return nullptr;
      }
      expectingOperator_ = false;
      return copyCurrent(token);
    case MathToken::ERROR:
      return readErrorToken(token);
    // Square brackets and curly braces end up here: checkBrackets pairs them, but no reader
    // accepts them.
    default:
      setError("Unknown token.");
      return nullptr;
  }
  setError("Unexpected number.");
  return nullptr;
}

MathTokenPtr MathTokenLexer::copyCurrent(const MathToken& token) {
  // The provider keeps its own token; the parser gets a copy that carries the source position.
  MathTokenPtr copy = factory().cloneToken(token);
  copy->setIndex(index_++);
  return copy;
}

void MathTokenLexer::implicitBefore(std::string_view symbol) {
  // Must run before the caller changes expectingOperator_ or advances index_: the first decides
  // whether a multiplication is needed, the second gives it the index of the token that follows.
  if (expectingOperator_) implicit_ = factory().createOperatorToken(MathToken::OPERATOR, symbol, index_);
}

bool MathTokenLexer::checkKnown(const OperatorToken& token) {
  const int kind = token.type();
  // An operator needs both an operator record and a function under its symbol. A registry that is
  // not set is not asked, so with neither set every symbol passes.
  const bool known = (!mathOperator() || mathOperator()->getOpInfoByToken(token)) &&
                     (!mathFun() || mathFun()->hasFun(token.op()));
  if (known) return true;
  const char* what = kind == MathToken::OPERATOR    ? "operator"
                     : kind == MathToken::OP_ASSIGN ? "assignment operator"
                                                    : "function";
  setError(std::string("Unknown ") + what + ": " + token.op() + ".");
  return false;
}

MathTokenPtr MathTokenLexer::readOperator(const MathToken& token) {
  const auto& op = static_cast<const OperatorToken&>(token);
  if (expectingOperator_) {
    if (!checkKnown(op)) return nullptr;
    const OpInfo* info = mathOperator() ? mathOperator()->getOpInfoByToken(op) : nullptr;
    // A postfix operator leaves its operand complete, so a "+" after it is again a binary operator
    // and not a sign. Without an operator registry no operator counts as postfix.
    expectingOperator_ = info && info->isPostfix();
    return copyCurrent(token);
  }
  // A sign where an operand is expected.
  const std::string& symbol = op.op();
  std::string_view function;
  if (symbol == MathOperator::ADD) {
    function = "id";
  } else if (symbol == MathOperator::SUBTRACT || symbol == MathOperator::SUBTRACT_ALT) {
    function = "neg";
  } else {
    setError("Unexpected operator.");
    return nullptr;
  }
  // expectingOperator_ stays false, so signs can be stacked: − − 2 gives neg, neg, 2 with indexes
  // 0, 1 and 2.
  return factory().createOperatorToken(MathToken::FUN_JUXTA, function, index_++);
}

MathTokenPtr MathTokenLexer::readJuxtaposed(const MathToken& token) {
  const auto& function = static_cast<const OperatorToken&>(token);
  if (!checkKnown(function)) return nullptr;
  implicitBefore(MathOperator::MULTIPLY_IMPLICIT);
  expectingOperator_ = false;
  MathTokenPtr copy = copyCurrent(token);
  while (index_ < length_ && provider()->getTokenAt(index_)->type() == MathToken::BLANK) ++index_;
  // Blanks are skipped first so that they cannot hide the parenthesis. The "(" itself stays in the
  // source for the next call, and no multiplication precedes it because expectingOperator_ is
  // false.
  if (index_ < length_ && provider()->getTokenAt(index_)->type() == MathToken::LEFT_PAREN) {
    // sin ( 30 ): the function takes its arguments in parentheses.
    MathTokenPtr withParens =
        factory().createOperatorToken(MathToken::FUN_PAREN, function.op(), copy->index());
    // Disposed of only after its index has been passed to the replacement.
    dispose(std::move(copy));
    return withParens;
  }
  return copy;
}

MathTokenPtr MathTokenLexer::readErrorToken(const MathToken& token) {
  const ErrorMetadata* data =
      token.tokenClass() == MathTokenClass::META ? static_cast<const MetaToken&>(token).data() : nullptr;
  // The token's own message becomes the error of the run.
  setError(data ? data->message() : std::string("Unspecified error."));
  return nullptr;
}

MathTokenPtr MathTokenLexer::readNumber() {
  if (expectingOperator_) {
    setError("Unexpected number.");
    return nullptr;
  }
  // Scans ahead with i and leaves index_ alone until the number is accepted, so a failure stays at
  // the first character. For 2 e − 3 the text grows "2", "2e", "2e-", "2e-3", and index_ then
  // moves on by 4.
  const int start = index_;
  numberText_.clear();
  int i = index_;
  while (i < length_) {
    const MathToken* token = provider()->getTokenAt(i);
    // The class is tested again because readCurrent checked only the first token of the number.
    if (token->type() == MathToken::NUMBER_CHAR && token->tokenClass() == MathTokenClass::NUMBER_CHAR) {
      numberText_ += static_cast<const NumberCharToken*>(token)->value();
      ++i;
      // Putting the 1 in at once keeps "e" as the last character, so a sign may still follow: e −
      // 3 becomes "1e-3".
      if (numberText_ == "e") {
        if (!numberAllowLeadingExp()) break;  // rejected below
        numberText_.insert(0, 1, '1');
      }
      continue;
    }
    // An operator belongs to the number only directly after "e"; in 2 + 3 the "+" ends it.
    if (numberText_.empty() || numberText_.back() != 'e' || token->type() != MathToken::OPERATOR ||
        token->tokenClass() != MathTokenClass::OPERATOR) {
      break;
    }
    // The exponent's sign.
    const std::string& sign = static_cast<const OperatorToken*>(token)->op();
    if (sign == MathOperator::ADD || sign == MathOperator::SUBTRACT) {
      numberText_ += sign;
    } else if (sign == MathOperator::SUBTRACT_ALT) {
      numberText_ += '-';
    } else {
      numberText_.assign(1, '?');  // rejected below
      break;
    }
    ++i;
  }
  // "." becomes "0." and ".e5" becomes "0.e5", which gives isNumberText the digit it requires.
  if ((numberText_ == "." || numberText_.starts_with(".e")) && numberAllowSoloRadix())
    numberText_.insert(0, 1, '0');
  if (!isNumberText(numberText_)) {
    setErrorAt("Invalid number.", start);
    return nullptr;
  }
  const double value = NumUtil::parseNumber(numberText_);
  // Thrown to the caller instead of being recorded as an error of the run, since the text has
  // already passed isNumberText.
  if (std::isnan(value)) throw Error("Failed to parse a supposedly valid number: \"" + numberText_ + "\".");
  index_ = i;
  expectingOperator_ = true;
  return factory().createValueToken(value, start);
}

bool MathTokenLexer::isNumberText(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  std::size_t digits = 0;
  while (i < n && isDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && isDigit(text[i])) ++i, ++digits;
  }
  // Digits on either side of the point count together: "5." and ".5" pass, "." does not.
  if (digits == 0) return false;
  if (i < n && text[i] == 'e') {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < n && isDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  // Leftover text means failure: "1.2.3" stops at its second point, with i = 3 of 5.
  return i == n;
}

}  // namespace abacor
