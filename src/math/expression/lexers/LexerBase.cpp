/*
 * Keeps the state of one run over a token provider and checks its brackets before any token is
 * read. setSource resets the position, error and end queue, then calls startRun; checkBrackets
 * belongs after it, because it scans the provider set there and a new setSource drops the brackets
 * it queued. The reading position and the error position are the same field, index_, so recording
 * an error moves the lexer to the token at fault.
 */
#include "math/expression/lexers/LexerBase.h"

#include "math/expression/tokens/IMathTokenProvider.h"
#include "utils/Errors.h"

namespace abacor {

namespace {

// Takes the closing kind for left brackets too, since the bracket stack stores the kind that would
// close each one.
const char* bracketName(int closingKind) {
  switch (closingKind) {
    case MathToken::RIGHT_BRACKET:
      return "square bracket";
    case MathToken::RIGHT_CURLY:
      return "curly brace";
    default:
      return "parenthesis";
  }
}

}  // namespace

LexerBase::LexerBase(MathOperatorBase* mathOperator, IMathTokenFactory* tokenFactory, int options)
    : mathOperator_(mathOperator),
      tokenFactory_(tokenFactory ? tokenFactory : &ownFactory_),
      lenientBracketChecking_((options & LENIENT_BRACKET_CHECKING) != 0),
      numberAllowLeadingExp_((options & NUMBER_ALLOW_LEADING_EXP) != 0),
      numberAllowSoloRadix_((options & NUMBER_ALLOW_SOLO_RADIX) != 0) {}

// Queued tokens are freed with the lexer: its factory may be gone already.
LexerBase::~LexerBase() = default;

void LexerBase::setTokenFactory(IMathTokenFactory* tokenFactory) {
  // Queued tokens go back to the factory that made them.
  clearEndQueue();
  tokenFactory_ = tokenFactory ? tokenFactory : &ownFactory_;
}

void LexerBase::setEnvironment(MathContext* mathContext, MathFunBase* mathFun, MathOperatorBase* mathOperator,
                               IMathTokenFactory* tokenFactory) {
  mathContext_ = mathContext;
  mathFun_ = mathFun;
  mathOperator_ = mathOperator;
  // Compares the factories that would really be used: passing null while the lexer's own factory
  // is active keeps the queued tokens, which setTokenFactory would drop.
  if ((tokenFactory ? tokenFactory : &ownFactory_) != tokenFactory_) setTokenFactory(tokenFactory);
}

void LexerBase::setSource(const ExpressionSource& source) {
  const auto* provider = std::get_if<IMathTokenProvider*>(&source);
  // Rejects a bad source before any field changes, so the previous run stays as it was.
  if (!provider || !*provider) {
    const auto* text = std::get_if<std::string>(&source);
    throw ArgumentError("The argument (" + (text ? *text : std::string("null")) +
                        ") is not an IMathTokenProvider.");
  }
  source_ = source;
  provider_ = *provider;
  index_ = 0;
  // Read once per run; tokens the provider gains later are not reached until setSource is called
  // again.
  length_ = provider_->length();
  errorMessage_.reset();
  clearEndQueue();
  startRun();
}

std::optional<MathLexerErrorItem> LexerBase::errorItem() const {
  if (!errorMessage_) return std::nullopt;
  return MathLexerErrorItem(*errorMessage_, index_);
}

// Relies on index_ being the error's position, where setErrorAt put it. Without an error nothing
// moves, so no good token is skipped.
void LexerBase::stepOverError() {
  if (!errorMessage_) return;
  errorMessage_.reset();
  ++index_;
}

bool LexerBase::checkBrackets() {
  bracketStack_.clear();
  for (int i = 0; i < length_; ++i) {
    const int kind = provider_->getTokenAt(i)->type();
    switch (kind) {
      case MathToken::LEFT_PAREN:
      case MathToken::LEFT_BRACKET:
      case MathToken::LEFT_CURLY:
        // Each closing kind follows its opening kind.
        bracketStack_.emplace_back(i, kind + 1);
        break;
      case MathToken::RIGHT_PAREN:
      case MathToken::RIGHT_BRACKET:
      case MathToken::RIGHT_CURLY:
        if (bracketStack_.empty() || bracketStack_.back().second != kind) {
          setErrorAt(std::string("Mismatched right ") + bracketName(kind) + ".", i);
          return false;
        }
        bracketStack_.pop_back();
        break;
      case MathToken::LIST_SEP:
        // A comma needs some open bracket, whatever its kind.
        if (bracketStack_.empty()) {
          setErrorAt("Unexpected comma.", i);
          return false;
        }
        break;
      default:
        break;
    }
  }
  if (bracketStack_.empty()) return true;
  if (!lenientBracketChecking_) {
    const auto [position, closing] = bracketStack_.front();
    setErrorAt(std::string("Mismatched left ") + bracketName(closing) + ".", position);
    return false;
  }
  // Drops what an earlier check queued, so checking twice does not double the closing brackets.
  clearEndQueue();
  while (!bracketStack_.empty()) {
    // Innermost first: for ( [ 2 the stack holds ")" then "]", so "]" is queued before ")", both
    // with index 3.
    endQueue_.push_back(tokenFactory_->createMathToken(bracketStack_.back().second, length_));
    bracketStack_.pop_back();
  }
  return true;
}

void LexerBase::setError(std::string_view message) {
  setErrorAt(message, index_);
}

void LexerBase::setErrorAt(std::string_view message, int index) {
  errorMessage_.emplace(message);
  index_ = index;
  // After an error the run must not go on to hand out closing brackets.
  clearEndQueue();
}

MathTokenPtr LexerBase::nextQueuedToken() {
  if (endQueueHead_ >= endQueue_.size()) return nullptr;
  // Moves a head index instead of erasing the front; the vector is emptied once the last token has
  // gone.
  MathTokenPtr token = std::move(endQueue_[endQueueHead_++]);
  if (endQueueHead_ == endQueue_.size()) {
    endQueue_.clear();
    endQueueHead_ = 0;
  }
  return token;
}

void LexerBase::dispose(MathTokenPtr token) {
  tokenFactory_->disposeToken(std::move(token));
}

void LexerBase::clearEndQueue() {
  // Entries before the head were already moved out, so only the rest go back to the factory.
  for (std::size_t i = endQueueHead_; i < endQueue_.size(); ++i)
    tokenFactory_->disposeToken(std::move(endQueue_[i]));
  endQueue_.clear();
  endQueueHead_ = 0;
}

}  // namespace abacor
